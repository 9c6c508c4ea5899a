// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/CardCode.h"

#include <array>
#include <string>

namespace {
constexpr std::array<std::string_view, kRanksPerSuit> kRankWords{
    "Двойка",  "Тройка",  "Четвёрка", "Пятёрка", "Шестёрка", "Семёрка", "Восьмёрка",
    "Девятка", "Десятка", "Валет",    "Дама",    "Король",   "Туз"};
constexpr std::array<std::string_view, 4> kSuitWords{"червей", "бубей", "треф", "пик"};

std::array<std::string, kCardCount> buildNames() {
    std::array<std::string, kCardCount> names;
    for (int code = 1; code <= kCardCount; ++code) {
        names[code - 1] =
            std::string(kRankWords[rankOf(code) - 1]) + " " + std::string(kSuitWords[suitOf(code)]);
    }
    return names;
}
}  // namespace

std::string_view cardName(int code) {
    static const std::array<std::string, kCardCount> names = buildNames();
    return isCardCode(code) ? std::string_view(names[code - 1]) : std::string_view();
}
