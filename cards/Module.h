// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cards/CardCode.h"
#include "cards/Game.h"
#include "cards/PayoutTable.h"

namespace Module {
// Scores the five cards of positions 0..4. On a win it highlights the row on the table and
// returns the amount that row shows; otherwise it leaves the table alone and returns 0.
double EvaluateHand(PayoutTable& table, CardCode c0, CardCode c1, CardCode c2, CardCode c3,
                    CardCode c4);
// The same in any game, by its rows; the table's own game as above.
double EvaluateHand(const Game& game, PayoutTable& table, const Hand& hand);
}  // namespace Module
