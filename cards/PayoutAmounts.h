// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

#include "cards/PayoutTable.h"

// What the payout table shows: the nine amount texts and the highlighted row. The on-screen
// table draws this; the core's tests use it alone.
class PayoutAmounts final : public PayoutTable {
public:
    void Cost(double New_Cost) override;
    void sWin(std::uint8_t iIndex) override;
    double sYourWin(std::uint8_t iWins) const override;

    // Amount text of row k, as the table shows it ("1000" .. "1" for a bet of 1).
    const std::string& amountText(int row) const { return amounts_.at(row); }
    // The red row, or NoWin when none is.
    PayoutRow highlightedRow() const { return highlighted_; }

private:
    std::array<std::string, kPayoutRows> amounts_{"1000", "500", "100", "35", "8",
                                                  "5",    "3",   "2",   "1"};
    PayoutRow highlighted_ = PayoutRow::NoWin;
};
