// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>

#include "cards/HoldAnalysis.h"

// What a pay table returns when every deal is held the best way.
struct TableReturnResult {
    // Final hands of each payout row, then those that win nothing, as parts of kDenominator.
    std::array<std::int64_t, kPayoutRows + 1> rows{};
    // 2,598,960 deals times 7,669,695, the least common multiple of the draw counts C(47, k),
    // so that every row is a whole number.
    static constexpr std::int64_t kDenominator = std::int64_t(2598960) * 7669695;

    double probability(int row) const { return double(rows[row]) / double(kDenominator); }
    // Coins back per coin bet.
    long double expected(const Multipliers& multipliers) const;
};

class TableReturn {
public:
    // Every deal, grouped by suit pattern, on the given number of threads.
    static TableReturnResult analyse(const Multipliers& multipliers, int threads = 2,
                                     const FinalHandTable& table = FinalHandTable::shared());
    // The same, given up as soon as `stop` is raised (from any thread): nothing then.
    static std::optional<TableReturnResult> analyseUntil(
        const std::atomic<bool>& stop, const Multipliers& multipliers, int threads = 2,
        const FinalHandTable& table = FinalHandTable::shared());
};
