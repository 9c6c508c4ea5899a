// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// One balance of the chart: after hand `hand`, or at the start for hand 0.
struct BalancePoint {
    std::int64_t hand = 0;
    double balance = 0;
    bool operator==(const BalancePoint&) const = default;
};

// The balance over the hands, kept in a bounded number of points however many hands are added.
// The hands are cut into spans of equal width, each keeping its lowest and highest balance;
// when the spans grow past kMostSpans, neighbours are merged in pairs and the width doubles.
// A pair keeps the lower low and the higher high, so every rise and fall the chart could draw
// at its width survives, and the highest and lowest balance of all are never thinned away.
class BalanceTrail {
public:
    static constexpr std::size_t kMostSpans = 500;
    // At most two per span, and the first and the latest balance.
    static constexpr std::size_t kMostPoints = 2 * kMostSpans + 2;

    struct Span {
        BalancePoint low, high;  // the earlier one when a balance repeats
        bool operator==(const Span&) const = default;
    };

    void add(double balance);

    // Balances added: the start, then one per hand.
    std::int64_t count() const { return count_; }
    double first() const { return first_; }
    double latest() const { return latest_; }
    // The points to draw, in the order of their hands.
    std::vector<BalancePoint> points() const;

    // The parts a file keeps.
    std::int64_t spanWidth() const { return width_; }
    const std::vector<Span>& spans() const { return spans_; }
    // A trail from a file's parts; none when they do not fit together as add() leaves them.
    static std::optional<BalanceTrail> fromParts(std::int64_t count, std::int64_t width,
                                                 double first, double latest,
                                                 std::vector<Span> spans);

    bool operator==(const BalanceTrail&) const = default;

private:
    void mergePairs();

    std::int64_t count_ = 0;
    std::int64_t width_ = 1;  // hands per span, a power of two
    double first_ = 0, latest_ = 0;
    std::vector<Span> spans_;  // span i holds hands i * width_ .. (i + 1) * width_ - 1
};
