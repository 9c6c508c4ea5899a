// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/DealPatterns.h"

#include <algorithm>
#include <array>
#include <bit>
#include <functional>

std::vector<WeightedDeal> DealPatterns::all() { return ofSize(5); }

std::vector<WeightedDeal> DealPatterns::forDeck(int deckSize) {
    std::vector<WeightedDeal> deals = ofSize(5);
    if (deckSize > kCardCount) {
        for (WeightedDeal deal : ofSize(4)) {
            deal.hand[4] = kJoker;
            deals.push_back(deal);
        }
    }
    return deals;
}

std::vector<WeightedDeal> DealPatterns::ofSize(int cards) {
    // A deal is four sets of ranks, one per suit. Renaming suits reorders the sets, so one
    // order stands for all: the sets by size, larger first, and equal sizes by falling mask.
    std::array<std::vector<unsigned>, 6> bySize;
    for (unsigned mask = 0; mask < (1u << 13); ++mask) {
        const int size = std::popcount(mask);
        if (size <= 5) bySize[size].push_back(mask);
    }
    std::vector<WeightedDeal> deals;
    deals.reserve(134459);
    std::array<unsigned, 4> suits{};
    std::function<void(int, int, int, unsigned)> place = [&](int suit, int left, int maxSize,
                                                             unsigned maxMask) {
        if (suit == 4) {
            if (left > 0) return;
            WeightedDeal deal;
            int n = 0;
            for (int s = 0; s < 4; ++s) {
                for (int rank = 0; rank < 13; ++rank) {
                    if (suits[s] >> rank & 1) deal.hand[n++] = CardCode(13 * s + rank + 1);
                }
            }
            // 4! renamings, less those that swap equal sets.
            int weight = 24;
            for (int s = 0, run = 1; s < 4; ++s) {
                run = s > 0 && suits[s] == suits[s - 1] ? run + 1 : 1;
                weight /= run;
            }
            deal.weight = weight;
            deals.push_back(deal);
            return;
        }
        for (int size = std::min(left, maxSize); size >= 0; --size) {
            // The remaining suits take at most `size` each.
            if (size * (4 - suit) < left) break;
            for (unsigned mask : bySize[size]) {
                if (size == maxSize && mask > maxMask) continue;
                suits[suit] = mask;
                place(suit + 1, left - size, size, mask);
            }
        }
    };
    place(0, cards, cards, ~0u);
    return deals;
}
