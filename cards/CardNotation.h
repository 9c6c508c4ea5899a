// SPDX-License-Identifier: GPL-3.0-or-later
// Cards as people write them: a rank 2-9 T J Q K A and a suit c d h s ("As", "Td", "9h"),
// and the joker "Jk".
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cards/CardCode.h"

// "As" for the Ace of spades, "Jk" for the joker, "?" for a value that is no card.
std::string cardNotation(int code);
// The cards in their order, a blank between two: "As Kd 2c 9h 9s".
std::string cardsNotation(std::span<const CardCode> cards);

// What a text of cards reads as: the cards in the order written, or what is wrong with it.
struct CardsRead {
    std::vector<CardCode> cards;
    std::string error;  // empty when the text reads; otherwise one line naming the mistake

    bool ok() const { return error.empty(); }
};

// Reads cards separated by blanks or commas, or written one after the other ("AsKd"). Ranks
// and suits may be in either case, and a Ten may be written "10". A card written twice, or the
// joker where the deck has 52 cards, is an error; so is anything that is no card.
CardsRead readCards(std::string_view text, int deckSize = kCardCount);
