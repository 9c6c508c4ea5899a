// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "cards/FinalHandTable.h"
#include "cards/HandEvaluator.h"
#include "cards/PayoutTable.h"

using Multipliers = std::array<int, kPayoutRows>;

// One way to hold five dealt cards and every draw it allows from the 47 unseen cards.
struct HoldOutcome {
    int mask = 0;  // bit i: the card at position i is held
    // The final hands of each payout row among the draws; the rest win nothing.
    std::array<std::int64_t, kPayoutRows> rows{};
    std::int64_t draws = 0;  // the number of draws, C(47, cards replaced)
    std::int64_t paid = 0;   // coins paid over all draws for a bet of one coin

    int heldCount() const;
    // Coins back per coin bet, the bet included.
    double expected() const { return double(paid) / double(draws); }
    // The better hold, exactly: higher return first, then more cards held, then the lower mask.
    bool betterThan(const HoldOutcome& other) const;
    // A lower return, exactly: holds of equal return are equally good, whatever they hold.
    bool returnsLessThan(const HoldOutcome& other) const;
};

// The expected return of each of the 32 holds of a dealt hand under a pay table.
class HoldAnalysis {
public:
    explicit HoldAnalysis(const Multipliers& multipliers = kMultipliers,
                          const FinalHandTable& table = FinalHandTable::shared());

    // Indexed by mask.
    std::array<HoldOutcome, 32> allHolds(const Hand& dealt) const;
    // The 32 holds, best first.
    std::vector<HoldOutcome> ranked(const Hand& dealt) const;
    HoldOutcome best(const Hand& dealt) const;

private:
    Multipliers multipliers_;
    const FinalHandTable& table_;
};
