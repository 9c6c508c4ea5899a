// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/Game.h"

bool Game::isWild(CardCode code) const {
    switch (wild) {
        case WildCards::Deuces:
            // Rank 1 is the Two. The joker is ruled out before its rank is read.
            return code != kJoker && rankOf(code) == 1;
        case WildCards::Joker:
            return code == kJoker;
        case WildCards::None:
            break;
    }
    return false;
}

std::vector<int> Game::fullPay() const {
    std::vector<int> multipliers;
    // The multipliers follow the order of rows, top row first.
    for (const GameRow& row : rows) multipliers.push_back(row.multiplier);
    return multipliers;
}
