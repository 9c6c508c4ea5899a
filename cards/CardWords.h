// SPDX-License-Identifier: GPL-3.0-or-later
// The cards, hands and holds as a screen reader says them, in the language spoken: the core's
// spoken texts (cards/SpokenText.h) word for word in English.
#pragma once

#include <QString>

#include "cards/HandEvaluator.h"

struct Game;

namespace words {
// "Ace of spades", ", wild" for a wild card, ", held" for a held one; 0 is the face-down card.
QString card(int code, bool held = false, bool wild = false);
// The five cards by name, the game's wild cards said as wild.
QString hand(const Hand& hand);
QString hand(const Hand& hand, const Game& game);
// "Ace of spades, King of spades, held, 3 drawn", or "None held, 5 drawn".
QString hold(const Hand& dealt, int heldMask);
// "Full house, wins 45 coins", or "No win".
QString result(const Game& game, int row, double win);
// "1 coin", "45 coins", amounts in their shortest form.
QString coins(double amount);
}  // namespace words
