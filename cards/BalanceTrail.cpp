// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/BalanceTrail.h"

#include <bit>
#include <cmath>

void BalanceTrail::add(double balance) {
    // The hand number is the count before this balance, so the starting balance is hand 0 and each
    // later one is one more.
    const BalancePoint point{count_, balance};
    if (count_ == 0) first_ = balance;
    latest_ = balance;
    // A new span starts when the count is a multiple of the width, holding this point as both its
    // low and its high. At width 4, for example, balances 0 to 3 fill span 0 and balance 4 opens
    // span 1.
    if (count_ % width_ == 0) {
        spans_.push_back({point, point});
    } else {
        Span& span = spans_.back();
        // Strict comparisons keep the earlier point when a balance ties the span's low or high.
        if (balance < span.low.balance) span.low = point;
        if (balance > span.high.balance) span.high = point;
    }
    ++count_;
    // The 501st span triggers a merge. With 501 balances at width 1, this leaves 251 spans at
    // width 2, the last holding only hand 500, and the next balance (hand 501) joins that span.
    if (spans_.size() > kMostSpans) mergePairs();
}

void BalanceTrail::mergePairs() {
    std::vector<Span> merged;
    merged.reserve(spans_.size() / 2 + 1);
    // Spans 0 and 1, 2 and 3, and so on are paired; with an odd count, the last span is carried
    // over alone.
    for (std::size_t i = 0; i < spans_.size(); i += 2) {
        Span span = spans_[i];
        if (i + 1 < spans_.size()) {
            const Span& next = spans_[i + 1];
            if (next.low.balance < span.low.balance) span.low = next.low;
            if (next.high.balance > span.high.balance) span.high = next.high;
        }
        merged.push_back(span);
    }
    spans_ = std::move(merged);
    width_ *= 2;
}

std::vector<BalancePoint> BalanceTrail::points() const {
    std::vector<BalancePoint> out;
    if (count_ == 0) return out;
    out.reserve(2 * spans_.size() + 2);
    auto put = [&out](const BalancePoint& p) {
        // A point whose hand is not after the last one kept is dropped. So a single balance yields
        // one point, not the start, a low, a high and the latest all at hand 0.
        if (out.empty() || out.back().hand < p.hand) out.push_back(p);
    };
    put({0, first_});
    for (const Span& span : spans_) {
        // Within a span the low and the high are put in the order of their hands, so the output
        // stays sorted; when both are the same point, the second is dropped.
        const bool lowFirst = span.low.hand <= span.high.hand;
        put(lowFirst ? span.low : span.high);
        put(lowFirst ? span.high : span.low);
    }
    put({count_ - 1, latest_});
    return out;
}

std::optional<BalanceTrail> BalanceTrail::fromParts(std::int64_t count, std::int64_t width,
                                                    double first, double latest,
                                                    std::vector<Span> spans) {
    // The width must be a positive power of two, as add() only ever doubles it from 1.
    if (count < 0 || width < 1 || !std::has_single_bit(std::uint64_t(width))) return {};
    if (width > (std::int64_t(1) << 40) || !std::isfinite(first) || !std::isfinite(latest)) {
        return {};
    }
    if (spans.size() > kMostSpans) return {};
    // The span count must match the hands: count 501 at width 2 needs (500 / 2) + 1 = 251 spans,
    // and count 0 needs none.
    const std::int64_t spanCount = count == 0 ? 0 : (count - 1) / width + 1;
    if (std::int64_t(spans.size()) != spanCount) return {};
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const Span& s = spans[i];
        // Span i covers hands from i times the width up to the next multiple, cut short at count
        // for the last span.
        const std::int64_t from = std::int64_t(i) * width, to = std::min(from + width, count);
        for (const BalancePoint& p : {s.low, s.high}) {
            if (p.hand < from || p.hand >= to || !std::isfinite(p.balance)) return {};
        }
        if (s.low.balance > s.high.balance) return {};
        // The first and the latest balance lie within their spans, and are the span's low or
        // high where that is their hand.
        for (const BalancePoint& p : {s.low, s.high}) {
            // A point at hand 0 must hold the first balance, and one at the last hand must hold
            // the latest.
            if (p.hand == 0 && p.balance != first) return {};
            if (p.hand == count - 1 && p.balance != latest) return {};
        }
        // The first balance must lie within span 0's range, and the latest within the last span's.
        if (i == 0 && (first < s.low.balance || first > s.high.balance)) return {};
        if (i + 1 == spans.size() && (latest < s.low.balance || latest > s.high.balance)) {
            return {};
        }
    }
    // An empty trail is accepted only with first and latest at 0, as a default-built trail has
    // them.
    if (count == 0 && (first != 0 || latest != 0)) return {};
    BalanceTrail trail;
    trail.count_ = count;
    trail.width_ = width;
    trail.first_ = first;
    trail.latest_ = latest;
    trail.spans_ = std::move(spans);
    return trail;
}
