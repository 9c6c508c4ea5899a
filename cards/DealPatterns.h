// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "cards/HandEvaluator.h"

// The deals that differ only by a renaming of the suits play alike. One deal stands for each
// such group, with the number of deals in it.
struct WeightedDeal {
    Hand hand{};
    int weight = 0;
};

class DealPatterns {
public:
    // Every group of five cards of the 52 once (134,459 of them); the weights add up to the
    // 2,598,960 deals.
    static std::vector<WeightedDeal> all();
    // The same for a deck of 52 or 53 cards: with the joker, which no renaming moves, also the
    // groups of four cards beside it, the joker last; 2,869,685 deals in all.
    static std::vector<WeightedDeal> forDeck(int deckSize);

private:
    // The groups of `cards` cards of the 52, each in rising order.
    static std::vector<WeightedDeal> ofSize(int cards);
};
