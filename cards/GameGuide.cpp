// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/GameGuide.h"

#include <array>
#include <span>

#include "cards/CardNotation.h"

namespace {
// Each game's hands from its top row down, as people write cards; the table's own game has
// none here.
constexpr std::array<std::string_view, 9> kJacks{
    "Th Jh Qh Kh Ah", "8c 9c Tc Jc Qc", "Th Tc Td Ts 4h", "Kh Kc 8d 8c 8h", "3d 5d 8d Jd Kd",
    "4h 5d 6c 7s 8h", "8h 8d 8c Kc 4d", "Qh 6c Qs 6d 2s", "Jh Jd 2h 3d 4c"};
// Each array has one hand per row of its game, at that row's own index. This one has eleven
// because Bonus Poker has eleven rows.
constexpr std::array<std::string_view, 11> kBonus{
    "Th Jh Qh Kh Ah", "8c 9c Tc Jc Qc", "Ah Ad Ac As 9h", "3h 3d 3c 3s Kd",
    "Th Tc Td Ts 4h", "Kh Kc 8d 8c 8h", "3d 5d 8d Jd Kd", "4h 5d 6c 7s 8h",
    "8h 8d 8c Kc 4d", "Qh 6c Qs 6d 2s", "Jh Jd 2h 3d 4c"};
// Thirteen hands, kMaxRows. Rows 2 and 4 are both four Aces and differ only in the fifth card, a
// Three or a Nine, as the evaluator tells them apart by the kicker.
constexpr std::array<std::string_view, 13> kDoubleDoubleBonus{
    "Th Jh Qh Kh Ah", "8c 9c Tc Jc Qc", "Ah Ad Ac As 3d", "4h 4d 4c 4s Ac", "Ah Ad Ac As 9h",
    "3h 3d 3c 3s Kd", "Th Tc Td Ts 6h", "Kh Kc 8d 8c 8h", "3d 5d 8d Jd Kd", "4h 5d 6c 7s 8h",
    "8h 8d 8c Kc 4d", "Qh 6c Qs 6d 9s", "Jh Jd 2h 3d 4c"};
// The Twos are wild here, so a hand such as "Ts Js 2d Ks As" makes a wild royal flush.
constexpr std::array<std::string_view, 10> kDeucesWild{
    "Th Jh Qh Kh Ah", "2h 2d 2c 2s 9h", "Ts Js 2d Ks As", "7h 7d 7c 2s 2h", "5c 6c 2h 8c 9c",
    "Jh Jd Jc 2s 5h", "Kh Kc 8d 8c 2h", "3d 5d 8d Jd Kd", "4h 5d 6c 2s 8h", "8h 8d 2c Kc 4d"};
// The hands with "Jk" hold the joker. fromTop reads them with this game's deck size of 53.
constexpr std::array<std::string_view, 11> kJokerPoker{
    "Th Jh Qh Kh Ah", "9h 9d 9c 9s Jk", "Ts Js Jk Ks As", "5c 6c Jk 8c 9c",
    "Th Tc Td Jk 4h", "Kh Kc 8d 8c Jk", "3d 5d 8d Jd Kd", "4h 5d 6c 7s 8h",
    "8h 8d Jk 5c 3d", "Qh 6c Qs 6d 2s", "Kh Kd 7h 3d 4c"};

std::vector<RowExample> fromTop(const Game& game, std::span<const std::string_view> hands) {
    std::vector<RowExample> examples;
    // Walks from the last row back to row 0, so the examples come out lowest row first, as
    // rowExamples promises.
    for (int row = int(hands.size()) - 1; row >= 0; --row) {
        RowExample example{row, {}};
        const CardsRead read = readCards(hands[row], game.deckSize);
        // At most five cards are copied. If fewer are read, the rest of the Hand keeps its
        // value-initialised cards.
        for (int i = 0; i < 5 && i < int(read.cards.size()); ++i) example.cards[i] = read.cards[i];
        examples.push_back(example);
    }
    return examples;
}
}  // namespace

std::vector<RowExample> rowExamples(const Game& game) {
    // The table's own game gets an empty list.
    switch (game.id) {
        case GameId::Jacks:
            return fromTop(game, kJacks);
        case GameId::Bonus:
            return fromTop(game, kBonus);
        case GameId::DoubleDoubleBonus:
            return fromTop(game, kDoubleDoubleBonus);
        case GameId::DeucesWild:
            return fromTop(game, kDeucesWild);
        case GameId::Joker:
            return fromTop(game, kJokerPoker);
        case GameId::Table:
            break;
    }
    return {};
}

// The returned views point at string literals, which last for the whole program.
std::string_view gameRules(const Game& game) {
    switch (game.id) {
        case GameId::Table:
            return "A pair of Jacks or better pays. The Ace is high only: A-2-3-4-5 is no "
                   "straight.";
        case GameId::Jacks:
            return "A pair of Jacks or better pays. A-2-3-4-5 is a straight.";
        case GameId::Bonus:
            return "As Jacks or Better, but four of a kind pays more for Aces, and for Twos to "
                   "Fours.";
        case GameId::DoubleDoubleBonus:
            return "Four Aces, and four Twos to Fours, pay more, and more again with an Ace, Two, "
                   "Three or Four as the fifth card. Two pair pays only the bet back.";
        case GameId::DeucesWild:
            return "The four Twos are wild: each stands for whatever card makes the best hand. "
                   "Three of a kind is the least hand that pays.";
        case GameId::Joker:
            return "53 cards: the joker is wild and stands for whatever card makes the best "
                   "hand. A pair of Kings or better pays.";
    }
    return {};
}

std::string_view doubleUpRule() {
    return "Double-up: the hidden card comes from a plain deck of 52 cards in every game, so the "
           "joker never comes up there and a Two is a Two.";
}
