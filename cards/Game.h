// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "cards/HandEvaluator.h"

// The games the core knows: the table's own, and five that machines usually offer beside it.
enum class GameId : std::uint8_t { Table, Jacks, Bonus, DoubleDoubleBonus, DeucesWild, Joker };
inline constexpr int kGameCount = 6;

// The most rows a game's pay table has (Double Double Bonus).
inline constexpr int kMaxRows = 13;

enum class WildCards : std::uint8_t { None, Deuces, Joker };

struct GameRow {
    std::string_view name;
    int multiplier = 0;  // per coin bet, on the game's usual full-pay table
    // What the payout table on the card table shows where the name is too long for its row.
    std::string_view shortName = {};

    std::string_view tableName() const { return shortName.empty() ? name : shortName; }
};

// A game is data and an evaluator. The evaluator scores a final hand from its five cards alone,
// in any order: the row it reaches, 0 for the top row, or rowCount() when it wins nothing.
// Wild cards stand for whatever reaches the highest row; with multipliers that fall down the
// rows, as every published table's do, that is what pays most.
struct Game {
    GameId id;
    std::string_view key;   // "deuces-wild": how the analyser and the settings name it
    std::string_view name;  // "Deuces Wild"
    int deckSize = 52;      // 52, or 53 with the joker (card code 53)
    WildCards wild = WildCards::None;
    bool aceLowStraight = true;     // A-2-3-4-5 is a straight
    std::span<const GameRow> rows;  // from the top
    std::string_view lowestPaying;  // the least hand that pays, as a player reads it
    int (*evaluate)(const Hand&) = nullptr;
    // The top rows whose wins sound big: the hands about as rare as four of a kind without
    // wild cards, or rarer.
    int bigWinRows = 0;

    int rowCount() const { return int(rows.size()); }
    int rowOf(const Hand& hand) const { return evaluate(hand); }
    bool isWild(CardCode code) const;
    // A wild card that looks like any other, so the table marks it and a screen reader says
    // it: the Twos of Deuces Wild. The joker's own face says what it is.
    bool marksWild(CardCode code) const { return code != kJoker && isWild(code); }
    bool bigWin(int row) const { return row < bigWinRows; }
    // The usual multipliers, in row order.
    std::vector<int> fullPay() const;
};
