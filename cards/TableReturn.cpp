// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/TableReturn.h"

#include <thread>
#include <vector>

#include "cards/DealPatterns.h"

namespace {
// The least common multiple of the draw counts, C(47, k) or C(48, k) for k = 0..5.
std::int64_t commonDraws(int deckSize) { return deckSize > kCardCount ? 8561520 : 7669695; }

// Each deck's deals are built once, on first use, and shared by every later call; any deck size
// other than kCardCount gets the joker deck's deals.
const std::vector<WeightedDeal>& dealsOf(int deckSize) {
    static const std::vector<WeightedDeal> pack = DealPatterns::forDeck(kCardCount);
    if (deckSize == kCardCount) return pack;
    static const std::vector<WeightedDeal> withJoker = DealPatterns::forDeck(kCardCount + 1);
    return withJoker;
}
}  // namespace

long double TableReturnResult::expected(std::span<const int> multipliers) const {
    __extension__ using Wide = __int128;
    Wide paid = 0;
    // Rows past either rowCount or the multipliers given pay nothing, and the no-win slot at
    // rowCount is never paid; the sum is kept in 128 bits, as a row near the denominator (about
    // 2e13) times a large multiplier passes 64 bits.
    for (int r = 0; r < rowCount && r < int(multipliers.size()); ++r) {
        paid += Wide(rows[r]) * multipliers[r];
    }
    return static_cast<long double>(paid) / static_cast<long double>(denominator);
}

TableReturnResult TableReturn::analyse(std::span<const int> multipliers, int threads,
                                       const FinalHandTable& table) {
    // A flag nobody raises, so analyseUntil always runs to the end and the optional is never empty
    // here.
    const std::atomic<bool> never{false};
    return *analyseUntil(never, multipliers, threads, table);
}

std::optional<TableReturnResult> TableReturn::analyseUntil(const std::atomic<bool>& stop,
                                                           std::span<const int> multipliers,
                                                           int threads,
                                                           const FinalHandTable& table) {
    const std::vector<WeightedDeal>& deals = dealsOf(table.deckSize());
    const HoldAnalysis analysis(multipliers, table);
    const int rowCount = table.rowCount();
    const std::int64_t common = commonDraws(table.deckSize());
    TableReturnResult blank;
    blank.rowCount = rowCount;
    blank.denominator = table.deckSize() > kCardCount ? TableReturnResult::kJokerDenominator
                                                      : TableReturnResult::kDenominator;
    // Thread t takes deals t, t + threads, t + 2·threads and so on into its own part, so no counts
    // are shared while the threads run.
    threads = std::max(threads, 1);
    std::vector<TableReturnResult> parts(threads, blank);
    auto work = [&](int first) {
        TableReturnResult& part = parts[first];
        for (std::size_t i = first; i < deals.size(); i += threads) {
            // Checked before each deal, so a raised stop ends each thread within one deal's
            // analysis.
            if (stop.load(std::memory_order_relaxed)) return;
            const HoldOutcome best = analysis.best(deals[i].hand);
            // Scales every deal's counts to the common number of draws: a hold of all five cards
            // has one draw, so its rows are multiplied by 7,669,695 times the deal's weight.
            const std::int64_t scale = deals[i].weight * (common / best.draws);
            std::int64_t wins = 0;
            for (int r = 0; r < rowCount; ++r) {
                part.rows[r] += best.rows[r] * scale;
                wins += best.rows[r];
            }
            // Draws that reach no paying row go to the last slot, so a deal's slots sum to its
            // scaled draws.
            part.rows[rowCount] += (best.draws - wins) * scale;
        }
    };
    std::vector<std::thread> helpers;
    for (int t = 1; t < threads; ++t) helpers.emplace_back(work, t);
    // The calling thread works slice 0 itself rather than wait idle for the helpers.
    work(0);
    for (auto& h : helpers) h.join();
    // A stop raised at any time before this gives nothing, even when every deal was already
    // counted.
    if (stop.load()) return std::nullopt;
    TableReturnResult total = blank;
    for (const auto& part : parts) {
        for (int r = 0; r <= rowCount; ++r) total.rows[r] += part.rows[r];
    }
    return total;
}
