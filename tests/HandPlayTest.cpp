// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>

#include "TestDoubles.h"
#include "cards/HoldAnalysis.h"
#include "cards/NumberText.h"
#include "cards/PayoutAmounts.h"
#include "cards/PlayRecord.h"
#include "table/HandPlay.h"

namespace {
// Each test gets a fresh fixture. The HandPlay is built over the deck, a MixingRandom seeded with
// 11, a frozen clock, recording sounds, the payout amounts and a recording view, so a test can
// read back everything the play asked of its table.
class HandPlayTest : public ::testing::Test {
protected:
    // sMix runs on a fresh play before every test. The view is then given the play's starting
    // balance and bet, so a test that compares view.balance starts from the same figures the play
    // holds.
    void SetUp() override {
        play.sMix();
        view.balance = play.balance();
        view.bet = play.bet();
    }

    // The leading :: is needed because this member's name hides the free arrange; the wrapper only
    // supplies the fixture's deck.
    void arrange(std::string_view cards) { ::arrange(deck, cards); }

    // Typing a bet is two steps: the edit, then leaving the box. BetValidation shows that the bet
    // is settled at the lost focus, so a test that skips the second step leaves the typed text
    // unchecked.
    void typeBet(const std::string& text) {
        play.betEdited(text);
        play.Text1_LostFocus();
    }

    // The fixed seed makes every shuffle the same from run to run, so tests that rely on a
    // shuffled deck repeat exactly.
    MixingRandom random{11};
    FrozenClock clock;
    Deck deck;
    PayoutAmounts table;
    RecordingView view;
    RecordingSounds sounds;
    // play is declared last, so every member it is handed is already constructed when its
    // initializer runs.
    HandPlay play{deck, random, clock, sounds, table, view};
};

// One expected snapshot of the table. The fields match the order in which
// AHandWalksThroughTheStatesOfTheTable lists them.
struct StateRow {
    const char* state;
    bool waitingForDeal, dealEnabled, holdsEnabled, betBoxEnabled, loadSave;
    int pauses;
    bool handDealt;
};

// Checks the play's own waiting flag and what the view was told. When the holds are disabled, no
// card may still show as held.
void expectState(const HandPlay& play, const RecordingView& view, const StateRow& row) {
    SCOPED_TRACE(row.state);
    EXPECT_EQ(play.WaitingForDeal(), row.waitingForDeal);
    EXPECT_EQ(view.dealEnabled, row.dealEnabled);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(view.holdEnabled[i], row.holdsEnabled) << i;
        if (!row.holdsEnabled) {
            EXPECT_FALSE(view.held[i]) << i;
        }
    }
    EXPECT_EQ(view.betBoxEnabled, row.betBoxEnabled);
    EXPECT_EQ(view.loadSaveEnabled, row.loadSave);
    EXPECT_EQ(view.pausesStarted, row.pauses);
    EXPECT_EQ(view.handDealt, row.handDealt);
}
}  // namespace

// A hand passes through four states in order: between hands, dealt, the pause after the draw, and
// between hands again.
TEST_F(HandPlayTest, AHandWalksThroughTheStatesOfTheTable) {
    const StateRow rows[] = {
        {"between hands", true, true, false, true, true, 0, false},
        {"hand dealt", false, true, true, false, false, 0, true},
        {"pause", true, false, false, true, false, 1, false},
        {"between hands again", true, true, false, true, true, 1, false},
    };
    // A hand with no win keeps the double-up window from opening between the draw and the pause.
    arrangeNoWin(deck);
    expectState(play, view, rows[0]);
    play.dealClicked();
    expectState(play, view, rows[1]);
    play.holdClicked(1);
    play.dealClicked();
    // After the draw the play is waiting for a deal, but Deal stays disabled until the pause (the
    // one started so far) ends.
    expectState(play, view, rows[2]);
    play.pauseEnded();
    expectState(play, view, rows[3]);
    EXPECT_TRUE(view.dealFocused);
    // A shown value of 0 means the card is face down.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(view.shown[i], 0) << "face down";
}

// The same clicks and keys do different things depending on whether the table is between hands, in
// a hand or in the pause.
TEST_F(HandPlayTest, WhatEachActionDoesInEachState) {
    // Between hands: clicks and number keys toggle nothing.
    play.cardClicked(0);
    play.holdClicked(0);
    play.numberKeyReleased(0);
    EXPECT_FALSE(view.held[0]);

    // From here a hand is dealt. Number keys are indexed from 0 like the cards, and a second press
    // of the same key lets the hold go.
    play.dealClicked();
    play.cardClicked(0);  // toggles
    play.numberKeyReleased(1);
    play.numberKeyReleased(2);
    play.numberKeyReleased(2);  // toggles back
    EXPECT_TRUE(view.held[0]);
    EXPECT_TRUE(view.held[1]);
    EXPECT_FALSE(view.held[2]);

    play.dealClicked();  // draw: the pause begins
    play.cardClicked(0);
    play.numberKeyReleased(0);
    play.dealClicked();  // Deal is disabled: nothing
    EXPECT_FALSE(view.held[0]);
    EXPECT_EQ(view.pausesStarted, 1);
    // During the pause a close request is refused outright, and no question is asked.
    EXPECT_FALSE(play.closeRequested());
    EXPECT_TRUE(view.asked.empty()) << "refused without a question";
}

