// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "WrittenCards.h"
#include "cards/CardText.h"
#include "cards/Games.h"
#include "cards/SpokenText.h"

namespace {
// Short names use "10" where the notation has "T". The suit signs are U+2665 for hearts, U+2666
// for diamonds, U+2663 for clubs and U+2660 for spades. The joker is written out as "Joker", and
// code 0 gives "?".
TEST(CardTextTest, NamesEachSuitBlockAndRank) {
    struct Case {
        int code;
        const char* name;
    };
    const Case cases[] = {{1, "2\u2665"},  {9, "10\u2665"}, {13, "A\u2665"},
                          {14, "2\u2666"}, {36, "J\u2663"}, {50, "Q\u2660"},
                          {52, "A\u2660"}, {53, "Joker"},   {0, "?"}};
    for (const Case& c : cases) EXPECT_EQ(shortCardName(CardCode(c.code)), c.name) << c.code;
}

TEST(CardTextTest, HoldsShowTheHeldCardsInTheirPlaces) {
    const Hand dealt = hand("Jh Jd 2h 3d 4c");
    // Bit i of the mask holds the card in place i, counting from the left. 0b00011 holds the first
    // two cards; 0b10100 holds the third and fifth. A middle dot, U+00B7, marks each place that is
    // not held.
    EXPECT_EQ(holdText(dealt, 0b00011), "J\u2665 J\u2666 \u00B7 \u00B7 \u00B7");
    EXPECT_EQ(holdText(dealt, 0b10100), "\u00B7 \u00B7 2\u2665 \u00B7 4\u2663");
    EXPECT_EQ(holdText(dealt, 0), "\u00B7 \u00B7 \u00B7 \u00B7 \u00B7");
    EXPECT_EQ(handText(dealt), "J\u2665 J\u2666 2\u2665 3\u2666 4\u2663");
}
}  // namespace

namespace {
TEST(SpokenTextTest, HandsHoldsAndWinsByName) {
    const Hand dealt = hand("Jh Jd 2h 3d 4c");
    // Cards are said by their English names, joined with ", ", in the order dealt.
    EXPECT_EQ(spokenHand(dealt),
              "Jack of hearts, Jack of diamonds, Two of hearts, Three of diamonds, Four of clubs");
    const struct {
        int mask;
        const char* spoken;
    } holds[] = {
        {0b00011, "Jack of hearts, Jack of diamonds, held, 3 drawn"},
        {0b10000, "Four of clubs, held, 4 drawn"},
        {0, "None held, 5 drawn"},
        {0b11111,
         "Jack of hearts, Jack of diamonds, Two of hearts, Three of diamonds, Four of clubs, "
         "held, none drawn"},
    };
    for (const auto& h : holds) EXPECT_EQ(spokenHold(dealt, h.mask), h.spoken) << h.mask;
    // One coin is said in the singular. No win is said with no amount.
    EXPECT_EQ(spokenResult(PayoutRow::DoublePair, 2), "Double pair, wins 2 coins");
    EXPECT_EQ(spokenResult(PayoutRow::TwoOfAKind, 1), "Two of a kind, wins 1 coin");
    EXPECT_EQ(spokenResult(PayoutRow::NoWin, 0), "No win");
}

// In the other games: their wild Twos said as wild, the joker by its name, the rows by their
// whole names, and a hand past the last row no win.
TEST(SpokenTextTest, EachGameSaysItsWildCardsAndItsRows) {
    const Game& deuces = Games::get(GameId::DeucesWild);
    const Game& joker = Games::get(GameId::Joker);
    const Game& doubleDouble = Games::get(GameId::DoubleDoubleBonus);
    // In Deuces Wild each Two is followed by ", wild". In the joker game the joker is said by its
    // name alone.
    EXPECT_EQ(spokenHand(hand("2h 2d 9h 9d 7s"), deuces),
              "Two of hearts, wild, Two of diamonds, wild, Nine of hearts, Nine of diamonds, "
              "Seven of spades");
    EXPECT_EQ(spokenHand(hand("Jk Kh Kd 4h 4d"), joker),
              "Joker, King of hearts, King of diamonds, Four of hearts, Four of diamonds");
    // The second argument is a row index into the game's own table. Row 5 of Deuces Wild is four
    // of a kind, and row 3 of Double Double Bonus is said by its whole name.
    EXPECT_EQ(spokenResult(deuces, 5, 5), "Four of a kind, wins 5 coins");
    EXPECT_EQ(spokenResult(doubleDouble, 3, 160),
              "Four 2s-4s with an A, 2, 3 or 4, wins 160 coins");
    // rowCount is one past the last row, and a hand there is said as no win.
    EXPECT_EQ(spokenResult(joker, joker.rowCount(), 0), "No win");
}
}  // namespace
