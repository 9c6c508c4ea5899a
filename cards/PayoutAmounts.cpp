// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/PayoutAmounts.h"

#include "cards/NumberText.h"

void PayoutAmounts::Cost(double New_Cost) {
    for (int row = 0; row < kPayoutRows - 1; ++row) {
        amounts_[row] = shortestText(kMultipliers[row] * New_Cost);
    }
    // The last row pays the bet itself.
    amounts_[kPayoutRows - 1] = shortestText(New_Cost);
}

void PayoutAmounts::sWin(std::uint8_t iIndex) {
    highlighted_ = (iIndex != 0 && iIndex < 10) ? rowAt(iIndex - 1) : PayoutRow::NoWin;
}

double PayoutAmounts::sYourWin(std::uint8_t iWins) const { return numberOr0(amounts_.at(iWins)); }
