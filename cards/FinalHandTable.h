// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "cards/Game.h"
#include "cards/HandEvaluator.h"
#include "cards/PayoutTable.h"

// Whether Ace-Two-Three-Four-Five is a run. This game's rule is Ace high only: that hand is no
// Street, and in one suit a Flash. Published pay tables count it as a straight, and in one suit
// as a straight flush.
enum class StraightRule : std::uint8_t { AceHighOnly, AceLowToo };

// How many five-card hands of each row of a game contain a given set of up to five cards, for
// every such set of the game's deck. Five cards held and a draw from the rest then follow by
// inclusion and exclusion over the dealt cards, without walking the draws. Cards are given as
// indices, the card code less one (the joker is 52).
class FinalHandTable {
public:
    using RowCounts = std::array<std::int32_t, kMaxRows>;

    explicit FinalHandTable(const Game& game);
    // The table's own game, or with the low straight counted the same rows as Jacks or Better.
    explicit FinalHandTable(StraightRule rule = StraightRule::AceHighOnly);
    // Built once per game, on first use, by whichever thread asks first; the others wait for
    // it. A game nobody asks for is never built.
    static const FinalHandTable& shared(const Game& game);
    static const FinalHandTable& shared(StraightRule rule = StraightRule::AceHighOnly);
    // Whether shared() has the game's tables built, so that it returns at once.
    static bool built(const Game& game);

    const Game& game() const { return *game_; }
    int rowCount() const { return rows_; }
    int deckSize() const { return deck_; }

    // The hands of each row that contain the cards, given as indices in rising order; the
    // rows past rowCount() hold 0.
    RowCounts containing(const int* cards, int count) const;
    // The row of the hand made of five rising indices: 0 the top, rowCount() for no win.
    int row(const int* cards) const { return fives_[setIndex(cards, 5)]; }
    // The same two by the place of the set among the sets of its size (setIndex), for the
    // holds' walk over the 32 sets of a deal: the counts are added to `counts`.
    int rowAtPlace(int place) const { return fives_[place]; }
    void addContaining(int count, int place, std::int32_t* counts) const;
    // Asks the memory for those counts ahead of their use.
    void prefetch(int count, int place) const;
    // The same as a payout row, for the games whose rows are the table's own (its game and
    // Jacks or Better).
    PayoutRow rowOf(const int* cards) const { return rowAt(row(cards)); }

    // The payout row of a hand by its own reckoning, independent of the game's evaluator so
    // that the two can be checked against each other.
    static PayoutRow classify(const Hand& codes, StraightRule rule = StraightRule::AceHighOnly);
    // The place of a set of rising indices among the sets of its size: the sum of the terms of
    // its cards, each by its position in the set (C(card, position + 1)).
    static int setIndex(const int* cards, int count);
    static int placeTerm(int card, int position);

private:
    void countFives();
    void countFours();
    void countSmaller(int size);

    const Game* game_;
    int rows_, deck_;
    std::vector<std::uint8_t> fives_;  // the row of each five-card set
    // Four-card sets, rows_ counts each: a four is in at most 49 hands, so a byte holds it.
    std::vector<std::uint8_t> fours_;
    std::array<std::vector<std::int32_t>, 4> smaller_;  // sets of 0..3 cards, rows_ counts each
};
