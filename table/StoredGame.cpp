// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/StoredGame.h"

#include <cmath>

#include "cards/NumberText.h"

// Returns an empty string when the kept game can be restored, else the first problem found,
// checking the balance, then the deck position, then each deck card in order.
std::string StoredGame::problem() const {
    const auto cash = parseNumber(balance);
    if (!cash || !std::isfinite(*cash)) return "the balance \"" + balance + "\" is not a number";
    // Accepts one position past the last card.
    if (currentCard < 1 || currentCard > kCardCount + 1) {
        return "the deck position " + std::to_string(currentCard) + " is outside 1 to 53";
    }
    // A game without a deck has nothing more to check.
    if (!deck) return {};
    std::array<bool, kCardCount + 1> seen{};
    for (int p = 1; p <= kCardCount; ++p) {
        const int code = (*deck)[p - 1];
        if (!isCardCode(code)) {
            return "the card at deck position " + std::to_string(p) + " is " +
                   std::to_string(code) + ", not a card";
        }
        // The second appearance of a code reports it.
        if (seen[code]) return "the card " + std::to_string(code) + " is in the deck twice";
        seen[code] = true;
    }
    return {};
}
