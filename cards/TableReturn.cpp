// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/TableReturn.h"

#include <thread>
#include <vector>

#include "cards/DealPatterns.h"

long double TableReturnResult::expected(const Multipliers& multipliers) const {
    __extension__ using Wide = __int128;
    Wide paid = 0;
    for (int r = 0; r < kPayoutRows; ++r) paid += Wide(rows[r]) * multipliers[r];
    return static_cast<long double>(paid) / static_cast<long double>(kDenominator);
}

TableReturnResult TableReturn::analyse(const Multipliers& multipliers, int threads,
                                       const FinalHandTable& table) {
    const std::atomic<bool> never{false};
    return *analyseUntil(never, multipliers, threads, table);
}

std::optional<TableReturnResult> TableReturn::analyseUntil(const std::atomic<bool>& stop,
                                                           const Multipliers& multipliers,
                                                           int threads,
                                                           const FinalHandTable& table) {
    static const std::vector<WeightedDeal> deals = DealPatterns::all();
    const HoldAnalysis analysis(multipliers, table);
    constexpr std::int64_t kCommon = 7669695;
    threads = std::max(threads, 1);
    std::vector<TableReturnResult> parts(threads);
    auto work = [&](int first) {
        TableReturnResult& part = parts[first];
        for (std::size_t i = first; i < deals.size(); i += threads) {
            if (stop.load(std::memory_order_relaxed)) return;
            const HoldOutcome best = analysis.best(deals[i].hand);
            const std::int64_t scale = deals[i].weight * (kCommon / best.draws);
            std::int64_t wins = 0;
            for (int r = 0; r < kPayoutRows; ++r) {
                part.rows[r] += best.rows[r] * scale;
                wins += best.rows[r];
            }
            part.rows[kPayoutRows] += (best.draws - wins) * scale;
        }
    };
    std::vector<std::thread> helpers;
    for (int t = 1; t < threads; ++t) helpers.emplace_back(work, t);
    work(0);
    for (auto& h : helpers) h.join();
    if (stop.load()) return std::nullopt;
    TableReturnResult total;
    for (const auto& part : parts) {
        for (int r = 0; r <= kPayoutRows; ++r) total.rows[r] += part.rows[r];
    }
    return total;
}
