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
    // Every group once (134,459 of them); the weights add up to the 2,598,960 deals.
    static std::vector<WeightedDeal> all();
};
