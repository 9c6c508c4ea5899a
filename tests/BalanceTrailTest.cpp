// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "cards/BalanceTrail.h"

namespace {
// A walk of whole coins with rare large swings, so that the extremes sit anywhere.
std::vector<double> walk(std::size_t count, unsigned seed) {
    // A fixed seed makes each call return the same walk on every run, so the extremes the tests
    // look for sit in the same places each time.
    std::mt19937 random(seed);
    // The walk starts at 2000 and always holds at least that one balance, so walk(0, seed) still
    // returns one element.
    std::vector<double> balances{2000};
    while (balances.size() < count) {
        // One draw in a thousand (the condition's `random() % 1000 == 0`) takes a swing from -2000
        // to +2000; every other step is -3 to +3. The condition is evaluated before either branch,
        // so each step uses two draws.
        const int step = random() % 1000 == 0 ? int(random() % 4001) - 2000 : int(random() % 7) - 3;
        balances.push_back(balances.back() + step);
    }
    return balances;
}

BalanceTrail trailOf(const std::vector<double>& balances) {
    // The trail is built only through add(), one balance per hand in order, as the game would feed
    // it.
    BalanceTrail trail;
    for (double b : balances) trail.add(b);
    return trail;
}

TEST(BalanceTrailTest, AShortTrailKeepsEveryBalance) {
    // Every count here is at most kMostSpans, where the trail must still keep each balance as its
    // own point.
    for (std::size_t count : {std::size_t(0), std::size_t(1), std::size_t(2), std::size_t(500),
                              BalanceTrail::kMostSpans}) {
        const std::vector<double> balances = walk(count, 7);
        // The slice to `count` is needed because walk() never returns fewer than one balance: for
        // a count of 0 it yields {2000}, and the slice turns that into an empty trail.
        const BalanceTrail trail =
            trailOf(std::vector<double>(balances.begin(), balances.begin() + count));
        const auto points = trail.points();
        ASSERT_EQ(points.size(), count);
        for (std::size_t i = 0; i < count; ++i) {
            // Kept unthinned, point i pairs hand i with the i-th balance.
            EXPECT_EQ(points[i], (BalancePoint{std::int64_t(i), balances[i]})) << i;
        }
    }
}

// However long the trail, its points stay bounded; each is a real balance at its hand; the
// first, the latest, the highest and the lowest are among them; and every span holds the
// lowest and highest balance of its hands, so the line keeps its shape at its width.
TEST(BalanceTrailTest, ALongTrailIsThinnedToBoundedPointsKeepingItsExtremes) {
    struct Case {
        std::size_t count;
        unsigned seed;
    };
    // Each count is past kMostSpans, so keeping every balance would exceed the bound. The counts
    // run from one balance over the bound to a million, so the trail thins anywhere from once to
    // many times.
    const Case cases[] = {{BalanceTrail::kMostSpans + 1, 1},
                          {2 * BalanceTrail::kMostSpans + 3, 2},
                          {10007, 3},
                          {1000000, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        const std::vector<double> balances = walk(c.count, c.seed);
        const BalanceTrail trail = trailOf(balances);
        const auto points = trail.points();
        EXPECT_LE(points.size(), BalanceTrail::kMostPoints);
        EXPECT_LE(trail.spans().size(), BalanceTrail::kMostSpans);
        // The lower bound checks that thinning stops once the spans fit. Spans reduced well below
        // half of kMostSpans would lose more detail than the bound needs.
        EXPECT_GT(trail.spans().size(), BalanceTrail::kMostSpans / 2) << "thinned no further";
        EXPECT_EQ(trail.count(), std::int64_t(c.count));

        for (std::size_t i = 0; i < points.size(); ++i) {
            // at() throws for a hand past the walk, so a point with an invented hand fails the
            // test rather than reading out of range.
            ASSERT_EQ(points[i].balance, balances.at(points[i].hand)) << i;
            if (i > 0) {
                ASSERT_LT(points[i - 1].hand, points[i].hand) << i;
            }
        }
        EXPECT_EQ(points.front(), (BalancePoint{0, balances.front()}));
        EXPECT_EQ(points.back(), (BalancePoint{std::int64_t(c.count) - 1, balances.back()}));
        const auto [low, high] = std::minmax_element(balances.begin(), balances.end());
        const auto [lowPoint, highPoint] = std::minmax_element(
            points.begin(), points.end(),
            [](const BalancePoint& a, const BalancePoint& b) { return a.balance < b.balance; });
        EXPECT_EQ(lowPoint->balance, *low);
        EXPECT_EQ(highPoint->balance, *high);

        const std::int64_t width = trail.spanWidth();
        for (std::size_t s = 0; s < trail.spans().size(); ++s) {
            // Span s covers hands s*width up to s*width+width-1, and the last span is clipped at
            // the walk's end. For example, with a width of 4, span 2 covers hands 8 to 11.
            const auto from = balances.begin() + std::int64_t(s) * width;
            const auto to = std::min(from + width, balances.end());
            const auto [spanLow, spanHigh] = std::minmax_element(from, to);
            ASSERT_EQ(trail.spans()[s].low.balance, *spanLow) << s;
            ASSERT_EQ(trail.spans()[s].high.balance, *spanHigh) << s;
        }
    }
}

// The parts a file keeps rebuild the same trail, which then goes on as the original does;
// parts that add() could not have left are refused.
TEST(BalanceTrailTest, PartsRebuildTheTrailAndPartsThatDoNotFitAreRefused) {
    const std::vector<double> balances = walk(3001, 9);
    const BalanceTrail trail = trailOf(balances);
    // fromParts takes exactly what points() and spans() expose, so a file holding these five
    // values can restore the trail.
    auto rebuilt = BalanceTrail::fromParts(trail.count(), trail.spanWidth(), trail.first(),
                                           trail.latest(), trail.spans());
    ASSERT_TRUE(rebuilt);
    EXPECT_EQ(*rebuilt, trail);
    BalanceTrail original = trail;
    // Both trails get the same 5000 further balances. Their equality afterwards shows the rebuilt
    // trail thins and widens its spans exactly as the original does.
    for (double b : walk(5000, 10)) {
        original.add(b);
        rebuilt->add(b);
    }
    EXPECT_EQ(*rebuilt, original);

    using Span = BalanceTrail::Span;
    const auto spans = trail.spans();
    struct Case {
        const char* name;
        std::int64_t count, width;
        double first, latest;
        std::vector<Span> spans;
    };
    // Each altered case copies the good spans and changes one field of one span, so each refusal
    // below traces back to a single broken rule.
    auto changed = [&](std::size_t s, auto change) {
        auto copy = spans;
        change(copy[s]);
        return copy;
    };
    const std::int64_t count = trail.count(), width = trail.spanWidth();
    const double first = trail.first(), latest = trail.latest();
    // "A span too few" keeps the spans but claims width more hands, which would need one more span
    // than is given.
    const Case cases[] = {
        {"a span too few", count + width, width, first, latest, spans},
        {"a width not a power of two", count, width + 1, first, latest, spans},
        {"a width of 0", count, 0, first, latest, spans},
        {"a negative count", -1, width, first, latest, {}},
        {"a low from another span", count, width, first, latest,
         changed(3, [&](Span& s) { s.low.hand += width; })},
        {"a low above the high", count, width, first, latest,
         changed(3, [](Span& s) { s.low.balance = s.high.balance + 1; })},
        {"a first balance outside its span", count, width, spans[0].high.balance + 1, latest,
         spans},
        {"a latest balance outside its span", count, width, first, spans.back().low.balance - 1,
         spans},
        {"no balance for a count of one", 1, 1, 5, 5, {}},
        {"balances without a count", 0, 1, 5, 5, {}},
    };
    for (const Case& c : cases) {
        // Every case must be refused; a trail rebuilt from any of them could not have come from
        // add().
        EXPECT_FALSE(BalanceTrail::fromParts(c.count, c.width, c.first, c.latest, c.spans))
            << c.name;
    }
}
}  // namespace
