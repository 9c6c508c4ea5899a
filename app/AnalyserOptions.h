// SPDX-License-Identifier: GPL-3.0-or-later
// What the pay-table analyser is asked for on its command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cards/Game.h"

struct AnalyserOptions {
    const Game* game = nullptr;
    bool aceLow = false;           // the table's own game with A-2-3-4-5 as a straight
    std::vector<int> multipliers;  // one per row of the game, from the top
    std::optional<Hand> hand;      // the holds of this deal rather than the whole table
    bool help = false;
};

// The options, or what is wrong with them: one line naming the mistake.
struct AnalyserArguments {
    AnalyserOptions options;
    std::string error;
};

AnalyserArguments readAnalyserArguments(const std::vector<std::string>& arguments);
