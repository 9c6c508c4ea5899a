// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/CardText.h"

#include <array>

namespace {
// Indexed by rank - 1: rank 1 gives "2", rank 9 gives "10" and rank 13 gives "A".
constexpr std::array<const char*, 13> kRanks{"2", "3",  "4", "5", "6", "7", "8",
                                             "9", "10", "J", "Q", "K", "A"};
// Hearts, diamonds, clubs, spades, as the suit blocks run.
constexpr std::array<const char*, 4> kSuits{"\u2665", "\u2666", "\u2663", "\u2660"};
}  // namespace

std::string shortCardName(CardCode code) {
    if (code == kJoker) return "Joker";
    if (!isCardCode(code)) return "?";
    // The joker is tested before isCardCode. For a card of rank 9 in suit 0, kRanks[8] and
    // kSuits[0] give "10♥".
    return std::string(kRanks[rankOf(code) - 1]) + kSuits[suitOf(code)];
}

std::string holdText(const Hand& dealt, int heldMask) {
    std::string text;
    for (int i = 0; i < 5; ++i) {
        if (i > 0) text += ' ';
        // Bit i of heldMask holds position i, so mask 3 shows the first two cards and dots for the
        // other three.
        text += heldMask >> i & 1 ? shortCardName(dealt[i]) : "\u00B7";
    }
    return text;
}

// 31 sets all five bits, so every card is named.
std::string handText(const Hand& hand) { return holdText(hand, 31); }
