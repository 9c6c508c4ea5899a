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

std::string StoredGame::problem() const {
    if (!wholeCoins(balance)) {
        return "the balance " + quoted(balance) + " is not a whole number of coins from 0 to " +
               std::string(kLargestBalance);
    }
    // A bet that is no number at all becomes 1 at the table; one that is a number must be a
    // whole one, as every bet played is. It is judged as a save would read it back, a CR or LF
    // within it a blank: "\r.2" is no number, but saved it would come back as ".2".
    std::string betAsSaved = bet;
    std::replace_if(
        betAsSaved.begin(), betAsSaved.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    if (parseNumber(betAsSaved) && !wholeNumber(betAsSaved)) {
        return "the bet " + quoted(bet) + " is not a whole number of coins";
    }
    const int size = rules().deckSize;
    if (currentCard < 1 || currentCard > size + 1) {
        return "the deck position " + std::to_string(currentCard) + " is outside 1 to " +
               std::to_string(size + 1);
    }
    if (!deck) return {};
    if (int(deck->size()) != size) {
        return "the deck holds " + std::to_string(deck->size()) + " cards, not " +
               std::to_string(size);
    }
    std::vector<bool> seen(size + 1);
    for (int p = 1; p <= size; ++p) {
        const int code = (*deck)[p - 1];
        if (code < 1 || code > size) {
            return "the card at deck position " + std::to_string(p) + " is " +
                   std::to_string(code) + ", not a card";
        }
        if (seen[code]) return "the card " + std::to_string(code) + " is in the deck twice";
        seen[code] = true;
    }
    return {};
}
