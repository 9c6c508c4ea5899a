// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/Game.h"
#include "cards/Message.h"

// A game as it is kept between runs: which game it is, the balance and the bet as their texts,
// the deck order and the position of the next card. The hand on the table, the holds and the
// back design are not part of it.
// A value read from a file, in quotes, as a message shows it: cut after 24 characters, so a
// damaged file's long value cannot stretch the message box across the screen.
std::string quoted(std::string_view value);

// What a new game starts with, and the most a hand can take.
inline constexpr const char* kStartingBalance = "2000";
inline constexpr const char* kFirstBet = "1";
inline constexpr int kHighestBet = 100;

struct StoredGame {
    GameId game = GameId::Table;
    std::string balance = kStartingBalance;
    std::string bet = kFirstBet;
    int currentCard = 1;
    // Deck positions 1..52 (53 with the joker) at indices from 0, as read; none when the game
    // holds no deck and is to be shuffled.
    std::optional<std::vector<int>> deck;

    const Game& rules() const;
    // What makes it unfit for the table, or the empty text: a balance that is not a whole
    // number from 0 to 2^53, a bet that is a number but not a whole one, a position outside
    // 1..the deck's size + 1, a deck that is not each code of the game's deck once.
    Message problem() const;
};
