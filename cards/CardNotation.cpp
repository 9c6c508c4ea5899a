// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/CardNotation.h"

#include <algorithm>
#include <cctype>

namespace {
// A rank letter's index is its rank minus 1, and a suit letter's index is its suit block.
constexpr std::string_view kRankLetters = "23456789TJQKA";
// As the suit blocks run: hearts, diamonds, clubs, spades.
constexpr std::string_view kSuitLetters = "hdcs";

// The char is widened through unsigned char first, because a negative value, such as a UTF-8 byte,
// is not valid input for toupper or tolower.
char upper(char c) { return char(std::toupper(static_cast<unsigned char>(c))); }
char lower(char c) { return char(std::tolower(static_cast<unsigned char>(c))); }
bool isSeparator(char c) { return c == ' ' || c == ',' || c == '\t' || c == '\n'; }

// The text from `at` up to the next separator, to name a mistake by.
std::string wordAt(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && !isSeparator(text[end])) ++end;
    return "\"" + std::string(text.substr(at, end - at)) + "\"";
}
}  // namespace

std::string cardNotation(int code) {
    if (code == kJoker) return "Jk";
    if (!isCardCode(code)) return "?";
    // Rank letter, then suit letter: code 1 gives "2h", and code 52 (rank 13, block 3) gives "As".
    return {kRankLetters[rankOf(code) - 1], kSuitLetters[suitOf(code)]};
}

std::string cardsNotation(std::span<const CardCode> cards) {
    std::string text;
    for (CardCode code : cards) {
        if (!text.empty()) text += ' ';
        text += cardNotation(code);
    }
    return text;
}

CardsRead readCards(std::string_view text, int deckSize) {
    CardsRead read;
    // Any failure clears the cards read so far, so a result carries either cards or an error,
    // never both.
    auto fail = [&read](std::string message) {
        read.cards.clear();
        read.error = std::move(message);
        return read;
    };
    std::size_t at = 0;
    while (true) {
        while (at < text.size() && isSeparator(text[at])) ++at;
        if (at == text.size()) break;
        const std::size_t start = at;
        CardCode code = 0;
        // "Jk" is tried before the rank letters because J is a rank too; "Jh" falls through and
        // reads as the jack of hearts.
        if (upper(text[at]) == 'J' && at + 1 < text.size() && upper(text[at + 1]) == 'K') {
            code = kJoker;
            at += 2;
        } else {
            std::size_t rank = kRankLetters.find(upper(text[at]));
            std::size_t rankLength = 1;
            // "10" is read as T and takes two characters: "10c" gives rank index 8 and suit 2, so
            // code 13 times 2 plus 8 plus 1, which is 35.
            if (text.substr(at, 2) == "10") {
                rank = kRankLetters.find('T');
                rankLength = 2;
            }
            // A rank at the very end of the text has no suit after it and counts as no card.
            const std::size_t suit = at + rankLength < text.size()
                                         ? kSuitLetters.find(lower(text[at + rankLength]))
                                         : std::string_view::npos;
            if (rank == std::string_view::npos || suit == std::string_view::npos) {
                return fail(wordAt(text, start) +
                            " is not a card: ranks 2-9 T J Q K A, suits c d h s, the joker Jk");
            }
            code = CardCode(kRanksPerSuit * int(suit) + int(rank) + 1);
            // No separator is required after a card, so "AhKs" reads as two cards.
            at += rankLength + 1;
        }
        // The joker is accepted only when the deck is larger than 52 cards.
        if (code == kJoker && deckSize <= kCardCount) {
            return fail("the joker Jk is not in a deck of 52 cards");
        }
        // A card already read is an error and is named in notation, so "ah AH" reports "Ah is
        // written twice".
        if (std::find(read.cards.begin(), read.cards.end(), code) != read.cards.end()) {
            return fail(cardNotation(code) + " is written twice");
        }
        read.cards.push_back(code);
    }
    return read;
}
