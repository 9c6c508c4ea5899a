// SPDX-License-Identifier: GPL-3.0-or-later
// The evaluators of the games: each gives the row of a final hand in its game's table, 0 for
// the top row, or the game's row count when the hand wins nothing.
#pragma once

#include "cards/HandEvaluator.h"

// The table's own game: its evaluator's row, Ace high only.
int tableGameRow(const Hand& hand);
int jacksOrBetterRow(const Hand& hand);
int bonusPokerRow(const Hand& hand);
int doubleDoubleBonusRow(const Hand& hand);
int deucesWildRow(const Hand& hand);
int jokerPokerRow(const Hand& hand);
