// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/PlayRecord.h"

PlayRecord::PlayRecord(const Multipliers& multipliers) : analysis_(multipliers) {}

void PlayRecord::handDealt(double bet, double balanceBefore) {
    if (balances_.empty()) balances_.push_back(balanceBefore);
    bet_ = bet;
    coinsBet_ += bet;
}

void PlayRecord::handDrawn(const Hand& dealt, int heldMask, const Hand& final, double win,
                           double taken, double balanceAfter) {
    ++handsPlayed_;
    const PayoutRow row = payoutRow(final);
    if (row != PayoutRow::NoWin) ++wins_[rowIndex(row)];
    coinsWon_ += win;
    coinsPaid_ += taken;
    balances_.push_back(balanceAfter);

    const auto holds = analysis_.allHolds(dealt);
    const HoldOutcome* best = &holds[0];
    for (const HoldOutcome& h : holds) {
        if (h.betterThan(*best)) best = &h;
    }
    const HoldOutcome& held = holds[heldMask & 31];
    expectedAsHeld_ += held.expected() * bet_;
    expectedBest_ += best->expected() * bet_;
    // Holds of equal return are equally good.
    if (best->paid * held.draws != held.paid * best->draws) {
        ++mistakeCount_;
        mistakes_.push_back(
            {dealt, heldMask & 31, best->mask, (best->expected() - held.expected()) * bet_});
        if (mistakes_.size() > kMistakesKept) mistakes_.pop_front();
    }
}
