// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "cards/FinalHandTable.h"
#include "cards/HandEvaluator.h"
#include "cards/PayoutTable.h"

// The table's own game's multipliers, one per payout row. Other games take theirs as a span in
// their rows' order.
using Multipliers = std::array<int, kPayoutRows>;

// One way to hold five dealt cards and every draw it allows from the unseen cards.
struct HoldOutcome {
    int mask = 0;  // bit i: the card at position i is held
    // The final hands of each row among the draws; the rest win nothing.
    std::array<std::int64_t, kMaxRows> rows{};
    std::int64_t draws = 0;  // the number of draws, C(unseen cards, cards replaced)
    std::int64_t paid = 0;   // coins paid over all draws for a bet of one coin

    int heldCount() const;
    // Coins back per coin bet, the bet included.
    double expected() const { return double(paid) / double(draws); }
    // The better hold, exactly: higher return first; of equal returns, more cards held, then
    // the final hands more often in the higher rows (row by row from the top), then the lower
    // mask. Up to the mask, the order does not depend on how the suits are named.
    bool betterThan(const HoldOutcome& other) const;
    // A lower return, exactly: holds of equal return are equally good, whatever they hold.
    bool returnsLessThan(const HoldOutcome& other) const;
};

// The expected return of each of the 32 holds of a dealt hand under a pay table of the game
// whose tables are given.
class HoldAnalysis {
public:
    // Multipliers in the rows' order, one per row of the game whose tables are given.
    explicit HoldAnalysis(std::span<const int> multipliers = kMultipliers,
                          const FinalHandTable& table = FinalHandTable::shared());

    // Indexed by mask.
    std::array<HoldOutcome, 32> allHolds(const Hand& dealt) const;
    // The 32 holds, best first.
    std::vector<HoldOutcome> ranked(const Hand& dealt) const;
    HoldOutcome best(const Hand& dealt) const;

private:
    std::array<int, kMaxRows> multipliers_{};
    const FinalHandTable& table_;
};
