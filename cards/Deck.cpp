// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/Deck.h"

#include <algorithm>
#include <stdexcept>

// Maps a position 1..size to an index of cards_. It checks against size_, not the array, so
// position 53 throws in a 52-card deck even though the array has room for it.
int Deck::checked(int position) const {
    if (position < 1 || position > size_) throw std::out_of_range("no such deck position");
    return position - 1;
}

void Deck::setSize(int size) {
    if (size != kCardCount && size != kLargestDeck) throw std::invalid_argument("no such deck");
    // The same size keeps the cards and CurrentCard as they are.
    if (size == size_) return;
    size_ = size;
    cards_.fill(0);
    CurrentCard = 0;
}

int Deck::cardsLeft() const {
    // A position outside 1..size + 1 (only a damaged saved game can hold one) leaves nothing.
    if (CurrentCard < 1 || CurrentCard > size_ + 1) return 0;
    // With 52 cards, CurrentCard 48 leaves 5 cards and CurrentCard 53 leaves 0.
    return size_ + 1 - CurrentCard;
}

CardCode Deck::take() {
    if (CurrentCard < 1 || CurrentCard > size_) {
        throw std::out_of_range("no card left in the deck");
    }
    // The card is read at CurrentCard, and only then does CurrentCard move on.
    return cards_[CurrentCard++ - 1];
}

void Deck::shuffle(RandomSource& random, const Clock& clock,
                   const std::function<void(int)>& onPlaced) {
    cards_.fill(0);
    // Indexed by code, which runs 1..size, so the array has one slot more than the largest deck.
    std::array<bool, kLargestDeck + 1> used{};
    for (int position = 1; position <= size_; ++position) {
        CardCode candidate = 0;
        do {
            // The re-seed runs before every draw, redraws included.
            random.reseed(clock.secondsSinceMidnight());
            candidate = static_cast<CardCode>(drawBelow(random, size_) + 1);
        } while (used[candidate]);
        used[candidate] = true;
        cards_[position - 1] = candidate;
        if (onPlaced) onPlaced(position);
    }
    CurrentCard = 1;
}

int visibleBackCount(int currentCard, int deckSize) {
    const int backs = stackBacks(deckSize);
    // Up to position 6 the stack is whole. With 52 cards, CurrentCard 10 shows 43 backs and
    // CurrentCard 53 shows none.
    return currentCard <= 6 ? backs : std::clamp(deckSize + 1 - currentCard, 0, backs);
}

int backForPosition(int position, int deckSize) {
    // With 52 cards, position 52 hides back 1 and position 6 hides back 47.
    return position > 5 && position <= deckSize ? deckSize + 1 - position : 0;
}
