// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/Module.h"

#include "cards/HandEvaluator.h"

// Positions 0..4 go to payoutRow. A winning row is passed to sWin counted from 1, since
// PayoutAmounts reads 0 there as no highlight, and to sYourWin counted from 0.
double Module::EvaluateHand(PayoutTable& table, CardCode c0, CardCode c1, CardCode c2, CardCode c3,
                            CardCode c4) {
    const PayoutRow row = payoutRow({c0, c1, c2, c3, c4});
    if (row == PayoutRow::NoWin) return 0;
    table.sWin(static_cast<std::uint8_t>(rowIndex(row) + 1));
    return table.sYourWin(static_cast<std::uint8_t>(rowIndex(row)));
}

double Module::EvaluateHand(const Game& game, PayoutTable& table, const Hand& hand) {
    if (game.id == GameId::Table) {
        return EvaluateHand(table, hand[0], hand[1], hand[2], hand[3], hand[4]);
    }
    // A row at or past rowCount means no win, so the table is left as it is.
    const int row = game.rowOf(hand);
    if (row >= game.rowCount()) return 0;
    table.sWin(static_cast<std::uint8_t>(row + 1));
    return table.sYourWin(static_cast<std::uint8_t>(row));
}
