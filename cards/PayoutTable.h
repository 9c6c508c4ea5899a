// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

struct Game;

// The payout rows from the best down, as the table lists them, and the result of a hand that
// wins nothing.
enum class PayoutRow : std::uint8_t {
    RoyalFlash,
    StreetFlash,
    FourOfAKind,
    FullHouse,
    Flash,
    Street,
    ThreeOfAKind,
    DoublePair,
    TwoOfAKind,  // a pair of Jacks or better
    NoWin
};
inline constexpr int kPayoutRows = 9;
// The row's place in the table, 0..8.
constexpr int rowIndex(PayoutRow row) { return static_cast<int>(row); }
constexpr PayoutRow rowAt(int index) { return static_cast<PayoutRow>(index); }
inline constexpr std::array<int, kPayoutRows> kMultipliers{1000, 500, 100, 35, 8, 5, 3, 2, 1};
inline constexpr std::array<std::string_view, kPayoutRows> kRowNames{
    "Royal flash", "Street flash",    "Four of a kind", "Full house",   "Flash",
    "Street",      "Three of a kind", "Double pair",    "Two of a kind"};

// The payout table as the hand evaluator and the play of a hand see it. The amount paid is
// always the amount the table shows.
class PayoutTable {
public:
    virtual ~PayoutTable() = default;
    // Shows the amounts for a bet of New_Cost.
    virtual void Cost(double New_Cost) = 0;
    // Highlights row iIndex - 1; 0 (or anything past the last row) clears the highlight.
    virtual void sWin(std::uint8_t iIndex) = 0;
    // The amount row iWins shows: in the table's own game read back from its text.
    virtual double sYourWin(std::uint8_t iWins) const = 0;
    // Shows the rows of another game, with no highlight; its amounts follow at the next Cost.
    virtual void setGame(const Game& game) = 0;
};
