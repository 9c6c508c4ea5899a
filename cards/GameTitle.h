// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct Game;

// A game as the player reads its name: the table's own game is the product's, ".orvat Poker";
// the others by their names, "Deuces Wild". All three in the language spoken.
QString gameTitle(const Game& game);
// A row of a game's pay table by its whole name.
QString rowName(const Game& game, int row);
// The same as the payout table on the card table shows it, shortened where it is long.
QString shortRowName(const Game& game, int row);
