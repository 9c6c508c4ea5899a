// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/Games.h"

#include <array>

#include "cards/GameEvaluators.h"
#include "cards/PayoutTable.h"

namespace {
// The table's own rows come from PayoutTable's kRowNames and kMultipliers, one per payout row,
// with no short names.
constexpr auto kTableRows = [] {
    std::array<GameRow, kPayoutRows> rows{};
    for (int r = 0; r < kPayoutRows; ++r) rows[r] = {kRowNames[r], kMultipliers[r]};
    return rows;
}();

// Each array is in its evaluator's order. The index a row sits at is what jacksOrBetterRow returns
// for it, and the count, 9, is the evaluator's no-win value.
constexpr GameRow kJacksRows[] = {
    {"Royal flush", 800},   {"Straight flush", 50}, {"Four of a kind", 25},
    {"Full house", 9},      {"Flush", 6},           {"Straight", 4},
    {"Three of a kind", 3}, {"Two pair", 2},        {"Jacks or better", 1}};

// Eleven rows, matching bonusPokerRow's returns of 0 to 10, with four of a kind split three ways
// by rank. 11 means no win.
constexpr GameRow kBonusRows[] = {
    {"Royal flush", 800},   {"Straight flush", 50}, {"Four aces", 80},     {"Four 2s-4s", 40},
    {"Four 5s-Ks", 25},     {"Full house", 8},      {"Flush", 5},          {"Straight", 4},
    {"Three of a kind", 3}, {"Two pair", 2},        {"Jacks or better", 1}};

// The third field is the short name that tableName() shows where the full name is too long for its
// row.
constexpr GameRow kDoubleDoubleBonusRows[] = {
    {"Royal flush", 800},
    {"Straight flush", 50},
    {"Four aces with a 2, 3 or 4", 400, "Four aces + 2-4"},
    {"Four 2s-4s with an A, 2, 3 or 4", 160, "Four 2-4s + A-4"},
    {"Four aces", 160},
    {"Four 2s-4s", 80},
    {"Four 5s-Ks", 50},
    {"Full house", 9},
    {"Flush", 6},
    {"Straight", 4},
    {"Three of a kind", 3},
    {"Two pair", 1},
    {"Jacks or better", 1}};

constexpr GameRow kDeucesWildRows[] = {{"Natural royal flush", 800, "Natural royal"},
                                       {"Four deuces", 200},
                                       {"Wild royal flush", 25},
                                       {"Five of a kind", 15},
                                       {"Straight flush", 9},
                                       {"Four of a kind", 5},
                                       {"Full house", 3},
                                       {"Flush", 2},
                                       {"Straight", 2},
                                       {"Three of a kind", 1}};

// Joker Poker is given a 53-card deck in kGames below, the joker being the extra card.
constexpr GameRow kJokerRows[] = {{"Natural royal flush", 800, "Natural royal"},
                                  {"Five of a kind", 200},
                                  {"Wild royal flush", 100},
                                  {"Straight flush", 50},
                                  {"Four of a kind", 20},
                                  {"Full house", 7},
                                  {"Flush", 5},
                                  {"Straight", 3},
                                  {"Three of a kind", 2},
                                  {"Two pair", 1},
                                  {"Kings or better", 1}};

// In the order of GameId. The big wins: from four of a kind up without wild cards (about one
// hand in 420 or rarer); in Deuces Wild from five of a kind up, in Joker Poker from a straight
// flush up, where four of a kind comes one hand in 120.
const std::array<Game, kGameCount> kGames{{
    {GameId::Table, "table", "The table's own game", 52, WildCards::None, false, kTableRows,
     "a pair of Jacks or better", tableGameRow, 3},
    {GameId::Jacks, "jacks", "Jacks or Better 9/6", 52, WildCards::None, true, kJacksRows,
     "a pair of Jacks or better", jacksOrBetterRow, 3},
    {GameId::Bonus, "bonus", "Bonus Poker 8/5", 52, WildCards::None, true, kBonusRows,
     "a pair of Jacks or better", bonusPokerRow, 5},
    {GameId::DoubleDoubleBonus, "double-double-bonus", "Double Double Bonus 9/6", 52,
     WildCards::None, true, kDoubleDoubleBonusRows, "a pair of Jacks or better",
     doubleDoubleBonusRow, 7},
    {GameId::DeucesWild, "deuces-wild", "Deuces Wild", 52, WildCards::Deuces, true, kDeucesWildRows,
     "three of a kind", deucesWildRow, 4},
    {GameId::Joker, "joker", "Joker Poker (Kings or better)", 53, WildCards::Joker, true,
     kJokerRows, "a pair of Kings or better", jokerPokerRow, 4},
}};
// RowCounts is sized by kMaxRows, so the longest pay table must match it exactly.
static_assert(std::size(kDoubleDoubleBonusRows) == kMaxRows);
}  // namespace

// kGames follows GameId's order. Its last field is bigWinRows: rows 0 to 2 for the table's own
// game and for Jacks, 5 and 7 rows (down to Four 5s-Ks) in the two Bonus games, and four rows in
// Deuces Wild and in Joker Poker.
std::span<const Game> Games::all() { return kGames; }

// Indexing by the enum's value works only because kGames follows GameId's order.
const Game& Games::get(GameId id) { return kGames[static_cast<int>(id)]; }

// A linear match on key over the six games. An unknown key gives nullptr.
const Game* Games::find(std::string_view key) {
    for (const Game& game : kGames) {
        if (game.key == key) return &game;
    }
    return nullptr;
}
