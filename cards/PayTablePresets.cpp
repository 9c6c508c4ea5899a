// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/PayTablePresets.h"

namespace {
// Named as players name them: by the full house and the flush, and in Deuces Wild by the rows
// from five of a kind down to the flush, in Joker Poker from four of a kind down to the flush.
constexpr PayTablePreset kJacks[] = {
    {"9/5 Jacks or Better", {800, 50, 25, 9, 5, 4, 3, 2, 1}},
    {"8/6 Jacks or Better", {800, 50, 25, 8, 6, 4, 3, 2, 1}},
    {"8/5 Jacks or Better", {800, 50, 25, 8, 5, 4, 3, 2, 1}},
    {"7/5 Jacks or Better", {800, 50, 25, 7, 5, 4, 3, 2, 1}},
    {"6/5 Jacks or Better", {800, 50, 25, 6, 5, 4, 3, 2, 1}},
};
constexpr PayTablePreset kBonus[] = {
    {"7/5 Bonus Poker", {800, 50, 80, 40, 25, 7, 5, 4, 3, 2, 1}},
    {"6/5 Bonus Poker", {800, 50, 80, 40, 25, 6, 5, 4, 3, 2, 1}},
    {"6/4 Bonus Poker", {800, 50, 80, 40, 25, 6, 4, 4, 3, 2, 1}},
};
constexpr PayTablePreset kDoubleDoubleBonus[] = {
    {"9/5 Double Double Bonus", {800, 50, 400, 160, 160, 80, 50, 9, 5, 4, 3, 1, 1}},
    {"8/5 Double Double Bonus", {800, 50, 400, 160, 160, 80, 50, 8, 5, 4, 3, 1, 1}},
    {"7/5 Double Double Bonus", {800, 50, 400, 160, 160, 80, 50, 7, 5, 4, 3, 1, 1}},
    {"6/5 Double Double Bonus", {800, 50, 400, 160, 160, 80, 50, 6, 5, 4, 3, 1, 1}},
};
constexpr PayTablePreset kDeucesWild[] = {
    {"16/10/4/4/3 Deuces Wild", {800, 200, 25, 16, 10, 4, 4, 3, 2, 1}},
    {"15/9/4/4/3 Deuces Wild", {800, 200, 25, 15, 9, 4, 4, 3, 2, 1}},
    {"15/9/4/3/2 Deuces Wild", {800, 200, 25, 15, 9, 4, 3, 2, 2, 1}},
};
constexpr PayTablePreset kJokerPoker[] = {
    {"18/7/5 Joker Poker", {800, 200, 100, 50, 18, 7, 5, 3, 2, 1, 1}},
    {"17/7/5 Joker Poker", {800, 200, 100, 50, 17, 7, 5, 3, 2, 1, 1}},
    {"15/7/5 Joker Poker", {800, 200, 100, 50, 15, 7, 5, 3, 2, 1, 1}},
};
}  // namespace

std::span<const PayTablePreset> payTablePresets(const Game& game) {
    switch (game.id) {
        case GameId::Jacks:
            return kJacks;
        case GameId::Bonus:
            return kBonus;
        case GameId::DoubleDoubleBonus:
            return kDoubleDoubleBonus;
        case GameId::DeucesWild:
            return kDeucesWild;
        case GameId::Joker:
            return kJokerPoker;
        case GameId::Table:
            break;
    }
    return {};
}
