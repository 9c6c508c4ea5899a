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
// ones, the wins and the balance after each hand. The holds are weighed when first asked
// about, so a draw never waits for the tables of final hands.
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
    double expectedAsHeld() const;
    double expectedBest() const;
    double givenAway() const { return expectedBest() - expectedAsHeld(); }
    // The last hands not held the best way, the latest last.
    const std::deque<HoldMistake>& mistakes() const;
    int mistakeCount() const;
    // The balance before the first hand, then after each hand.
    const std::vector<double>& balances() const { return balances_; }

private:
    struct Held {
        Hand dealt;
        int mask;
        double bet;
    };
    // Weighs the holds not weighed yet.
    void settle() const;

    Multipliers multipliers_;
    int handsPlayed_ = 0;
    double bet_ = 0;
    double coinsBet_ = 0, coinsWon_ = 0, coinsPaid_ = 0;
    std::array<int, kPayoutRows> wins_{};
    std::vector<double> balances_;

    mutable std::vector<Held> unweighed_;
    mutable int mistakeCount_ = 0;
    mutable double expectedAsHeld_ = 0, expectedBest_ = 0;
    mutable std::deque<HoldMistake> mistakes_;
};
