// SPDX-License-Identifier: GPL-3.0-or-later
// Cards in tables of cases written as people write them ("Jh Jd 2h 3d 4c", the joker "Jk"),
// read into codes. A text that is no cards ends the test with what is wrong with it.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cards/CardCode.h"
#include "cards/CardNotation.h"
#include "cards/HandEvaluator.h"

inline std::vector<CardCode> cards(std::string_view text) {
    CardsRead read = readCards(text, kJoker);
    if (!read.ok()) throw std::invalid_argument(std::string(text) + ": " + read.error);
    return std::move(read.cards);
}

// Five cards.
inline Hand hand(std::string_view text) {
    const std::vector<CardCode> read = cards(text);
    if (read.size() != 5) throw std::invalid_argument(std::string(text) + ": not five cards");
    Hand h{};
    std::copy(read.begin(), read.end(), h.begin());
    return h;
}
