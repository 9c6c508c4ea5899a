// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "cards/HandEvaluator.h"
#include "cards/PayoutTable.h"

// Whether Ace-Two-Three-Four-Five is a run. This game's rule is Ace high only: that hand is no
// Street, and in one suit a Flash. Published pay tables count it as a straight, and in one suit
// as a straight flush.
enum class StraightRule : std::uint8_t { AceHighOnly, AceLowToo };

// How many five-card hands of each payout row contain a given set of up to five cards, for
// every such set of the 52 cards. Five cards held and a draw from the rest then follow by
// inclusion and exclusion over the dealt cards, without walking the draws.
class FinalHandTable {
public:
    using RowCounts = std::array<std::int32_t, kPayoutRows>;

    explicit FinalHandTable(StraightRule rule = StraightRule::AceHighOnly);
    // Built once per rule, on first use, by whichever thread asks first; the others wait for
    // it. The other rule's table (13 MB) is only built when something asks for it.
    static const FinalHandTable& shared(StraightRule rule = StraightRule::AceHighOnly);

    // The hands of each row that contain the cards, given as indices 0..51 in rising order.
    const RowCounts& containing(const int* cards, int count) const;
    // The row of the hand made of five rising indices.
    PayoutRow rowOf(const int* cards) const;

    // The payout row of a hand by its own reckoning, independent of the game's evaluator so
    // that the two can be checked against each other.
    static PayoutRow classify(const Hand& codes, StraightRule rule = StraightRule::AceHighOnly);
    // The place of a set of rising indices among the sets of its size.
    static int setIndex(const int* cards, int count);

private:
    std::vector<std::uint8_t> rows_;                // the five-card sets
    std::array<std::vector<RowCounts>, 5> counts_;  // sets of 0..4 cards
};
