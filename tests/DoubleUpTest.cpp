// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "TestDoubles.h"
#include "table/DoubleUp.h"

using Guess = DoubleUp::Guess;

// rankValue puts the Ace at 0 and every other rank at its own number, with Seven at 6. Big wins on
// values of 6 or more and Small on 6 or less. The King (25, value 12) wins Big, and the Six of
// clubs (31, value 5) wins Small.
TEST(DoubleUp, RankRuleSevenWinsBothWaysAceIsLowest) {
    struct Case {
        int code;
        bool big, small;
    };
    // Seven of hearts, Ace of spades, King of diamonds, Six of clubs, Eight of hearts.
    for (const Case c : {Case{6, true, true},
                         {52, false, true},
                         {25, true, false},
                         {31, false, true},
                         {7, true, false}}) {
        EXPECT_EQ(DoubleUp::wins(Guess::Big, c.code), c.big) << c.code;
        EXPECT_EQ(DoubleUp::wins(Guess::Small, c.code), c.small) << c.code;
    }
    EXPECT_EQ(DoubleUp::rankValue(13), 0);
    EXPECT_EQ(DoubleUp::rankValue(1), 1);
    EXPECT_EQ(DoubleUp::rankValue(12), 12);
}

// Each guess wins on seven ranks in each of four suits, 28 codes in all. Big wins on Seven to
// King, and Small on Ace and Two to Seven.
TEST(DoubleUp, EachGuessWinsOnSevenOfThirteenRanks) {
    for (Guess g : {Guess::Big, Guess::Small}) {
        int wins = 0;
        for (int code = 1; code <= 52; ++code) wins += DoubleUp::wins(g, code);
        EXPECT_EQ(wins, 28);
    }
}

TEST(DoubleUp, TwoWinsOn100MakeFourHundred) {
    ScriptedRandom random;
    random.values = {rFor(6), rFor(45), rFor(3)};  // Seven, then Seven, then Four
    FrozenClock clock;
    RecordingSounds sounds;
    // The amount is given and read as decimal text. Each won guess doubles it: 100, then 200, then
    // 400.
    DoubleUp game(random, clock, sounds, "100");
    // NextCard is the card drawn for the coming guess, already known before the guess is made.
    EXPECT_EQ(game.NextCard(), 6);
    EXPECT_TRUE(game.guess(Guess::Big));
    EXPECT_EQ(game.amount(), "200");
    EXPECT_TRUE(game.guess(Guess::Small));
    EXPECT_EQ(game.amount(), "400");
    // A guess reveals the very card that decided it.
    EXPECT_EQ(game.revealed(1), 6);
    EXPECT_EQ(game.revealed(2), 45);
    // revealed counts from 1 and gives 0 where no card has been revealed yet.
    EXPECT_EQ(game.revealed(3), 0);
    EXPECT_EQ(game.NextCard(), 3);
    EXPECT_EQ(random.reseeds, 3) << "at creation and before each new card";
}

TEST(DoubleUp, ALostGuessEndsTheGameAtZero) {
    ScriptedRandom random;
    random.values = {rFor(13), rFor(8)};  // Ace: "Big" loses
    FrozenClock clock;
    RecordingSounds sounds;
    DoubleUp game(random, clock, sounds, "35");
    EXPECT_FALSE(game.guess(Guess::Big));
    EXPECT_EQ(game.amount(), "0");
    EXPECT_TRUE(game.lost());
    EXPECT_EQ(game.revealed(1), 13);
    EXPECT_FALSE(game.guess(Guess::Small)) << "no guess after a loss";
    EXPECT_EQ(game.revealed(2), 0);
    EXPECT_EQ(game.amount(), "0");
}

TEST(DoubleUp, TheRowKeepsTheLatest21Cards) {
    ScriptedRandom random;
    // Codes 6, 19, 32 and 45 are the four Sevens, which win either way. Twenty-two wins double 1
    // to 2^22 = 4194304.
    for (int i = 0; i < 30; ++i) random.values.push_back(rFor(6 + 13 * (i % 4)));  // Sevens
    FrozenClock clock;
    RecordingSounds sounds;
    DoubleUp game(random, clock, sounds, "1");
    std::vector<int> revealed;
    for (int i = 0; i < 22; ++i) {
        revealed.push_back(game.NextCard());
        ASSERT_TRUE(game.guess(i % 2 ? Guess::Big : Guess::Small));
        if (i == 20) {
            // ShownCount does not grow past 22. Once the row is full, the oldest revealed card is
            // dropped so that a new one can join.
            EXPECT_EQ(game.ShownCount(), 22);
            EXPECT_EQ(game.revealed(21), revealed[20]);
        }
    }
    EXPECT_EQ(game.ShownCount(), 22);
    // After 22 guesses the first card has left, so revealed(n) is the card of guess n + 1.
    for (int n = 1; n <= 21; ++n) EXPECT_EQ(game.revealed(n), revealed[n]) << n;
    EXPECT_EQ(game.amount(), "4194304");
}

TEST(DoubleUp, EachGuessSoundsWonOrLostAndNoneAfterTheLoss) {
    using enum Sound;
    ScriptedRandom random;
    random.values = {rFor(6), rFor(13), rFor(45), rFor(3)};  // Seven, Ace, then two more
    FrozenClock clock;
    RecordingSounds sounds;
    DoubleUp game(random, clock, sounds, "10");
    EXPECT_EQ(sounds.played, std::vector<Sound>{}) << "a new game is silent";
    game.guess(Guess::Small);  // the Seven wins both ways
    EXPECT_EQ(sounds.take(), std::vector<Sound>{GuessWon});
    game.guess(Guess::Big);  // the Ace is the lowest card
    EXPECT_EQ(sounds.take(), std::vector<Sound>{GuessLost});
    game.guess(Guess::Big);
    EXPECT_EQ(sounds.take(), std::vector<Sound>{}) << "the game is over";
}

TEST(DoubleUp, DoublingStopsAtTheLargestAmountTheGameKeeps) {
    ScriptedRandom random;
    random.values = {rFor(6)};  // Sevens: every guess wins
    FrozenClock clock;
    RecordingSounds sounds;
    DoubleUp game(random, clock, sounds, "100000");
    // 9007199254740992 is 2^53, past which a double no longer holds every integer. 100000 × 2^k is
    // never a power of two. After 36 doublings it is about 6.87e15, and the next doubling would
    // pass 2^53, so the amount is held at that cap.
    for (int guess = 0; guess < 60; ++guess) game.guess(Guess::Big);
    EXPECT_EQ(game.amount(), "9007199254740992");
}
