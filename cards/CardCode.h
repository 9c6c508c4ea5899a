// SPDX-License-Identifier: GPL-3.0-or-later
// A card is one byte, 1..52: four suit blocks of 13 (hearts, diamonds, clubs, spades),
// Two up to Ace inside a block. code = 13 * block + rank.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

using CardCode = std::uint8_t;

inline constexpr int kCardCount = 52;
inline constexpr int kRanksPerSuit = 13;
// The 53rd card of the games played with a joker; it has no suit and no rank.
inline constexpr CardCode kJoker = 53;

// 0 hearts, 1 diamonds, 2 clubs, 3 spades.
constexpr int suitOf(CardCode code) { return (code - 1) / kRanksPerSuit; }
// 1 Two .. 13 Ace.
constexpr int rankOf(CardCode code) { return (code - 1) % kRanksPerSuit + 1; }
constexpr bool isCardCode(int value) { return value >= 1 && value <= kCardCount; }

// The Russian name the picture of a card carries ("Двойка червей" for code 1, "Джокер" for the
// joker), UTF-8. Empty for a value that is not a card code.
std::string_view cardName(int code);
// The card's English name, as the player hears it from a screen reader ("Two of hearts" for
// code 1, "Joker"). Empty for a value that is not a card code.
std::string_view cardEnglishName(int code);
// A card as a screen reader names it: its English name face up ("Queen of hearts"), "Face down
// card" for a value that is no card; then ", wild" for a wild card of the game, and ", held"
// when the card is held.
std::string cardAccessibleName(int code, bool held = false, bool wild = false);
