// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/Module.h"

#include "cards/HandEvaluator.h"

double Module::EvaluateHand(PayoutTable& table, CardCode c0, CardCode c1, CardCode c2, CardCode c3,
                            CardCode c4) {
    const PayoutRow row = payoutRow({c0, c1, c2, c3, c4});
    if (row == PayoutRow::NoWin) return 0;
    table.sWin(static_cast<std::uint8_t>(rowIndex(row) + 1));
    return table.sYourWin(static_cast<std::uint8_t>(rowIndex(row)));
}
