// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string_view>

#include "cards/Game.h"

// The games, in the order a list shows them: the table's own first.
class Games {
public:
    static std::span<const Game> all();
    static const Game& get(GameId id);
    // The game of that key ("jacks", "deuces-wild" ...), or none.
    static const Game* find(std::string_view key);
    // The table's own game.
    static const Game& table() { return get(GameId::Table); }
};
