// SPDX-License-Identifier: GPL-3.0-or-later
// What the rules window teaches of a game beside the table's own: a hand for each row of its
// pay table, and the few lines of its rules a player needs besides.
#pragma once

#include <string_view>
#include <vector>

#include "cards/Game.h"
#include "cards/HandEvaluator.h"

struct RowExample {
    int row = 0;  // of the game's table, 0 the top
    Hand cards{};
};

// A hand that makes each row of the game, from the lowest row up, as the rules window lists
// them. The table's own game's examples are the rules window's own.
std::vector<RowExample> rowExamples(const Game& game);

// The game's rules in a few sentences: which hands pay, what the wild cards do.
std::string_view gameRules(const Game& game);

// The double-up's one rule for every game: its cards come from a plain deck of 52 cards, so
// the joker never comes up there and a Two is a Two.
std::string_view doubleUpRule();
