// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/CardCode.h"

#include <array>
#include <string>

namespace {
// Rank words are indexed by rank minus 1, and suit words by suitOf, in the order of the suit
// blocks.
constexpr std::array<std::string_view, kRanksPerSuit> kRankWords{
    "Двойка",  "Тройка",  "Четвёрка", "Пятёрка", "Шестёрка", "Семёрка", "Восьмёрка",
    "Девятка", "Десятка", "Валет",    "Дама",    "Король",   "Туз"};
constexpr std::array<std::string_view, 4> kSuitWords{"червей", "бубей", "треф", "пик"};
constexpr std::array<std::string_view, kRanksPerSuit> kEnglishRanks{
    "Two",  "Three", "Four", "Five",  "Six",  "Seven", "Eight",
    "Nine", "Ten",   "Jack", "Queen", "King", "Ace"};
constexpr std::array<std::string_view, 4> kEnglishSuits{"hearts", "diamonds", "clubs", "spades"};

using Names = std::array<std::string, kCardCount>;

// Names all 52 codes as rank word, separator and suit word. Code 14 has rankOf 1 and suitOf 1, so
// with " of " it becomes "Two of diamonds".
Names buildNames(const std::array<std::string_view, kRanksPerSuit>& ranks,
                 const std::array<std::string_view, 4>& suits, std::string_view between) {
    Names names;
    for (int code = 1; code <= kCardCount; ++code) {
        names[code - 1] = std::string(ranks[rankOf(code) - 1]) + std::string(between) +
                          std::string(suits[suitOf(code)]);
    }
    return names;
}

std::string_view lookUp(const Names& names, int code, std::string_view joker) {
    // The joker is checked first, as 53 fails isCardCode. The views returned point into the static
    // name arrays, so they stay valid for the whole run.
    if (code == kJoker) return joker;
    return isCardCode(code) ? std::string_view(names[code - 1]) : std::string_view();
}
}  // namespace

std::string_view cardName(int code) {
    // The names are built once, on the first call.
    static const Names names = buildNames(kRankWords, kSuitWords, " ");
    return lookUp(names, code, "Джокер");
}

std::string_view cardEnglishName(int code) {
    static const Names names = buildNames(kEnglishRanks, kEnglishSuits, " of ");
    return lookUp(names, code, "Joker");
}

std::string cardAccessibleName(int code, bool held, bool wild) {
    const std::string_view english = cardEnglishName(code);
    // An empty English name (no card code) reads as face down. ", wild" is added only to a card
    // that is face up; ", held" is added in either case.
    std::string name = english.empty() ? std::string("Face down card") : std::string(english);
    if (wild && !english.empty()) name += ", wild";
    if (held) name += ", held";
    return name;
}
