// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <set>

#include "TestDoubles.h"
#include "cards/CardCode.h"
#include "cards/Deck.h"

// Suit is (code − 1) / 13 and rank is (code − 1) % 13 + 1. For example, 38 gives 37 / 13 = 2 and
// 37 % 13 + 1 = 12.
TEST(CardCode, SuitAndRankFollowTheBlocksOfThirteen) {
    struct Case {
        int code, suit, rank;
    };
    for (const Case c : {Case{1, 0, 1},
                         {9, 0, 9},
                         {13, 0, 13},
                         {14, 1, 1},
                         {26, 1, 13},
                         {38, 2, 12},
                         {40, 3, 1},
                         {52, 3, 13}}) {
        EXPECT_EQ(suitOf(c.code), c.suit) << c.code;
        EXPECT_EQ(rankOf(c.code), c.rank) << c.code;
    }
}

// Suits follow the same block order in Russian: червей, бубей, треф, пик. Codes outside 1..53 give
// an empty name. The set then checks that all 52 cards have distinct names.
TEST(CardCode, NamesAreTheRussianCardNames) {
    EXPECT_EQ(cardName(1), "Двойка червей");
    EXPECT_EQ(cardName(13), "Туз червей");
    EXPECT_EQ(cardName(14), "Двойка бубей");
    EXPECT_EQ(cardName(29), "Четвёрка треф");
    EXPECT_EQ(cardName(40), "Двойка пик");
    EXPECT_EQ(cardName(52), "Туз пик");
    EXPECT_EQ(cardName(53), "Джокер");
    EXPECT_EQ(cardName(0), "");
    EXPECT_EQ(cardName(54), "");
    std::set<std::string_view> all;
    for (int code = 1; code <= 52; ++code) all.insert(cardName(code));
    EXPECT_EQ(all.size(), 52u);
}

