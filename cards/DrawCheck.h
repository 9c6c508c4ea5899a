// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <future>
#include <optional>
#include <span>
#include <vector>

#include "cards/HoldAnalysis.h"

// A draw the trainer warns about: the holds return less, on average, than the best ones.
// The returns are in coins for the bet of the hand.
struct CostlyDraw {
    Hand dealt{};
    int heldMask = 0;  // bit i: position i held
    int bestMask = 0;
    double bet = 0;
    double heldReturn = 0;
    double bestReturn = 0;

    double cost() const { return bestReturn - heldReturn; }
};

// The trainer's check before a draw: the holds against the best ones of the dealt hand. A
// check takes microseconds once the tables of final hands of its game are built; building them
// takes a good part of a second, so they can be built ahead, in the background.
class DrawCheck {
public:
    // The table's own game.
    explicit DrawCheck(const Multipliers& multipliers = kMultipliers);
    // Any game, its multipliers in the order of its rows.
    DrawCheck(const Game& game, std::span<const int> multipliers);
    DrawCheck(const DrawCheck&) = delete;
    DrawCheck& operator=(const DrawCheck&) = delete;

    const Game& game() const { return game_; }
    // Starts building the tables on a thread of their own, unless that has begun already or
    // they are built. A check before they are done waits for the rest.
    void prepare();
    // Whether a check answers at once: the tables are built.
    bool ready() const;
    // Nothing when the holds return as much as the best ones.
    std::optional<CostlyDraw> costly(const Hand& dealt, int heldMask, double bet) const;

private:
    const Game& game_;
    std::vector<int> multipliers_;
    // A future of std::async waits as it goes, so the thread never outlives the check.
    std::future<void> tables_;
};
