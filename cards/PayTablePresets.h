// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "cards/Game.h"

// A pay table machines commonly offer for a game, besides its full-pay one: multipliers per coin
// of a five-coin bet, one for each row of the game from the top.
struct PayTablePreset {
    std::string_view name;
    std::array<int, kMaxRows> multipliers;  // 0 past the game's rows

    std::span<const int> of(const Game& game) const {
        return std::span<const int>(multipliers).first(game.rowCount());
    }
};

// The game's other common tables, best paying first; none for the table's own game, whose
// page offers the published tables of Jacks or Better.
std::span<const PayTablePreset> payTablePresets(const Game& game);
