// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <deque>
#include <vector>

#include "cards/HandEvaluator.h"
#include "cards/HoldAnalysis.h"

// A hand whose hold returned less, on average, than the best hold would have.
struct HoldMistake {
    Hand dealt{};
    int heldMask = 0;  // bit i: position i held
    int bestMask = 0;
    double lost = 0;  // expected coins given away at the bet of the hand
};

// The player's record of this run, kept in memory only: the bets, the holds against the best
// ones, the wins and the balance after each hand.
class PlayRecord {
public:
    static constexpr std::size_t kMistakesKept = 100;

    explicit PlayRecord(const Multipliers& multipliers = kMultipliers);

    // The bet is taken; the balance as it stood before.
    void handDealt(double bet, double balanceBefore);
    // The draw: the five dealt cards, the holds, the final five, the win the table paid and
    // the amount the double-up game returned (0 without a win), and the balance after it.
    void handDrawn(const Hand& dealt, int heldMask, const Hand& final, double win, double taken,
                   double balanceAfter);

    int handsPlayed() const { return handsPlayed_; }
    double coinsBet() const { return coinsBet_; }
    double coinsWon() const { return coinsWon_; }    // as the table paid them
    double coinsPaid() const { return coinsPaid_; }  // after the double-up game
    // Hands that ended in each payout row.
    const std::array<int, kPayoutRows>& wins() const { return wins_; }
    // Coins the holds were expected to return, as played and as the best holds would have.
    double expectedAsHeld() const { return expectedAsHeld_; }
    double expectedBest() const { return expectedBest_; }
    double givenAway() const { return expectedBest_ - expectedAsHeld_; }
    // The last hands not held the best way, the latest last.
    const std::deque<HoldMistake>& mistakes() const { return mistakes_; }
    int mistakeCount() const { return mistakeCount_; }
    // The balance before the first hand, then after each hand.
    const std::vector<double>& balances() const { return balances_; }

private:
    HoldAnalysis analysis_;
    int handsPlayed_ = 0;
    int mistakeCount_ = 0;
    double bet_ = 0;
    double coinsBet_ = 0, coinsWon_ = 0, coinsPaid_ = 0;
    double expectedAsHeld_ = 0, expectedBest_ = 0;
    std::array<int, kPayoutRows> wins_{};
    std::deque<HoldMistake> mistakes_;
    std::vector<double> balances_;
};
