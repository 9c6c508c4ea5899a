// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

#include "cards/Game.h"
#include "cards/PayoutTable.h"

// What the payout table shows: the game's rows with their amounts and the highlighted row. The
// on-screen table draws this; the core's tests use it alone. The table's own game keeps its
// amounts as the texts shown and reads a win back from them; the other games keep numbers and
// write them out only to be shown.
class PayoutAmounts final : public PayoutTable {
public:
    PayoutAmounts();

    void Cost(double New_Cost) override;
    void sWin(std::uint8_t iIndex) override;
    double sYourWin(std::uint8_t iWins) const override;
    void setGame(const Game& game) override;

    const Game& game() const { return *game_; }
    int rowCount() const { return game_->rowCount(); }
    // Amount text of row k, as the table shows it ("1000" .. "1" for a bet of 1).
    std::string amountText(int row) const;
    // The red row of the table's own game, or NoWin when none is.
    PayoutRow highlightedRow() const;
    // The red row of any game, or -1 when none is.
    int highlighted() const { return highlighted_; }

private:
    const Game* game_;
    double cost_ = 1;
    std::array<std::string, kPayoutRows> texts_{"1000", "500", "100", "35", "8",
                                                "5",    "3",   "2",   "1"};
    int highlighted_ = -1;
};
