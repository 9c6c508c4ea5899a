// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>

#include "cards/CardCode.h"
#include "cards/Clock.h"
#include "cards/RandomSource.h"

inline constexpr int kStackBacks = 47;  // CardJacket(1) .. CardJacket(47)

// The 52 cards in dealing order (positions 1..52) and CurrentCard, the position of the next
// card to take (1..53). Both hold zeros until the first shuffle.
class Deck {
public:
    CardCode operator()(int position) const { return cards_.at(position - 1); }
    void set(int position, CardCode code) { cards_.at(position - 1) = code; }

    // Cards not yet taken, 0..52.
    int cardsLeft() const;
    // Deck(CurrentCard), and CurrentCard moves on. Needs cardsLeft() > 0.
    CardCode take();

    // The shuffle: a fresh permutation of 1..52, each position drawn after a re-seed from the
    // clock and redrawn while its code stands at an earlier position. onPlaced(p) runs once a
    // position's card stands (the table shows back p then). Ends with CurrentCard at 1.
    void shuffle(RandomSource& random, const Clock& clock,
                 const std::function<void(int position)>& onPlaced = {});

    int CurrentCard = 0;

private:
    std::array<CardCode, kCardCount> cards_{};
};

// How many backs the stack shows, CardJacket(1) .. CardJacket(m), when CurrentCard is c:
// one for each card left, never more than 47.
int visibleBackCount(int currentCard);
// The back that taking the card at position p hides, or 0 when p is 1..5 (no back stands for
// the first five positions). Back k stands for position 53 - k.
int backForPosition(int position);
