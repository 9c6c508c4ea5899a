// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <deque>
#include <vector>

#include "cards/HandEvaluator.h"
#include "cards/HoldAnalysis.h"

// What the player did when the trainer warned that the holds would give coins away.
enum class DrawWarning : std::uint8_t {
    None,          // no warning was given
    DrewAnyway,    // drew with the holds warned about
    ChangedHolds,  // went back to the hand to change the holds
    HeldTheBest,   // had the best holds set, and went back to the hand
};

// A hand whose hold returned less, on average, than the best hold would have, or a warning
// the trainer gave about one. A draw with the holds warned about is one entry, marked
// DrewAnyway; going back to the hand is an entry of its own, before the draw that follows.
struct HoldMistake {
    Hand dealt{};
    int heldMask = 0;  // bit i: position i held
    int bestMask = 0;
    double lost = 0;  // expected coins given away at the bet of the hand
    DrawWarning warning = DrawWarning::None;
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
    // The trainer warned before the draw of the dealt hand that these holds give coins away,
    // and the player chose. A draw anyway marks the draw that follows; a way back to the hand
    // is logged now.
    void drawWarned(const Hand& dealt, int heldMask, DrawWarning choice);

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
    // The last hands not held the best way and the trainer's warnings, the latest last.
    const std::deque<HoldMistake>& mistakes() const;
    // Hands drawn not held the best way (warnings that led back to the hand not counted).
    int mistakeCount() const;
    // The balance before the first hand, then after each hand.
    const std::vector<double>& balances() const { return balances_; }

private:
    struct Held {
        Hand dealt;
        int mask;
        double bet;
        DrawWarning warning;
        bool drawn;  // a draw, else a warning that led back to the hand
    };
    // Weighs the holds not weighed yet.
    void settle() const;

    Multipliers multipliers_;
    int handsPlayed_ = 0;
    double bet_ = 0;
    DrawWarning nextDraw_ = DrawWarning::None;  // how the warning before the next draw ended
    double coinsBet_ = 0, coinsWon_ = 0, coinsPaid_ = 0;
    std::array<int, kPayoutRows> wins_{};
    std::vector<double> balances_;

    mutable std::vector<Held> unweighed_;
    mutable int mistakeCount_ = 0;
    mutable double expectedAsHeld_ = 0, expectedBest_ = 0;
    mutable std::deque<HoldMistake> mistakes_;
};
