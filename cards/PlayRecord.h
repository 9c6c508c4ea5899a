// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <deque>
#include <vector>

#include "cards/BalanceTrail.h"
#include "cards/Game.h"
#include "cards/HandEvaluator.h"
#include "cards/HandRecorder.h"
#include "cards/HoldAnalysis.h"

// A hand whose hold returned less, on average, than the best hold would have, or a warning
// the trainer gave about one. A draw with the holds warned about is one entry, marked
// DrewAnyway; going back to the hand is an entry of its own, before the draw that follows.
struct HoldMistake {
    Hand dealt{};
    int heldMask = 0;  // bit i: position i held
    int bestMask = 0;
    double lost = 0;  // expected coins given away at the bet of the hand
    DrawWarning warning = DrawWarning::None;
    bool operator==(const HoldMistake&) const = default;
};

// A hold written down and not weighed yet: a draw, or a warning that led back to the hand.
struct UnweighedHold {
    Hand dealt{};
    int heldMask = 0;
    double bet = 0;
    DrawWarning warning = DrawWarning::None;
    bool drawn = true;
    bool operator==(const UnweighedHold&) const = default;
};

// All a record holds, as a file keeps it.
// Counts and sums stop at the largest number the game keeps (cards/Bound.h): a record that
// reaches it takes no more hands, so every file it writes reads back.
struct RecordContents {
    std::int64_t handsPlayed = 0;
    double bet = 0;                            // of the hand in play
    DrawWarning nextDraw = DrawWarning::None;  // how the warning before its draw ended
    double coinsBet = 0, coinsWon = 0, coinsPaid = 0;
    std::array<std::int64_t, kMaxRows> wins{};  // by the game's rows; 0 past them
    BalanceTrail balances;
    // The holds weighed so far, and those not yet.
    std::int64_t mistakeCount = 0;
    double expectedAsHeld = 0, expectedBest = 0;
    std::deque<HoldMistake> mistakes;
    std::vector<UnweighedHold> unweighed;
    bool operator==(const RecordContents&) const = default;
};

// The player's record of one game: the bets, the holds against the best ones under the game's
// usual pay table, the wins by its rows and the balance after each hand. The holds are weighed
// when first asked about, so a draw never waits for the tables of final hands; past
// kUnweighedKept holds they are weighed at once, so that a record nobody looks at still stays
// small.
class PlayRecord : public HandRecorder {
public:
    static constexpr std::size_t kMistakesKept = 100;
    static constexpr std::size_t kUnweighedKept = 1000;

    // The table's own game, when no game is named.
    PlayRecord();
    explicit PlayRecord(const Game& game);
    // A record as a file kept it; the contents must be sound (see RecordFile).
    explicit PlayRecord(RecordContents contents);
    PlayRecord(RecordContents contents, const Game& game);

    void handDealt(double bet, double balanceBefore) override;
    void handDrawn(const Hand& dealt, int heldMask, const Hand& final, double win, double taken,
                   double balanceAfter) override;
    // A draw anyway marks the draw that follows; a way back to the hand is logged now.
    void drawWarned(const Hand& dealt, int heldMask, DrawWarning choice) override;
    // Forgets every hand played. A hand in play is still recorded at its bet when drawn.
    void clear();
    // Whether the record has reached the largest count it keeps and takes no more hands.
    bool full() const;

    std::int64_t handsPlayed() const { return c_.handsPlayed; }
    double coinsBet() const { return c_.coinsBet; }
    double coinsWon() const { return c_.coinsWon; }    // as the table paid them
    double coinsPaid() const { return c_.coinsPaid; }  // after the double-up game
    // Hands that ended in each row of the game's table.
    const std::array<std::int64_t, kMaxRows>& wins() const { return c_.wins; }
    // Coins the holds were expected to return, as played and as the best holds would have.
    double expectedAsHeld() const;
    double expectedBest() const;
    double givenAway() const { return expectedBest() - expectedAsHeld(); }
    // The last hands not held the best way and the trainer's warnings, the latest last.
    const std::deque<HoldMistake>& mistakes() const;
    // Hands drawn not held the best way (warnings that led back to the hand not counted).
    std::int64_t mistakeCount() const;
    // The balance before the first hand, then after each hand, thinned once it is long.
    const BalanceTrail& balanceTrail() const { return c_.balances; }
    // The balances of the trail's points: every one, until the trail thins.
    std::vector<double> balances() const;

    // As it stands, weighed or not.
    const RecordContents& contents() const { return c_; }
    const Game& game() const { return *game_; }
    // The game's usual pay table, which the holds are weighed with.
    std::vector<int> multipliers() const { return game_->fullPay(); }
    bool operator==(const PlayRecord& other) const {
        return game_ == other.game_ && c_ == other.c_;
    }

private:
    // Weighs the holds not weighed yet.
    void settle() const;

    const Game* game_;
    // Mutable for the weighing on first read; nothing else changes in a const call.
    mutable RecordContents c_;
};
