// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>

#include "cards/CardCode.h"
#include "cards/Clock.h"
#include "cards/RandomSource.h"

inline constexpr int kStackBacks = 47;  // CardJacket(1) .. CardJacket(47)
// The largest deck, with the joker, and the backs of its stack: one more.
inline constexpr int kLargestDeck = kCardCount + 1;
inline constexpr int kMostStackBacks = kLargestDeck - 5;

// The cards in dealing order (positions 1..52, or 1..53 with the joker) and CurrentCard, the
// position of the next card to take (1..size + 1). Both hold zeros until the first shuffle.
class Deck {
public:
    CardCode operator()(int position) const { return cards_.at(checked(position)); }
    void set(int position, CardCode code) { cards_.at(checked(position)) = code; }

    // 52 cards, or 53 in a game with the joker.
    int size() const { return size_; }
    // A deck of another size holds no cards until it is shuffled, and CurrentCard is 0.
    void setSize(int size);

    // Cards not yet taken, 0..size.
    int cardsLeft() const;
    // Deck(CurrentCard), and CurrentCard moves on. Needs cardsLeft() > 0.
    CardCode take();

    // The shuffle: a fresh permutation of the codes, each position drawn after a re-seed from
    // the clock (the integer part of r times the size, plus 1) and redrawn while its code stands
    // at an earlier position. onPlaced(p) runs once a position's card stands (the table shows
    // back p then). Ends with CurrentCard at 1.
    void shuffle(RandomSource& random, const Clock& clock,
                 const std::function<void(int position)>& onPlaced = {});

    int CurrentCard = 0;

private:
    int checked(int position) const;

    int size_ = kCardCount;
    std::array<CardCode, kLargestDeck> cards_{};
};

// The backs of the stack of a deck of that size: one for each card past the first five.
constexpr int stackBacks(int deckSize = kCardCount) { return deckSize - 5; }
// How many backs the stack shows, CardJacket(1) .. CardJacket(m), when CurrentCard is c:
// one for each card left, never more than the stack has.
int visibleBackCount(int currentCard, int deckSize = kCardCount);
// The back that taking the card at position p hides, or 0 when p is 1..5 (no back stands for
// the first five positions). Back k stands for position size + 1 - k.
int backForPosition(int position, int deckSize = kCardCount);
