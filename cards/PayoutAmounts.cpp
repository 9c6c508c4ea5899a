// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/PayoutAmounts.h"

#include "cards/Games.h"
#include "cards/NumberText.h"

PayoutAmounts::PayoutAmounts() : game_(&Games::table()) {}

// The row highlighted in the old game may not exist in the new one, so the highlight is cleared.
void PayoutAmounts::setGame(const Game& game) {
    game_ = &game;
    highlighted_ = -1;
}

// Only the table's own game keeps amounts as texts. Other games multiply cost_ by their row's
// multiplier when asked, in sYourWin and amountText.
void PayoutAmounts::Cost(double New_Cost) {
    cost_ = New_Cost;
    for (int row = 0; row < kPayoutRows - 1; ++row) {
        texts_[row] = shortestText(kMultipliers[row] * New_Cost);
    }
    // The last row pays the bet itself.
    texts_[kPayoutRows - 1] = shortestText(New_Cost);
}

// iIndex counts rows from 1; 0, or a row past the game's last, clears the highlight.
void PayoutAmounts::sWin(std::uint8_t iIndex) {
    highlighted_ = (iIndex != 0 && iIndex <= rowCount()) ? iIndex - 1 : -1;
}

double PayoutAmounts::sYourWin(std::uint8_t iWins) const {
    // The win is read back from the shown text, and at() throws for an index past the nine rows.
    if (game_->id == GameId::Table) return numberOr0(texts_.at(iWins));
    return iWins < rowCount() ? game_->rows[iWins].multiplier * cost_ : 0;
}

std::string PayoutAmounts::amountText(int row) const {
    if (game_->id == GameId::Table) return texts_.at(row);
    return row >= 0 && row < rowCount() ? shortestText(game_->rows[row].multiplier * cost_) : "";
}

PayoutRow PayoutAmounts::highlightedRow() const {
    return game_->id == GameId::Table && highlighted_ >= 0 ? rowAt(highlighted_) : PayoutRow::NoWin;
}
