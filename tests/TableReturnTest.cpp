// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <set>
#include <string>

#include "cards/AllHands.h"
#include "cards/DealPatterns.h"
#include "cards/HoldAnalysis.h"
#include "cards/TableReturn.h"

namespace {
// The deal a renaming of suits gives, its cards in rising order.
Hand renamed(const Hand& hand, const std::array<int, 4>& suitTo) {
    Hand out{};
    for (int i = 0; i < 5; ++i) {
        out[i] = CardCode(13 * suitTo[suitOf(hand[i])] + rankOf(hand[i]));
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Each group once, its weight the number of distinct deals its renamings give, and all the
// groups together every deal.
TEST(DealPatternsTest, EachSuitPatternOnceWithItsSize) {
    const auto deals = DealPatterns::all();
    std::set<Hand> seen;
    long total = 0;
    for (const WeightedDeal& deal : deals) {
        std::array<int, 4> suitTo{0, 1, 2, 3};
        std::set<Hand> images;
        do {
            images.insert(renamed(deal.hand, suitTo));
        } while (std::next_permutation(suitTo.begin(), suitTo.end()));
        EXPECT_EQ(int(images.size()), deal.weight);
        // Another group reaching one of these deals would be the same group twice.
        EXPECT_FALSE(seen.count(*images.begin())) << int(deal.hand[0]);
        seen.insert(*images.begin());
        total += deal.weight;
    }
    EXPECT_EQ(total, 2598960);
    EXPECT_EQ(deals.size(), 134459u);
}

TEST(TableReturnTest, ProbabilitiesAddUpAndThreadsAgree) {
    const TableReturnResult one = TableReturn::analyse(kMultipliers, 1);
    const TableReturnResult two = TableReturn::analyse(kMultipliers, 2);
    EXPECT_EQ(one.rows, two.rows);
    std::int64_t sum = 0;
    for (std::int64_t part : two.rows) sum += part;
    EXPECT_EQ(sum, TableReturnResult::kDenominator);

    // Given up, it gives nothing rather than a part of the deals; not given up, the whole.
    const std::atomic<bool> stop{true}, goOn{false};
    EXPECT_FALSE(TableReturn::analyseUntil(stop, kMultipliers, 2).has_value());
    const auto whole = TableReturn::analyseUntil(goOn, kMultipliers, 2);
    ASSERT_TRUE(whole.has_value());
    EXPECT_EQ(whole->rows, two.rows);
}

// The return published for "9/6" Jacks or Better, printed to ten places: its tables count
// A-2-3-4-5 as a straight. This game's rule, without that straight, returns less on it.
TEST(TableReturnTest, NineSixReturnsThePublishedFigureWithTheAceLowStraight) {
    const Multipliers nineSix{800, 50, 25, 9, 6, 4, 3, 2, 1};
    const TableReturnResult aceLow =
        TableReturn::analyse(nineSix, 2, FinalHandTable::shared(StraightRule::AceLowToo));
    char printed[32];
    std::snprintf(printed, sizeof printed, "%.10Lf", aceLow.expected(nineSix));
    EXPECT_EQ(std::string(printed), "0.9954390437");
    std::int64_t sum = 0;
    for (std::int64_t part : aceLow.rows) sum += part;
    EXPECT_EQ(sum, TableReturnResult::kDenominator);

    const TableReturnResult aceHigh = TableReturn::analyse(nineSix);
    EXPECT_LT(aceHigh.expected(nineSix), aceLow.expected(nineSix));
    EXPECT_LT(aceHigh.probability(rowIndex(PayoutRow::Street)),
              aceLow.probability(rowIndex(PayoutRow::Street)));
}

// Best play returns more than keeping every dealt hand as it is, whose return is the share of
// each row among all hands.
TEST(TableReturnTest, BestPlayBeatsStandingPat) {
    const TableReturnResult best = TableReturn::analyse(kMultipliers);
    const auto& all = FinalHandTable::shared().containing(nullptr, 0);
    long double pat = 0;
    for (int r = 0; r < kPayoutRows; ++r) pat += (long double)all[r] * kMultipliers[r];
    pat /= 2598960;
    EXPECT_GT(best.expected(kMultipliers), pat + 0.3L);
}

// The grouped pass against every deal analysed on its own, exactly.
TEST(TableReturnTest, GroupedDealsAgreeWithEveryDeal) {
    const Multipliers table{800, 50, 25, 9, 6, 4, 3, 2, 1};
    const TableReturnResult grouped = TableReturn::analyse(table);
    __extension__ using Wide = __int128;
    Wide groupedPaid = 0;
    for (int r = 0; r < kPayoutRows; ++r) groupedPaid += Wide(grouped.rows[r]) * table[r];

    const HoldAnalysis analysis(table);
    Wide paid = 0;
    forEachHand([&](const Hand& hand) {
        const HoldOutcome best = analysis.best(hand);
        paid += Wide(best.paid) * (7669695 / best.draws);
    });
    EXPECT_TRUE(paid == groupedPaid) << double(paid) << " " << double(groupedPaid);
}

// Renaming the suits of a deal changes nothing of its best return.
TEST(TableReturnTest, SuitRenamingKeepsTheBestReturn) {
    const HoldAnalysis analysis;
    const auto deals = DealPatterns::all();
    for (std::size_t i = 0; i < deals.size(); i += 9973) {
        const HoldOutcome base = analysis.best(deals[i].hand);
        const Hand other = renamed(deals[i].hand, {2, 0, 3, 1});
        const HoldOutcome moved = analysis.best(other);
        EXPECT_EQ(base.paid * moved.draws, moved.paid * base.draws) << i;
    }
}
}  // namespace
