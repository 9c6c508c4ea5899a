// SPDX-License-Identifier: GPL-3.0-or-later
#include "saves/StoredGame.h"

#include <algorithm>

#include "cards/Bound.h"
#include "cards/Games.h"
#include "cards/NumberText.h"

namespace {
constexpr std::string_view kLargestBalance = kLargestAmountText;

bool wholeCoins(const std::string& text) {
    const auto number = wholeNumber(text);
    if (!number || number->negative) return false;
    const std::size_t n = number->digits.size(), limit = kLargestBalance.size();
    return n < limit || (n == limit && number->digits <= kLargestBalance);
}
}  // namespace

std::string quoted(std::string_view value) {
    constexpr std::size_t kShown = 24;
    if (value.size() <= kShown) return "\"" + std::string(value) + "\"";
    return "\"" + std::string(value.substr(0, kShown)) + "...\"";
}

const Game& StoredGame::rules() const { return Games::get(game); }

Message StoredGame::problem() const {
    if (!wholeCoins(balance)) {
        return Message("the balance %1 is not a whole number of coins from 0 to %2",
                       {quoted(balance), std::string(kLargestBalance)});
    }
    // A bet that is no number at all becomes 1 at the table; one that is a number must be a
    // whole one, as every bet played is. It is judged as a save would read it back, a CR or LF
    // within it a blank: "\r.2" is no number, but saved it would come back as ".2".
    std::string betAsSaved = bet;
    std::replace_if(
        betAsSaved.begin(), betAsSaved.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    if (parseNumber(betAsSaved) && !wholeNumber(betAsSaved)) {
        return Message("the bet %1 is not a whole number of coins", {quoted(bet)});
    }
    const int size = rules().deckSize;
    if (currentCard < 1 || currentCard > size + 1) {
        return Message("the deck position %1 is outside 1 to %2",
                       {std::to_string(currentCard), std::to_string(size + 1)});
    }
    if (!deck) return {};
    if (int(deck->size()) != size) {
        return Message("the deck holds %1 cards, not %2",
                       {std::to_string(deck->size()), std::to_string(size)});
    }
    std::vector<bool> seen(size + 1);
    for (int p = 1; p <= size; ++p) {
        const int code = (*deck)[p - 1];
        if (code < 1 || code > size) {
            return Message("the card at deck position %1 is %2, not a card",
                           {std::to_string(p), std::to_string(code)});
        }
        if (seen[code]) {
            return Message("the card %1 is in the deck twice", {std::to_string(code)});
        }
        seen[code] = true;
    }
    return {};
}