// Each case gives the typed text, the balance, whether the box is live, the bet kept and what it
// costs. Row 8 of the payout table follows the bet. For example, 500 against 2000 is capped at
// 100, 100 against 60 is cut to 60, and an empty or zero bet becomes 1.
TEST_F(HandPlayTest, BetValidation) {
    struct Case {
        const char* typed;
        const char* balance;
        bool betweenHands;
        const char* bet;
        double cost;
    };
    const Case cases[] = {
        {"500", "2000", true, "100", 100}, {"60", "60", true, "60", 60},
        {"100", "60", true, "60", 60},     {"0", "2000", true, "1", 1},
        {"", "2000", true, "1", 1},        {"007", "2000", true, "007", 7},
        {"50", "20", false, "50", 50},  // a grey box is not cut to the balance
        {"999", "20", false, "100", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        play.setBalance(c.balance);
        // To test a greyed box, a bet of 1 is dealt first. The balance is then set again because
        // the deal took that coin. In this state 50 against 20 stays 50, while 999 is still capped
        // at 100.
        if (!c.betweenHands) {
            play.setBet("1");
            play.Text1_LostFocus();
            play.dealClicked();  // greys the box
            play.setBalance(c.balance);
        }
        typeBet(c.typed);
        EXPECT_EQ(play.bet(), c.bet);
        EXPECT_EQ(table.sYourWin(8), c.cost);
        // The draw and the end of the pause bring the table back between hands for the next case.
        if (!c.betweenHands) {
            play.dealClicked();
            play.pauseEnded();
        }
    }
}

// The bet is still only edited and has not lost focus. The deal validates it first, 500 down to
// 100, and then takes it: 2000 - 100 = 1900.
TEST_F(HandPlayTest, ABetBeingTypedIsValidatedBeforeTheDealTakesIt) {
    play.betEdited("500");
    play.dealClicked();
    EXPECT_EQ(play.bet(), "100");
    EXPECT_EQ(play.balance(), "1900");
}

// A bet of 5 leaves 2000 - 5 = 1995. The five cards are dealt from positions 1 to 5, which leaves
// the deck at position 6.
TEST_F(HandPlayTest, DealTakesTheBetAndTheNextFiveCards) {
    typeBet("5");
    arrange("Jh Jd 2h 3d 4c");
    play.dealClicked();
    EXPECT_EQ(play.balance(), "1995");
    EXPECT_EQ(view.balance, "1995");
    const Hand expected = hand("Jh Jd 2h 3d 4c");
    EXPECT_EQ(play.cardsShown(), expected);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(view.shown[i], expected[i]);
    EXPECT_EQ(deck.CurrentCard, 6);
    EXPECT_EQ(view.visibleBacks(), 47) << "the first five positions have no back";
    EXPECT_TRUE(play.GameChanged);
}

// takes is what the double-up hands back. The pair of Jacks pays 5 on a bet of 5 and the deal left
// 1995, so keeping the win gives 2000, winning the double gives 1995 + 20 = 2015, and losing it
// leaves 1995.
TEST_F(HandPlayTest, APairOfJacksIsPaidWhatTheDoubleUpGivesBeforeThePause) {
    struct Case {
        const char* what;
        double takes;  // -1: the win as it stands
        const char* balance;
    };
    for (const Case& c : {Case{"the whole win", -1, "2000"},
                          {"a doubled win", 20, "2015"},
                          {"a lost double-up", 0, "1995"}}) {
        SCOPED_TRACE(c.what);
        // The view and the deck are reset for each case, so the counts of pauses and double-up
        // offers belong to this case only.
        view = RecordingView{};
        play.sMix();
        play.setBalance("2000");
        typeBet("5");
        arrange("Jh Jd 2h 3d 4c");
        play.dealClicked();
        play.holdClicked(0);
        play.holdClicked(1);
        // These are the three replacement cards for the three cards not held.
        arrange("3h 4d 5c");  // the draw adds no more than the pair
        view.doubleUpTakes = c.takes;
        play.dealClicked();
        ASSERT_EQ(view.doubleUpWins, std::vector<double>{5});
        EXPECT_EQ(view.doubleUpHands, std::vector<std::string>{"Two of a kind"});
        EXPECT_EQ(play.balance(), c.balance);
        EXPECT_EQ(view.balance, c.balance);
        EXPECT_EQ(view.pausesStarted, 1);
        EXPECT_EQ(table.highlightedRow(), PayoutRow::TwoOfAKind);
        // The three drawn cards remove backs 47, 46 and 45, leaving 44 visible backs with back 44
        // itself still shown.
        EXPECT_EQ(view.visibleBacks(), 44) << "three cards drawn, three backs gone";
        EXPECT_FALSE(view.backVisible[47]);
        EXPECT_FALSE(view.backVisible[45]);
        EXPECT_TRUE(view.backVisible[44]);
        play.pauseEnded();
    }
}

// The record sees the hand as dealt and held, the pay of the table and what the double-up
// game gave back.
TEST_F(HandPlayTest, EachHandIsWrittenToTheRecord) {
    PlayRecord record;
    play.setRecord(&record);
    typeBet("3");
    arrange("Jh Jd 2h 3d 4c");
    play.dealClicked();
    play.holdClicked(0);
    play.holdClicked(2);  // a Jack and a Two: not the best hold
    arrange("3h 4d Jc");
    view.doubleUpTakes = 0;
    play.dealClicked();
    EXPECT_EQ(record.handsPlayed(), 1);
    EXPECT_EQ(record.coinsBet(), 3);
    EXPECT_EQ(record.coinsWon(), 3) << "a Jack came back";
    EXPECT_EQ(record.coinsPaid(), 0) << "lost in the double-up game";
    EXPECT_EQ(record.wins()[rowIndex(PayoutRow::TwoOfAKind)], 1);
    EXPECT_EQ(record.balances(), (std::vector<double>{2000, 1997}));
    ASSERT_EQ(record.mistakes().size(), 1u);
    const HoldMistake& m = record.mistakes().front();
    EXPECT_EQ(m.dealt, hand("Jh Jd 2h 3d 4c"));
    EXPECT_EQ(m.heldMask, 0b00101);
    EXPECT_EQ(m.bestMask, 0b00011);
    EXPECT_GT(m.lost, 0);

    // Once the record is detached, a further hand leaves its count at one.
    play.setRecord(nullptr);
    play.pauseEnded();
    play.dealClicked();
    play.dealClicked();
    EXPECT_EQ(record.handsPlayed(), 1) << "detached";
}

TEST_F(HandPlayTest, ANewGameEndsTheDealtHand) {
    play.dealClicked();
    ASSERT_TRUE(view.handDealt);
    play.newGameCommand();
    EXPECT_FALSE(view.handDealt);
}

// With no win there is no double-up offer. The default bet of 1 leaves 1999, and the payout table
// highlights NoWin.
TEST_F(HandPlayTest, AHandWithoutAWinOpensNothing) {
    arrangeNoWin(deck);
    play.dealClicked();
    play.dealClicked();
    EXPECT_TRUE(view.doubleUpWins.empty());
    EXPECT_EQ(play.balance(), "1999");
    EXPECT_EQ(view.pausesStarted, 1);
    EXPECT_EQ(table.highlightedRow(), PayoutRow::NoWin);
}

// The test runs twice, once answering yes to starting again and once answering no. A balance of 1
// staked and lost leaves 0, so validation cuts the bet to 0 before the pause ends and the question
// comes.
TEST_F(HandPlayTest, LosingTheLastCoins) {
    for (bool startAgain : {true, false}) {
        SCOPED_TRACE(startAgain);
        view = RecordingView{};
        play.setBalance("1");
        typeBet("1");
        arrangeNoWin(deck);
        play.dealClicked();
        play.dealClicked();
        EXPECT_EQ(play.bet(), "0") << "the validation cuts the bet to the spent balance";
        view.answerLose = startAgain;
        play.pauseEnded();
        ASSERT_EQ(view.asked, std::vector<std::string>{"You lose. Start new game?"});
        EXPECT_EQ(view.programEnded, !startAgain);
        // Starting again restores the opening game: a balance of 2000, a bet of 1, the table's
        // first amount at that bet, and the deck back at position 1.
        if (startAgain) {
            EXPECT_EQ(play.balance(), "2000");
            EXPECT_EQ(play.bet(), "1");
            EXPECT_EQ(table.amountText(0), "1000");
            EXPECT_EQ(deck.CurrentCard, 1);
            EXPECT_TRUE(view.dealEnabled);
        }
    }
}

// Dealing from current - 10 with nothing held takes ten cards, which lands exactly on current. The
// backs are first set to match the starting position. At the end of the pause only a position
// above 41 reshuffles to 1 with 47 backs; at 41 the deck stays and 53 - 41 = 12 backs show.
TEST_F(HandPlayTest, ThePauseReshufflesAbove41Only) {
    for (int current : {41, 42}) {
        SCOPED_TRACE(current);
        deck.CurrentCard = current - 10;
        for (int k = 1; k <= 47; ++k) view.backVisible[k] = k <= visibleBackCount(current - 10);
        play.dealClicked();
        play.dealClicked();  // nothing held: ten cards taken
        ASSERT_EQ(deck.CurrentCard, current);
        play.pauseEnded();
        EXPECT_EQ(deck.CurrentCard, current > 41 ? 1 : current);
        EXPECT_EQ(view.visibleBacks(), current > 41 ? 47 : 53 - current);
        // The deck is reshuffled so the next case starts from a fresh order.
        play.sMix();
    }
}

// Positions 43 to 52 are still ten cards, so a hand from 43 ends at 53. Every other start,
// including 0 and 99 which lie outside the deck, is shuffled before the deal and ends at 11 after
// ten cards.
TEST_F(HandPlayTest, ADeckTooShortForAHandIsShuffledBeforeTheDeal) {
    for (int current : {43, 44, 50, 53, 0, 99}) {
        SCOPED_TRACE(current);
        deck.CurrentCard = current;
        // The clamp keeps the count of backs computed for out-of-range starts within the deck's
        // positions.
        for (int k = 1; k <= 47; ++k) {
            view.backVisible[k] = k <= visibleBackCount(std::clamp(current, 1, 53));
        }
        play.dealClicked();
        play.dealClicked();
        // Ten cards were there at 43; later a fresh deck was dealt from position 1.
        EXPECT_EQ(deck.CurrentCard, current == 43 ? 53 : 11);
        EXPECT_EQ(view.visibleBacks(), visibleBackCount(deck.CurrentCard));
        play.pauseEnded();
    }
}

// A new game in the middle of a hand asks once, then resets the balance, the bet and the deck, and
// turns the cards face down. The holds are not reset.
TEST_F(HandPlayTest, NewGameInTheMiddleOfAHand) {
    typeBet("20");
    play.dealClicked();
    play.holdClicked(2);
    // Clearing the questions first makes sure the only one counted is the new game's.
    view.asked.clear();
    play.newGameCommand();
    EXPECT_EQ(view.asked, std::vector<std::string>{"Start new game?"});
    EXPECT_EQ(play.balance(), "2000");
    EXPECT_EQ(play.bet(), "1");
    EXPECT_EQ(deck.CurrentCard, 1);
    EXPECT_TRUE(play.WaitingForDeal());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(view.shown[i], 0);
    // Holds stay as they were; Load and Save wait for the end of the next pause.
    EXPECT_TRUE(view.holdEnabled[2]);
    EXPECT_TRUE(view.held[2]);
    EXPECT_FALSE(view.loadSaveEnabled);
    play.numberKeyReleased(2);
    EXPECT_TRUE(view.held[2]) << "number keys wait for a deal";
    play.cardClicked(3);
    EXPECT_TRUE(view.held[3]) << "clicks still toggle";

    // The holds carry into the next hand and keep its new cards.
    play.dealClicked();
    const Hand kept = play.cardsShown();
    play.dealClicked();
    EXPECT_EQ(play.cardsShown()[2], kept[2]);
    EXPECT_EQ(play.cardsShown()[3], kept[3]);
}

// Answering no leaves the hand in play, still with the 1999 the deal left.
TEST_F(HandPlayTest, NewGameAnsweredNoChangesNothing) {
    play.dealClicked();
    view.answerNewGame = false;
    play.newGameCommand();
    EXPECT_EQ(play.balance(), "1999");
    EXPECT_FALSE(play.WaitingForDeal());
}

// With nothing played, closing goes ahead silently. After a deal, each request asks once, which
// gives four questions in all. Cancel stays. No closes. Yes opens the save window and closes only
// if that window saved.
TEST_F(HandPlayTest, TheCloseQuestion) {
    // Nothing played: no question.
    EXPECT_TRUE(play.closeRequested());
    EXPECT_TRUE(view.asked.empty());

    play.dealClicked();
    struct Case {
        TableView::SaveAnswer answer;
        bool saved;  // in the save window, when it opens
        bool closes;
        int saveWindows;
    };
    for (const Case c : {Case{TableView::SaveAnswer::Cancel, true, false, 0},
                         {TableView::SaveAnswer::No, true, true, 0},
                         {TableView::SaveAnswer::Yes, true, true, 1},
                         // Asked to keep the game, then no save: back to the table.
                         {TableView::SaveAnswer::Yes, false, false, 1}}) {
        view.answerSave = c.answer;
        view.saveWindowSaves = c.saved;
        view.saveWindowsOpened = 0;
        EXPECT_EQ(play.closeRequested(), c.closes);
        EXPECT_EQ(view.saveWindowsOpened, c.saveWindows);
    }
    EXPECT_EQ(view.asked.size(), 4u);
}

namespace {
// Position p holds card kCardCount + 1 - p, so the card dealt from any restored position can be
// worked out. At position 6 the first card is kCardCount - 5.
std::vector<int> reversedDeck() {
    std::vector<int> deck(kCardCount);
    for (int p = 1; p <= kCardCount; ++p) deck[p - 1] = kCardCount + 1 - p;
    return deck;
}
}  // namespace

// One hand at a bet of 5 with no win gives 1995 at position 11, after five cards dealt and five
// drawn. The whole deck is stored in position order.
TEST_F(HandPlayTest, TheStoredGameIsTheBalanceTheBetTheDeckAndItsPosition) {
    typeBet("5");
    arrangeNoWin(deck);
    play.dealClicked();
    play.dealClicked();
    play.pauseEnded();
    const StoredGame game = play.storedGame();
    EXPECT_EQ(game.balance, "1995");
    EXPECT_EQ(game.bet, "5");
    EXPECT_EQ(game.currentCard, 11);
    ASSERT_TRUE(game.deck.has_value());
    for (int p = 1; p <= kCardCount; ++p) EXPECT_EQ((*game.deck)[p - 1], deck(p)) << p;
}

// The first hand at a bet of 7 left 1993. The second hand's deal takes another 7, yet the stored
// game keeps 1993 and position 11. A second play restored from it deals the same five cards,
// charges 7 again to reach 1986, and ends at 16.
TEST_F(HandPlayTest, AGameKeptDuringAHandHasItsStakeBackAndDealsThatHandAgain) {
    typeBet("7");
    arrangeNoWin(deck);
    play.dealClicked();
    play.dealClicked();
    play.pauseEnded();
    play.dealClicked();  // the second hand, from position 11
    play.holdClicked(0);
    const auto dealt = play.cardsShown();
    const StoredGame game = play.storedGame();
    EXPECT_EQ(game.balance, "1993") << "the balance before this hand's deal";
    EXPECT_EQ(game.bet, "7");
    EXPECT_EQ(game.currentCard, 11);

    Deck otherDeck;
    RecordingView otherView;
    PayoutAmounts otherTable;
    HandPlay loaded{otherDeck, random, clock, sounds, otherTable, otherView};
    loaded.sMix();
    ASSERT_TRUE(loaded.restore(game));
    loaded.dealClicked();
    EXPECT_EQ(loaded.cardsShown(), dealt);
    EXPECT_EQ(loaded.balance(), "1986");
    EXPECT_EQ(otherDeck.CurrentCard, 16);
}

// After a restore, backs 2 through 47 - current show. For example, 30 gives backs 2 to 17, 45
// gives back 2 alone, and 46 or 53 give none. Every back is made visible first so that hiding is
// checked too.
TEST_F(HandPlayTest, ARestoredDeckShowsTheBacksTwoTo47LessThePosition) {
    for (int current : {1, 6, 30, 45, 46, 53}) {
        SCOPED_TRACE(current);
        for (int k = 1; k <= 47; ++k) view.backVisible[k] = true;
        StoredGame game;
        game.balance = "2150";
        game.currentCard = current;
        game.deck = reversedDeck();
        ASSERT_TRUE(play.restore(game));
        EXPECT_EQ(deck.CurrentCard, current);
        for (int k = 1; k <= 47; ++k) {
            EXPECT_EQ(view.backVisible[k], k >= 2 && k <= 47 - current) << "back " << k;
        }
    }
}

// The payout amounts follow the restored bet of 5. Before the deal backs 2 to 41 show, which is 40
// backs, and the deal of five cards from position 6 removes none of them.
TEST_F(HandPlayTest, AGameRestoredAtSixDealsFromPositionSix) {
    StoredGame game;
    game.balance = "2150";
    game.bet = "5";
    game.currentCard = 6;
    game.deck = reversedDeck();
    ASSERT_TRUE(play.restore(game));
    EXPECT_EQ(view.balance, "2150");
    EXPECT_EQ(view.bet, "5");
    EXPECT_EQ(table.sYourWin(8), 5) << "the payout table follows the bet";
    play.dealClicked();
    EXPECT_EQ(view.shown[0], kCardCount + 1 - 6);
    EXPECT_EQ(view.balance, "2145");
    EXPECT_EQ(view.visibleBacks(), 40) << "backs 2..41 stay until dealing reaches back 41";
}

// The backs are first set to 20 so that the restore has to rewrite them. A game with no deck is
// shuffled: position 1 whatever it held, all 47 backs, a new order, and the cards face down.
TEST_F(HandPlayTest, AGameWithoutADeckIsShuffled) {
    play.dealClicked();
    play.dealClicked();
    play.pauseEnded();
    for (int k = 1; k <= 47; ++k) view.backVisible[k] = k <= 20;
    const std::vector<int> before = *play.storedGame().deck;
    StoredGame game;
    game.currentCard = 30;
    ASSERT_TRUE(play.restore(game));
    EXPECT_EQ(deck.CurrentCard, 1) << "whatever position the game held";
    EXPECT_EQ(view.visibleBacks(), 47);
    EXPECT_NE(*play.storedGame().deck, before);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(view.shown[i], 0) << "face down";
}

// Each case gives the balance, the bet as stored and the bet shown. The cost checked is the number
// the shown bet reads. For example, 80 against 60 becomes 60, and 250 is capped at 100. abc, -3
// and 1e400 all fall to 1. A balance of 0 makes the bet 0.
TEST_F(HandPlayTest, ARestoredBetIsValidatedAgainstTheRestoredBalance) {
    struct Case {
        const char* balance;
        const char* bet;
        const char* validated;
    };
    // A whole number written another way counts by its value and shows as the box can show
    // it: the box always shows the bet that is played.
    const Case cases[] = {{"60", "80", "60"},    {"2000", "250", "100"}, {"2000", "0", "1"},
                          {"2000", "abc", "1"},  {"2000", "", "1"},      {"2000", "0050", "50"},
                          {"500", "007", "007"}, {"2000", "5.0", "5"},   {"2000", "+5", "5"},
                          {"2000", "05", "05"},  {"2000", "1e2", "100"}, {"2000", "-3", "1"},
                          {"0", "5", "0"},       {"3.0", "50", "3"},     {"2000", "1e400", "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bet);
        StoredGame game;
        game.balance = c.balance;
        game.bet = c.bet;
        ASSERT_TRUE(play.restore(game));
        EXPECT_EQ(view.bet, c.validated);
        // Row 8 of the payout table is priced at the validated bet, so it shows what will be
        // taken.
        EXPECT_EQ(table.sYourWin(8), numberOr0(c.validated));
    }
}

// 6400 is 100 doubled six times. Adding it to 9007199254740800 would pass 2^53, so the balance
// stops at 9007199254740992. Up to that value a double holds every whole number, so the stored
// game still has no problem.
TEST_F(HandPlayTest, TheBalanceStopsAtTheLargestAmountAndIsKeptAsItStands) {
    StoredGame game;
    game.balance = "9007199254740900";
    game.bet = "100";
    ASSERT_TRUE(play.restore(game));
    arrange("Jh Jd 2h 3d 4c");  // a pair of Jacks
    view.doubleUpTakes = 6400;  // doubled six times
    play.dealClicked();
    play.holdClicked(0);
    play.holdClicked(1);
    play.dealClicked();
    EXPECT_EQ(view.balance, "9007199254740992");
    EXPECT_EQ(play.storedGame().problem(), "") << "a game the table plays is one it can keep";
}

// Each way of writing 4321 is read by its value, then shown and stored as plain 4321.
TEST_F(HandPlayTest, ARestoredBalanceShowsAsTheNumberItIs) {
    for (const char* kept : {"4321", "4.321e3", "0004321", "+4321", "4321.000"}) {
        SCOPED_TRACE(kept);
        StoredGame game;
        game.balance = kept;
        ASSERT_TRUE(play.restore(game));
        EXPECT_EQ(view.balance, "4321");
        EXPECT_EQ(play.storedGame().balance, "4321");
    }
}

// The answer no comes first: the program is ended, nothing is dealt and the deck keeps its
// position. Answering yes then starts a new game at 2000 with a bet of 1, after which Deal deals
// without asking.
TEST_F(HandPlayTest, AGameWithoutCoinsAsksToStartAnewInsteadOfDealing) {
    StoredGame game;
    game.balance = "0";
    ASSERT_TRUE(play.restore(game));
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        view.asked.clear();
        view.answerLose = yes;
        view.programEnded = false;
        const int before = deck.CurrentCard;
        play.dealClicked();
        EXPECT_EQ(view.asked, std::vector<std::string>{"You lose. Start new game?"});
        EXPECT_EQ(view.programEnded, !yes);
        EXPECT_TRUE(play.WaitingForDeal()) << "nothing dealt";
        if (!yes) {
            EXPECT_EQ(deck.CurrentCard, before);
            EXPECT_EQ(view.balance, "0");
        }
    }
    EXPECT_EQ(view.balance, "2000");
    EXPECT_EQ(view.bet, "1");
    view.asked.clear();
    play.dealClicked();
    EXPECT_TRUE(view.asked.empty());
    EXPECT_FALSE(play.WaitingForDeal()) << "a game with coins deals";
}

// The play's state after one hand at a bet of 3 is the baseline that every refused restore must
// leave untouched. repeated gives two positions the same card, and outside puts 53 at the first
// position.
TEST_F(HandPlayTest, AGameWithAProblemIsRefusedAndChangesNothing) {
    typeBet("3");
    play.dealClicked();
    play.dealClicked();
    play.pauseEnded();
    const StoredGame before = play.storedGame();
    const RecordingView shown = view;
    std::vector<int> repeated = reversedDeck();
    repeated[4] = repeated[5];
    std::vector<int> outside = reversedDeck();
    outside[0] = 53;
    StoredGame bad[9];
    bad[0].balance = "lots";
    bad[1].currentCard = 0;
    bad[2].deck = repeated;
    bad[3].deck = outside;
    // A balance that is not a whole number of coins a double holds exactly, a bet that is a
    // number but not a whole one.
    bad[4].balance = "-5";
    bad[5].balance = "50.25";
    bad[6].balance = "9007199254740993";
    bad[7].balance = std::string(301, '9');
    bad[8].bet = "2.5";
    // Each bad game is tried with GameChanged both set and clear, to show that a refusal never
    // touches the flag.
    for (bool changed : {true, false}) {
        play.GameChanged = changed;
        for (const StoredGame& game : bad) {
            EXPECT_FALSE(game.problem().empty());
            EXPECT_FALSE(play.restore(game));
            EXPECT_EQ(play.GameChanged, changed);
        }
    }
    // A refused restore leaves the stored game and the view exactly as they were.
    const StoredGame after = play.storedGame();
    EXPECT_EQ(after.balance, before.balance);
    EXPECT_EQ(after.bet, before.bet);
    EXPECT_EQ(after.currentCard, before.currentCard);
    EXPECT_EQ(after.deck, before.deck);
    EXPECT_EQ(view.backVisible, shown.backVisible);
    EXPECT_EQ(view.balance, shown.balance);
}

// Even a default StoredGame restores successfully, and the flag keeps either value.
TEST_F(HandPlayTest, RestoringLeavesGameChangedAlone) {
    for (bool changed : {true, false}) {
        play.GameChanged = changed;
        ASSERT_TRUE(play.restore(StoredGame{}));
        EXPECT_EQ(play.GameChanged, changed);
    }
}

namespace {
// J♥ J♦ 2♥ 3♦ 4♣: the pair is the best hold. Five of the deck's cards follow, for a draw.
void dealJacks(HandPlay& play, Deck& deck, int heldMask) {
    // The first five cards are dealt and the next five feed a draw. Bit i of heldMask holds card
    // i.
    arrange(deck, "Jh Jd 2h 3d 4c 3h 4d 5c 6s 6h");
    play.dealClicked();
    for (int i = 0; i < 5; ++i) {
        if (heldMask >> i & 1) play.holdClicked(i);
    }
}
}  // namespace

// A Jack and a Two are held where the pair is best. DrewAnyway draws. ChangedHolds returns to the
// hand with the holds as they were. HeldTheBest switches to the pair. The question carries both
// holds and their expected returns at the bet of 4, and the record keeps the answer.
TEST_F(HandPlayTest, WithTheWarningOnACostlyDrawWaitsForThePlayersAnswer) {
    struct Case {
        DrawWarning answer;
        bool drawn;
        std::array<bool, 5> heldAfter;  // when not drawn
    };
    const Case cases[] = {
        {DrawWarning::DrewAnyway, true, {}},
        {DrawWarning::ChangedHolds, false, {true, false, true, false, false}},
        {DrawWarning::HeldTheBest, false, {true, true, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.answer));
        view = RecordingView{};
        PlayRecord record;
        play.setRecord(&record);
        play.sMix();
        play.setDrawWarning(true);
        typeBet("4");
        dealJacks(play, deck, 0b00101);  // a Jack and a Two
        const std::string balance = play.balance();
        view.answerCostlyDraw = c.answer;
        play.dealClicked();

        ASSERT_EQ(view.costlyDraws.size(), 1u);
        const CostlyDraw& asked = view.costlyDraws.front();
        EXPECT_EQ(asked.dealt, hand("Jh Jd 2h 3d 4c"));
        EXPECT_EQ(asked.heldMask, 0b00101);
        EXPECT_EQ(asked.bestMask, 0b00011);
        EXPECT_EQ(asked.bet, 4);
        const auto holds = HoldAnalysis().allHolds(asked.dealt);
        EXPECT_DOUBLE_EQ(asked.heldReturn, holds[0b00101].expected() * 4);
        EXPECT_DOUBLE_EQ(asked.bestReturn, holds[0b00011].expected() * 4);

        EXPECT_EQ(play.WaitingForDeal(), c.drawn);
        EXPECT_EQ(view.pausesStarted, c.drawn ? 1 : 0);
        ASSERT_FALSE(record.mistakes().empty());
        EXPECT_EQ(record.mistakes().back().warning, c.answer);
        // On a draw the held card at 0 stays and card 1 is replaced. Without a draw nothing has
        // been played: the balance and the cards are unchanged and the holds can still be changed.
        if (c.drawn) {
            EXPECT_EQ(view.shown[1], 2) << "the cards not held replaced";
            EXPECT_EQ(view.shown[0], 10);
            EXPECT_EQ(record.handsPlayed(), 1);
        } else {
            EXPECT_EQ(play.cardsShown(), hand("Jh Jd 2h 3d 4c")) << "nothing drawn";
            EXPECT_EQ(play.balance(), balance);
            EXPECT_TRUE(view.handDealt);
            EXPECT_TRUE(view.dealEnabled);
            EXPECT_EQ(record.handsPlayed(), 0);
            for (int i = 0; i < 5; ++i) {
                EXPECT_EQ(play.held(i), c.heldAfter[i]) << i;
                EXPECT_EQ(view.held[i], c.heldAfter[i]) << i;
                EXPECT_TRUE(view.holdEnabled[i]) << i;
            }
            // Deal again: the best holds draw without a question, the others are asked again.
            view.answerCostlyDraw = DrawWarning::DrewAnyway;
            play.dealClicked();
            EXPECT_EQ(view.costlyDraws.size(), c.answer == DrawWarning::HeldTheBest ? 1u : 2u);
            EXPECT_TRUE(play.WaitingForDeal());
        }
        play.pauseEnded();
        play.setRecord(nullptr);
    }
}

// The warning is asked about only when it is on and the hold returns less than the best. Holds
// that tie with the best draw silently. Every case draws and starts one pause.
TEST_F(HandPlayTest, NoQuestionForTheBestHoldsOrThoseThatTieWithThem) {
    struct Case {
        const char* what;
        const char* dealt;
        int heldMask;
        bool warning;
        bool asked;
    };
    const Case cases[] = {
        {"the pair of Jacks", "Jh Jd 2h 3d 4c", 0b00011, true, false},
        {"four Fives without their kicker", "5c 5d 6d 5h 5s", 0b11011, true, false},
        {"two suited cards as good as the best two", "7d 2s 5d 8h Th", 0b11000, true, false},
        {"the pair thrown away", "Jh Jd 2h 3d 4c", 0b00000, true, true},
        {"the pair thrown away, warning off", "Jh Jd 2h 3d 4c", 0b00000, false, false},
        {"a kicker kept, warning off", "Jh Jd 2h 3d 4c", 0b00111, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view = RecordingView{};
        view.answerCostlyDraw = DrawWarning::DrewAnyway;
        play.sMix();
        play.setDrawWarning(c.warning);
        arrange(c.dealt);
        play.dealClicked();
        for (int i = 0; i < 5; ++i) {
            if (c.heldMask >> i & 1) play.holdClicked(i);
        }
        play.dealClicked();
        EXPECT_EQ(view.costlyDraws.size(), c.asked ? 1u : 0u);
        EXPECT_TRUE(play.WaitingForDeal()) << "drawn";
        EXPECT_EQ(view.pausesStarted, 1);
        play.pauseEnded();
    }
}

TEST_F(HandPlayTest, WithoutAWindowACostlyDrawGoesOnUnasked) {
    PlayRecord record;
    play.setRecord(&record);
    play.setDrawWarning(true);
    // Once detached there is no window to ask, so the costly draw goes ahead. The record still
    // notes the mistake, with DrawWarning::None as its answer.
    play.detach();  // the unseen table: nobody to ask
    dealJacks(play, deck, 0);
    play.dealClicked();
    EXPECT_TRUE(play.WaitingForDeal());
    EXPECT_TRUE(view.costlyDraws.empty());
    ASSERT_EQ(record.mistakes().size(), 1u);
    EXPECT_EQ(record.mistakes().front().warning, DrawWarning::None);
}

// A deal sounds Deal, and each hold sounds Hold. The draw sounds Draw, then Win, or BigWin for
// four of a kind and the royal flush, and CoinsTaken only when the win is kept rather than lost in
// the double-up.
TEST_F(HandPlayTest, EachStepOfAHandAsksForItsSound) {
    using enum Sound;
    struct Case {
        const char* what;
        const char* cards;  // dealt, then drawn
        int heldMask;
        double doubleUpTakes;  // -1: the win as it stands
        std::vector<Sound> atTheDraw;
    };
    const Case cases[] = {
        {"no win", "3h 3d 4c 5s 9h 8d 9c Ts Qh Ad", 0b00000, -1, {Draw}},
        {"a pair of Jacks, taken", "Jh Jd 2h 3d 4c 3h 4d 5c", 0b00011, -1, {Draw, Win, CoinsTaken}},
        {"a pair of Jacks, lost in the double-up",
         "Jh Jd 2h 3d 4c 3h 4d 5c",
         0b00011,
         0,
         {Draw, Win}},
        {"a full house", "Jh Jd Jc 3h 3d", 0b11111, -1, {Draw, Win, CoinsTaken}},
        {"four of a kind", "Jh Jd Jc Js 3h 4h", 0b01111, -1, {Draw, BigWin, CoinsTaken}},
        {"a royal flash", "Th Jh Qh Kh Ah", 0b11111, -1, {Draw, BigWin, CoinsTaken}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view = RecordingView{};
        view.doubleUpTakes = c.doubleUpTakes;
        play.sMix();
        arrange(c.cards);
        // take() empties the recorder first, so leftover sounds from setup are not counted against
        // the deal.
        sounds.take();
        play.dealClicked();
        EXPECT_EQ(sounds.take(), std::vector<Sound>{Deal});
        for (int i = 0; i < 5; ++i) {
            if (c.heldMask >> i & 1) play.holdClicked(i);
        }
        EXPECT_EQ(sounds.take(), std::vector<Sound>(std::popcount(unsigned(c.heldMask)), Hold));
        play.dealClicked();
        EXPECT_EQ(sounds.take(), c.atTheDraw);
        play.pauseEnded();
        EXPECT_EQ(sounds.take(), std::vector<Sound>{}) << "the pause is silent";
    }
}

// A click on a held card and a repeated number key both let the hold go and sound Release. Between
// hands neither action makes a sound.
TEST_F(HandPlayTest, AHoldLetGoSoundsOtherwiseThanAHold) {
    using enum Sound;
    play.dealClicked();
    sounds.take();
    play.holdClicked(0);
    play.cardClicked(0);
    play.numberKeyReleased(3);
    play.numberKeyReleased(3);
    EXPECT_EQ(sounds.take(), (std::vector<Sound>{Hold, Release, Hold, Release}));
    // Nothing to hold between hands: no sound either.
    play.dealClicked();
    play.pauseEnded();
    sounds.take();
    play.holdClicked(0);
    play.numberKeyReleased(1);
    EXPECT_EQ(sounds.take(), std::vector<Sound>{});
}
