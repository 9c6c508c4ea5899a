// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/Deck.h"

#include <algorithm>
#include <stdexcept>

int Deck::cardsLeft() const {
    // A position outside 1..53 (only a damaged saved game can hold one) leaves nothing to take.
    if (CurrentCard < 1 || CurrentCard > kCardCount + 1) return 0;
    return kCardCount + 1 - CurrentCard;
}

CardCode Deck::take() {
    if (CurrentCard < 1 || CurrentCard > kCardCount) {
        throw std::out_of_range("no card left in the deck");
    }
    return cards_[CurrentCard++ - 1];
}

void Deck::shuffle(RandomSource& random, const Clock& clock,
                   const std::function<void(int)>& onPlaced) {
    cards_.fill(0);
    std::array<bool, kCardCount + 1> used{};
    for (int position = 1; position <= kCardCount; ++position) {
        CardCode candidate = 0;
        do {
            random.reseed(clock.secondsSinceMidnight());
            candidate = drawCard(random);
        } while (used[candidate]);
        used[candidate] = true;
        cards_[position - 1] = candidate;
        if (onPlaced) onPlaced(position);
    }
    CurrentCard = 1;
}

int visibleBackCount(int currentCard) {
    return currentCard <= 6 ? kStackBacks : std::clamp(53 - currentCard, 0, kStackBacks);
}

int backForPosition(int position) {
    return position > 5 && position <= kCardCount ? 53 - position : 0;
}
