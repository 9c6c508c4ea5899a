// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <span>

#include "cards/HoldAnalysis.h"

// What a pay table returns when every deal is held the best way. Where holds tie on return,
// the final hands counted are those of the best hold by HoldOutcome::betterThan: more cards
// held, then more final hands in the higher rows.
struct TableReturnResult {
    // Final hands of each row, then those that win nothing (at rowCount), as parts of the
    // denominator.
    std::array<std::int64_t, kMaxRows + 1> rows{};
    int rowCount = kPayoutRows;
    // 2,598,960 deals times 7,669,695, the least common multiple of the draw counts C(47, k),
    // so that every row is a whole number.
    static constexpr std::int64_t kDenominator = std::int64_t(2598960) * 7669695;
    // The same for the 53 cards of a deck with the joker: 2,869,685 deals times 8,561,520.
    static constexpr std::int64_t kJokerDenominator = std::int64_t(2869685) * 8561520;
    std::int64_t denominator = kDenominator;

    double probability(int row) const { return double(rows[row]) / double(denominator); }
    // Coins back per coin bet, for multipliers in the rows' order.
    long double expected(std::span<const int> multipliers) const;
};

class TableReturn {
public:
    // Every deal, grouped by suit pattern, on the given number of threads; multipliers in the
    // order of the table's rows.
    static TableReturnResult analyse(std::span<const int> multipliers, int threads = 2,
                                     const FinalHandTable& table = FinalHandTable::shared());
    // The same, given up as soon as `stop` is raised (from any thread): nothing then.
    static std::optional<TableReturnResult> analyseUntil(
        const std::atomic<bool>& stop, std::span<const int> multipliers, int threads = 2,
        const FinalHandTable& table = FinalHandTable::shared());
};
