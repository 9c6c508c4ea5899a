// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "cards/CardNotation.h"

namespace {
// Codes run in blocks of thirteen: hearts, then diamonds, clubs and spades, each from Two up to
// Ace. Code 36 is the tenth rank of the clubs block, which starts at 27, so it is a Jack. Codes 0
// and 54 lie outside 1..53 and are written as "?".
TEST(CardNotationTest, WritesRankAndSuitAsPeopleDo) {
    struct Case {
        int code;
        const char* text;
    };
    const Case cases[] = {{1, "2h"},  {9, "Th"},  {13, "Ah"}, {14, "2d"}, {36, "Jc"},
                          {50, "Qs"}, {52, "As"}, {53, "Jk"}, {0, "?"},   {54, "?"}};
    for (const Case& c : cases) EXPECT_EQ(cardNotation(c.code), c.text) << c.code;
    // The text keeps the order the cards are given in. The hand is not sorted by rank or suit.
    const std::vector<CardCode> hand{52, 25, 27, 8, 47};
    EXPECT_EQ(cardsNotation(hand), "As Kd 2c 9h 9s");
}

TEST(CardNotationTest, EveryCardReadsBackAsItIsWritten) {
    // Every code up to kJoker is written and read back, the joker included. The deck size passed
    // must admit the joker, or its own text would be refused as outside the deck.
    for (int code = 1; code <= kJoker; ++code) {
        const CardsRead read = readCards(cardNotation(code), kCardCount + 1);
        ASSERT_TRUE(read.ok()) << read.error;
        EXPECT_EQ(read.cards, std::vector<CardCode>{CardCode(code)});
    }
}

TEST(CardNotationTest, ReadsTheFormsPeopleType) {
    struct Case {
        const char* text;
        int deckSize;
        std::vector<CardCode> cards;
    };
    // Reading ignores case and takes commas, tabs and spaces as separators, or none at all. "10"
    // is read as a Ten: 10c is 27 + 8 = 35. Text holding only spaces reads as success with no
    // cards.
    const Case cases[] = {
        {"As Kd 2c 9h 9s", 52, {52, 25, 27, 8, 47}},
        {"as,KD, 10c\t9H 9s", 52, {52, 25, 35, 8, 47}},  // any case, commas, "10"
        {"AsKd2c", 52, {52, 25, 27}},                    // one after the other
        {"Jh Jk 5c", 53, {10, kJoker, 30}},              // a Jack is no joker
        {" ", 52, {}},
    };
    for (const Case& c : cases) {
        const CardsRead read = readCards(c.text, c.deckSize);
        ASSERT_TRUE(read.ok()) << c.text << ": " << read.error;
        EXPECT_EQ(read.cards, c.cards) << c.text;
    }
}

// Wrong text is reported by what is wrong, with no cards, and never read in part.
TEST(CardNotationTest, NamesTheMistakeInWrongText) {
    struct Case {
        const char* text;
        int deckSize;
        const char* error;
    };
    // A card repeated in any case is a duplicate. The joker is refused in a 52-card deck. "Asx"
    // names only the unread tail "x" once As has been read. A rank with no suit, as in "A" or "9",
    // is not a card.
    const Case cases[] = {
        {"As Kd As", 52, "As is written twice"},
        {"Jk jk", 53, "Jk is written twice"},
        {"As Jk", 52, "the joker Jk is not in a deck of 52 cards"},
        {"As Xs", 52, "\"Xs\" is not a card: ranks 2-9 T J Q K A, suits c d h s, the joker Jk"},
        {"1h", 52, "\"1h\" is not a card: ranks 2-9 T J Q K A, suits c d h s, the joker Jk"},
        {"Asx", 52, "\"x\" is not a card: ranks 2-9 T J Q K A, suits c d h s, the joker Jk"},
        {"A", 52, "\"A\" is not a card: ranks 2-9 T J Q K A, suits c d h s, the joker Jk"},
        {"Ks 9", 52, "\"9\" is not a card: ranks 2-9 T J Q K A, suits c d h s, the joker Jk"},
    };
    for (const Case& c : cases) {
        const CardsRead read = readCards(c.text, c.deckSize);
        EXPECT_FALSE(read.ok()) << c.text;
        EXPECT_EQ(read.error, c.error) << c.text;
        // No cards come back even when some text before the mistake would have read as cards.
        EXPECT_TRUE(read.cards.empty()) << c.text;
    }
}
}  // namespace