// Rank 9 is the Ten and rank 10 the Jack, so the names follow the rank count from Two. A negative
// code gives an empty name like the other codes out of range.
TEST(CardCode, EnglishNamesFollowRankAndSuit) {
    const struct {
        int code;
        const char* name;
    } cases[] = {
        {1, "Two of hearts"},
        {9, "Ten of hearts"},
        {10, "Jack of hearts"},
        {13, "Ace of hearts"},
        {14, "Two of diamonds"},
        {24, "Queen of diamonds"},
        {29, "Four of clubs"},
        {38, "King of clubs"},
        {40, "Two of spades"},
        {52, "Ace of spades"},
        {53, "Joker"},
        {0, ""},
        {54, ""},
        {-1, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(cardEnglishName(c.code), c.name) << c.code;
    std::set<std::string_view> all;
    for (int code = 1; code <= 52; ++code) all.insert(cardEnglishName(code));
    EXPECT_EQ(all.size(), 52u);
}

// Reseeding with the same reading a thousand times still gives a thousand different draws, all in
// [0, 1). The reading is mixed into the state rather than replacing it.
TEST(RandomSource, ReseedWithTheSameReadingNeverRepeatsADraw) {
    MixingRandom random(7);
    std::set<double> seen;
    for (int i = 0; i < 1000; ++i) {
        random.reseed(1234.5f);
        const double r = random.next();
        EXPECT_GE(r, 0.0);
        EXPECT_LT(r, 1.0);
        seen.insert(r);
    }
    EXPECT_EQ(seen.size(), 1000u);
}

TEST(RandomSource, ReseedFoldsTheReadingIntoTheState) {
    // Two generators in different states stay different after the same reading.
    MixingRandom a(1), b(2);
    a.reseed(100.0f);
    b.reseed(100.0f);
    EXPECT_NE(a.next(), b.next());
    // The same state and reading give the same draws: runs are repeatable.
    MixingRandom c(1), d(1);
    c.reseed(100.0f);
    d.reseed(100.0f);
    EXPECT_EQ(c.next(), d.next());
}

// 104000 draws are counted by the code they give, 2000 expected for each card. Slot 0 stays empty
// because no draw yields code 0.
TEST(RandomSource, CardsAreDrawnEvenly) {
    MixingRandom random(42);
    std::array<int, 53> counts{};
    const int draws = 52 * 2000;
    for (int i = 0; i < draws; ++i) ++counts[drawCard(random)];
    EXPECT_EQ(counts[0], 0);
    for (int code = 1; code <= 52; ++code) {
        EXPECT_NEAR(counts[code], 2000, 250) << code;  // about 5.6 standard deviations
    }
}

// A draw of 0 gives the first code and one just below 1 the last. A value of 1.0, outside the
// source's range, is still kept at 52.
TEST(RandomSource, DrawsStayInRangeAtTheEdges) {
    ScriptedRandom edges;
    edges.values = {0.0, 0.999999999999, 1.0};
    EXPECT_EQ(drawCard(edges), 1);
    EXPECT_EQ(drawCard(edges), 52);
    EXPECT_EQ(drawCard(edges), 52);  // a faulty 1.0 still gives a card
}

TEST(Deck, ShuffleFinishesWithAFrozenClockAndHoldsEveryCardOnce) {
    MixingRandom random(3);
    FrozenClock clock;
    Deck deck;
    std::vector<int> placed;
    // The callback is told each position as it is filled, 1 through 52 in order. The shuffle
    // leaves CurrentCard back at 1.
    deck.shuffle(random, clock, [&](int p) { placed.push_back(p); });
    std::set<int> codes;
    for (int p = 1; p <= 52; ++p) codes.insert(deck(p));
    EXPECT_EQ(codes.size(), 52u);
    EXPECT_EQ(*codes.begin(), 1);
    EXPECT_EQ(*codes.rbegin(), 52);
    EXPECT_EQ(deck.CurrentCard, 1);
    std::vector<int> expected(52);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(placed, expected);
}

TEST(Deck, ShuffleRedrawsACodeThatStandsEarlierAndReseedsBeforeEveryDraw) {
    // Draws give 5, 5, 7, then 1..52 in order: position 2 rejects the repeated 5.
    ScriptedRandom random;
    random.values = {rFor(5), rFor(5), rFor(7)};
    for (int code = 1; code <= 52; ++code) random.values.push_back(rFor(code));
    FrozenClock clock;
    Deck deck;
    deck.shuffle(random, clock);
    EXPECT_EQ(deck(1), 5);
    EXPECT_EQ(deck(2), 7);
    EXPECT_EQ(deck(3), 1);
    EXPECT_EQ(random.reseeds, random.draws);
}

TEST(Deck, GoldenShuffle) {
    // The k-th draw is the fraction of k times the golden ratio: evenly spread, with 26
    // repeats among the first 78 draws that the shuffle must reject.
    ScriptedRandom random;
    random.values.clear();
    // The k-th value is k × 0.618… taken modulo 1. For k = 1, 0.618 × 52 = 32.1 gives code 33, the
    // second card of the golden order.
    for (int k = 0; k < 200; ++k) random.values.push_back(std::fmod(k * 0.6180339887498949, 1.0));
    FrozenClock clock;
    Deck deck;
    deck.shuffle(random, clock);
    const std::array<int, 52> golden{1,  33, 13, 45, 25, 5,  37, 17, 50, 30, 10, 42, 22,
                                     2,  34, 15, 47, 27, 7,  39, 19, 51, 32, 12, 44, 24,
                                     4,  36, 16, 48, 29, 9,  41, 21, 46, 26, 6,  38, 18,
                                     11, 43, 23, 3,  35, 28, 8,  40, 20, 52, 49, 14, 31};
    std::array<int, 52> dealt{};
    for (int p = 1; p <= 52; ++p) dealt[p - 1] = deck(p);
    EXPECT_EQ(dealt, golden);
    // 78 draws are the 52 cards placed plus the 26 repeats rejected. Each draw, a rejected one
    // included, has its own reseed.
    EXPECT_EQ(random.draws, 78);
    EXPECT_EQ(random.reseeds, 78);
    EXPECT_EQ(deck.CurrentCard, 1);
}

TEST(Deck, TakeMovesCurrentCardOnAndRefusesAnEmptyDeck) {
    MixingRandom random(5);
    FrozenClock clock;
    Deck deck;
    deck.shuffle(random, clock);
    const CardCode first = deck(1);
    EXPECT_EQ(deck.take(), first);
    EXPECT_EQ(deck.CurrentCard, 2);
    EXPECT_EQ(deck.cardsLeft(), 51);
    // CurrentCard anywhere outside 1..52, including 53 just past the last card, leaves no cards.
    // take then throws out_of_range rather than reading outside the deck.
    for (int outside : {53, 0, -1, 54, 200}) {
        deck.CurrentCard = outside;
        EXPECT_EQ(deck.cardsLeft(), 0) << outside;
        EXPECT_THROW(deck.take(), std::out_of_range) << outside;
    }
}

TEST(StackOfBacks, ShowsOneBackPerCardLeftButNeverMoreThan47) {
    struct Case {
        int currentCard, visible;
    };
    // The visible count is 53 − currentCard, capped at 47. Position 9 leaves 44 backs, positions 1
    // to 6 all show 47, and 53 shows none.
    for (const Case c :
         {Case{1, 47}, {6, 47}, {7, 46}, {9, 44}, {41, 12}, {46, 7}, {52, 1}, {53, 0}}) {
        EXPECT_EQ(visibleBackCount(c.currentCard), c.visible) << c.currentCard;
    }
}

// backForPosition gives the back hidden when a position is taken, or 0 for none. Positions up to 5
// hide nothing, 6 hides back 47 and 52 hides back 1, so each later take hides a lower back.
TEST(StackOfBacks, TakingPositionSixHidesTheFrontBackFirst) {
    EXPECT_EQ(backForPosition(5), 0);
    EXPECT_EQ(backForPosition(6), 47);
    EXPECT_EQ(backForPosition(52), 1);
    EXPECT_EQ(backForPosition(53), 0);
    // Taking card by card from a fresh deck keeps the count rule.
    int visible = 47;
    for (int p = 1; p <= 52; ++p) {
        if (backForPosition(p)) --visible;
        EXPECT_EQ(visible, visibleBackCount(p + 1)) << p;
    }
}
