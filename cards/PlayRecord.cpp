// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/PlayRecord.h"

#include <utility>

PlayRecord::PlayRecord(const Multipliers& multipliers) : multipliers_(multipliers) {}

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
    unweighed_.push_back(
        {dealt, heldMask & 31, bet_, std::exchange(nextDraw_, DrawWarning::None), true});
}

void PlayRecord::drawWarned(const Hand& dealt, int heldMask, DrawWarning choice) {
    if (choice == DrawWarning::DrewAnyway) {
        nextDraw_ = choice;
    } else if (choice != DrawWarning::None) {
        unweighed_.push_back({dealt, heldMask & 31, bet_, choice, false});
    }
}

void PlayRecord::settle() const {
    if (unweighed_.empty()) return;
    const HoldAnalysis analysis(multipliers_);
    for (const Held& hand : unweighed_) {
        const auto holds = analysis.allHolds(hand.dealt);
        const HoldOutcome* best = &holds[0];
        for (const HoldOutcome& h : holds) {
            if (h.betterThan(*best)) best = &h;
        }
        const HoldOutcome& held = holds[hand.mask];
        if (hand.drawn) {
            expectedAsHeld_ += held.expected() * hand.bet;
            expectedBest_ += best->expected() * hand.bet;
        }
        // Holds of equal return are equally good.
        if (best->paid * held.draws != held.paid * best->draws) {
            if (hand.drawn) ++mistakeCount_;
            mistakes_.push_back({hand.dealt, hand.mask, best->mask,
                                 (best->expected() - held.expected()) * hand.bet, hand.warning});
            if (mistakes_.size() > kMistakesKept) mistakes_.pop_front();
        }
    }
    unweighed_.clear();
}

double PlayRecord::expectedAsHeld() const {
    settle();
    return expectedAsHeld_;
}

double PlayRecord::expectedBest() const {
    settle();
    return expectedBest_;
}

const std::deque<HoldMistake>& PlayRecord::mistakes() const {
    settle();
    return mistakes_;
}

int PlayRecord::mistakeCount() const {
    settle();
    return mistakeCount_;
}
