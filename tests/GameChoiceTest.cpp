// SPDX-License-Identifier: GPL-3.0-or-later
// The games beside the table's own, as the card table plays them: the deck of 53 and its stack,
// each game's payout table and scoring, the change of game between hands, the rules window's
// hands, the pay tables offered, and what a save, the settings and the record keep of a game.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "TempFolder.h"
#include "TestDoubles.h"
#include "cards/CardNotation.h"
#include "cards/FinalHandTable.h"
#include "cards/GameGuide.h"
#include "cards/Games.h"
#include "cards/Module.h"
#include "cards/NumberText.h"
#include "cards/PayTablePresets.h"
#include "cards/PayoutAmounts.h"
#include "saves/GameRecords.h"
#include "saves/PlayerSettings.h"
#include "saves/RecordFile.h"
#include "saves/SaveFile.h"
#include "table/HandPlay.h"

namespace {
const Game& game(GameId id) { return Games::get(id); }

std::vector<int> codes(std::string_view text) {
    const std::vector<CardCode> read = cards(text);
    return {read.begin(), read.end()};
}

// Each code of a deck of that size, in a fixed order no shuffle gives.
std::vector<int> orderedDeck(int size) {
    std::vector<int> deck(size);
    for (int p = 0; p < size; ++p) deck[p] = (7 * p) % size + 1;
    return deck;
}
}  // namespace

TEST(DeckOfAGame, TheJokersDeckIsShuffledWholeAndItsStackHasABackMore) {
    Deck deck;
    MixingRandom random(5);
    FrozenClock clock;
    for (int size : {52, 53}) {
        SCOPED_TRACE(size);
        deck.setSize(size);
        std::vector<int> shown;
        deck.shuffle(random, clock, [&](int p) { shown.push_back(p); });
        std::set<int> cards;
        for (int p = 1; p <= size; ++p) cards.insert(deck(p));
        EXPECT_EQ(cards.size(), std::size_t(size));
        EXPECT_EQ(*cards.begin(), 1);
        EXPECT_EQ(*cards.rbegin(), size);
        EXPECT_EQ(deck.CurrentCard, 1);
        EXPECT_EQ(deck.cardsLeft(), size);
        EXPECT_THROW(deck(size + 1), std::out_of_range);
    }
    // One back for each card left, never more than the stack: 47 backs for 52 cards, 48 for 53.
    struct Case {
        int size, currentCard, visible, hiddenByTaking;
    };
    for (const Case c : {Case{52, 1, 47, 0},
                         {52, 6, 47, 47},
                         {52, 9, 44, 44},
                         {52, 41, 12, 12},
                         {53, 1, 48, 0},
                         {53, 6, 48, 48},
                         {53, 7, 47, 47},
                         {53, 42, 12, 12},
                         {53, 53, 1, 1},
                         {53, 54, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.size) + " at " + std::to_string(c.currentCard));
        EXPECT_EQ(visibleBackCount(c.currentCard, c.size), c.visible);
        EXPECT_EQ(backForPosition(c.currentCard, c.size), c.hiddenByTaking);
    }
}

// The amount of a win is the row's multiplier times the bet, shown and paid alike, and only the
// game's own rows light up.
TEST(PayoutTableOfAGame, AmountsFollowTheBetAndTheRowsOfTheGame) {
    struct Case {
        GameId game;
        double bet;
        int row;
        const char* amount;
    };
    for (const Case c : {Case{GameId::Jacks, 5, 0, "4000"},
                         {GameId::Bonus, 3, 2, "240"},
                         {GameId::DoubleDoubleBonus, 100, 2, "40000"},
                         {GameId::DoubleDoubleBonus, 7, 12, "7"},
                         {GameId::DeucesWild, 2, 9, "2"},
                         {GameId::Joker, 100, 0, "80000"},
                         {GameId::Table, 7, 3, "245"}}) {
        SCOPED_TRACE(std::string(game(c.game).key) + " row " + std::to_string(c.row));
        PayoutAmounts table;
        table.setGame(game(c.game));
        table.Cost(c.bet);
        EXPECT_EQ(table.amountText(c.row), c.amount);
        EXPECT_EQ(table.sYourWin(c.row), numberOr0(c.amount));
        table.sWin(std::uint8_t(c.row + 1));
        EXPECT_EQ(table.highlighted(), c.row);
        table.sWin(std::uint8_t(game(c.game).rowCount() + 1));
        EXPECT_EQ(table.highlighted(), -1) << "no such row: nothing red";
    }
}

TEST(PayoutTableOfAGame, AFinalHandIsPaidByItsGamesRow) {
    struct Case {
        GameId game;
        const char* cards;
        int row;     // -1: no win
        double win;  // at a bet of 3
    };
    for (const Case c : {
             Case{GameId::Jacks, "As 2d 3c 4h 5s", 5, 12},  // the low straight counts
             {GameId::Table, "As 2d 3c 4h 5s", -1, 0},      // here it does not
             {GameId::Bonus, "3h 3d 3c 3s Kd", 3, 120},
             {GameId::DoubleDoubleBonus, "Ah Ad Ac As 3d", 2, 1200},
             {GameId::DoubleDoubleBonus, "Qh 6c Qs 6d 9s", 11, 3},
             {GameId::DeucesWild, "Ts Js 2d Ks As", 2, 75},  // a Two makes the royal
             {GameId::DeucesWild, "2h 2d 2c 2s 9h", 1, 600},
             {GameId::DeucesWild, "Jh Jd 5c 8s 9h", -1, 0},  // a pair pays nothing
             {GameId::Joker, "Kh Jk 7c 3d 4s", 10, 3},       // the joker pairs the King
             {GameId::Joker, "9h 9d 9c 9s Jk", 1, 600},
             {GameId::Joker, "Qh Qd 7c 3d 4s", -1, 0},
         }) {
        SCOPED_TRACE(std::string(game(c.game).key) + " " + c.cards);
        PayoutAmounts table;
        table.setGame(game(c.game));
        table.Cost(3);
        EXPECT_EQ(Module::EvaluateHand(game(c.game), table, hand(c.cards)), c.win);
        EXPECT_EQ(table.highlighted(), c.row);
    }
}

TEST(GameGuide, EachRowHasAHandThatMakesItLowestFirst) {
    for (const Game& g : Games::all()) {
        if (g.id == GameId::Table) continue;  // the rules window's own
        SCOPED_TRACE(g.key);
        const std::vector<RowExample> examples = rowExamples(g);
        ASSERT_EQ(int(examples.size()), g.rowCount());
        for (int i = 0; i < g.rowCount(); ++i) {
            const RowExample& e = examples[i];
            EXPECT_EQ(e.row, g.rowCount() - 1 - i);
            EXPECT_EQ(std::set<int>(e.cards.begin(), e.cards.end()).size(), 5u) << e.row;
            for (CardCode code : e.cards) EXPECT_TRUE(code >= 1 && code <= g.deckSize) << e.row;
            EXPECT_EQ(g.rowOf(e.cards), e.row) << cardsNotation(e.cards);
        }
        EXPECT_FALSE(gameRules(g).empty());
    }
    // The examples of the wild games show their wild cards at work.
    auto wildIn = [](const Game& g) {
        int n = 0;
        for (const RowExample& e : rowExamples(g))
            n += std::ranges::any_of(e.cards, [&](CardCode c) { return g.isWild(c); });
        return n;
    };
    EXPECT_GE(wildIn(game(GameId::DeucesWild)), 5);
    EXPECT_GE(wildIn(game(GameId::Joker)), 5);
}

// The Twos of Deuces Wild look like any Two, so the table marks them; the joker's face says
// what it is.
TEST(WildCards, OnlyTheWildTwosAreMarked) {
    struct Case {
        GameId game;
        const char* card;
        bool wild, marked;
    };
    for (const Case c : {Case{GameId::DeucesWild, "2s", true, true},
                         {GameId::DeucesWild, "3s", false, false},
                         {GameId::Joker, "Jk", true, false},
                         {GameId::Joker, "2s", false, false},
                         {GameId::Table, "2s", false, false}}) {
        SCOPED_TRACE(std::string(game(c.game).key) + " " + c.card);
        const CardCode code = CardCode(codes(c.card).at(0));
        EXPECT_EQ(game(c.game).isWild(code), c.wild);
        EXPECT_EQ(game(c.game).marksWild(code), c.marked);
    }
}

TEST(PayTablePresets, EachGameOffersItsCommonTables) {
    EXPECT_TRUE(payTablePresets(game(GameId::Table)).empty());
    for (const Game& g : Games::all()) {
        if (g.id == GameId::Table) continue;
        SCOPED_TRACE(g.key);
        const auto presets = payTablePresets(g);
        EXPECT_GE(presets.size(), 3u);
        std::set<std::vector<int>> tables{g.fullPay()};
        for (const PayTablePreset& p : presets) {
            const std::span<const int> m = p.of(g);
            EXPECT_TRUE(std::ranges::all_of(m, [](int x) { return x > 0; })) << p.name;
            EXPECT_TRUE(std::all_of(p.multipliers.begin() + g.rowCount(), p.multipliers.end(),
                                    [](int x) { return x == 0; }))
                << p.name;
            EXPECT_TRUE(tables.insert({m.begin(), m.end()}).second) << p.name << " twice";
        }
    }
}

namespace {
class GameChangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        play.sMix();
        play.setBet("5");
        play.Text1_LostFocus();
    }
    // A deal of the first five cards and a draw of the next ones, the holds given as positions.
    void playHand(std::string_view cards, std::initializer_list<int> holds) {
        int p = deck.CurrentCard;
        for (int code : codes(cards)) {
            for (int q = 1; q <= deck.size(); ++q) {
                if (deck(q) != code) continue;
                deck.set(q, deck(p));
                deck.set(p++, CardCode(code));
                break;
            }
        }
        play.dealClicked();
        for (int i : holds) play.holdClicked(i);
        play.dealClicked();
    }

    MixingRandom random{3};
    FrozenClock clock;
    Deck deck;
    PayoutAmounts table;
    RecordingView view;
    RecordingSounds sounds;
    HandPlay play{deck, random, clock, sounds, table, view};
};
}  // namespace

TEST_F(GameChangeTest, OnlyBetweenHandsWithTheBalanceAndTheBetCarriedOver) {
    arrangeNoWin(deck);
    play.dealClicked();
    EXPECT_FALSE(play.changeGame(game(GameId::Joker))) << "a hand is dealt";
    play.dealClicked();
    EXPECT_FALSE(play.changeGame(game(GameId::Joker))) << "the pause after it";
    EXPECT_EQ(&play.game(), &game(GameId::Table));
    EXPECT_EQ(view.gameShown, nullptr);
    play.pauseEnded();

    ASSERT_TRUE(play.changeGame(game(GameId::Joker)));
    EXPECT_EQ(view.gameShown, &game(GameId::Joker));
    EXPECT_EQ(&table.game(), &game(GameId::Joker));
    EXPECT_EQ(play.balance(), "1995");
    EXPECT_EQ(play.bet(), "5");
    EXPECT_EQ(table.amountText(0), "4000") << "the table shows the new game's rows for the bet";
    EXPECT_EQ(deck.size(), 53);
    EXPECT_EQ(deck.CurrentCard, 1) << "a fresh deck";
    EXPECT_EQ(view.visibleBacks(), 48);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(view.shown[i], 0) << "face down";

    // And back: a deck of 52 again, whose 48th back the table no longer shows.
    ASSERT_TRUE(play.changeGame(game(GameId::Table)));
    EXPECT_EQ(deck.size(), 52);
    EXPECT_EQ(table.amountText(0), "5000");
}

TEST_F(GameChangeTest, EachGameIsPlayedAndPaidByItsOwnRows) {
    struct Case {
        GameId game;
        const char* cards;  // the deal, then the draw
        std::initializer_list<int> holds;
        int row;
        Sound sound;
    };
    const Case cases[] = {
        {GameId::Jacks, "Jh Jd 3h 3d 5c 9s", {0, 1, 2, 3}, 7, Sound::Win},
        {GameId::Bonus, "Ah Ad Ac 4h 6d As 8h", {0, 1, 2}, 2, Sound::BigWin},
        {GameId::DoubleDoubleBonus, "Ah Ad Ac As 8h 3d", {0, 1, 2, 3}, 2, Sound::BigWin},
        // A wild win: two Twos with a pair of Nines make four of a kind.
        {GameId::DeucesWild, "2h 2d 9h 9d 5c 7s", {0, 1, 2, 3}, 5, Sound::Win},
        // A joker win: the joker with a pair of Kings makes three of a kind.
        {GameId::Joker, "Jk Kh Kd 4h 6d 9c 7s", {0, 1, 2}, 8, Sound::Win},
    };
    for (const Case& c : cases) {
        const Game& g = game(c.game);
        SCOPED_TRACE(g.key);
        ASSERT_TRUE(play.changeGame(g));
        const double before = numberOr0(play.balance());
        view.doubleUpWins.clear();
        view.doubleUpHands.clear();
        sounds.take();
        playHand(c.cards, c.holds);
        EXPECT_EQ(table.highlighted(), c.row);
        ASSERT_EQ(view.doubleUpWins.size(), 1u);
        EXPECT_EQ(view.doubleUpWins[0], 5.0 * g.rows[c.row].multiplier);
        EXPECT_EQ(view.doubleUpHands[0], g.rows[c.row].name);
        EXPECT_EQ(numberOr0(play.balance()), before - 5 + 5.0 * g.rows[c.row].multiplier);
        const std::vector<Sound> heard = sounds.take();
        EXPECT_NE(std::find(heard.begin(), heard.end(), c.sound), heard.end());
        play.pauseEnded();
    }
}

// The trainer's check of a game just chosen waits for the game's tables when they are still
// being built, and the table is told it waits, so it shows the busy pointer, until the check is
// done; once they are there, it is not told. (Whether they are built by the first check depends
// on the other tests of the process and on the thread building them.)
TEST_F(GameChangeTest, TheTrainersFirstCheckInANewGameSaysItWaits) {
    play.setDrawWarning(true);
    view.answerCostlyDraw = DrawWarning::DrewAnyway;
    const Game& deuces = game(GameId::DeucesWild);
    ASSERT_TRUE(play.changeGame(deuces));
    for (int hand = 0; hand < 2; ++hand) {
        SCOPED_TRACE(hand);
        const bool ready = FinalHandTable::built(deuces);
        view.busyTimes = 0;
        // Nothing held of two wild Twos: a costly draw, asked about.
        playHand("2h 2d 9h 5d 7c Ks 3c 4d 6h 8s", {});
        EXPECT_LE(view.busyTimes, ready ? 0 : 1);
        EXPECT_FALSE(view.busy);
        EXPECT_EQ(view.costlyDraws.size(), 1u);
        EXPECT_TRUE(play.WaitingForDeal()) << "drawn anyway";
        play.pauseEnded();
        view.costlyDraws.clear();
        EXPECT_TRUE(FinalHandTable::built(deuces));
    }
}

TEST_F(GameChangeTest, TheJokersDeckIsReshuffledWithElevenCardsLeftAsAny) {
    ASSERT_TRUE(play.changeGame(game(GameId::Joker)));
    // A hand of five held takes five cards: from 37 the pause finds 12 left, from 38 eleven.
    for (int from : {37, 38}) {
        SCOPED_TRACE(from);
        deck.CurrentCard = from;
        arrangeNoWin(deck);
        play.dealClicked();
        for (int i = 0; i < 5; ++i) play.holdClicked(i);
        play.dealClicked();
        play.pauseEnded();
        EXPECT_EQ(deck.CurrentCard, from == 38 ? 1 : from + 5);
    }
}

TEST_F(GameChangeTest, AGameKeptIsItsGameWithItsWholeDeckAndComesBackSo) {
    ASSERT_TRUE(play.changeGame(game(GameId::Joker)));
    StoredGame kept = play.storedGame();
    EXPECT_EQ(kept.game, GameId::Joker);
    ASSERT_TRUE(kept.deck);
    EXPECT_EQ(kept.deck->size(), 53u);
    EXPECT_EQ(kept.problem(), "");

    // Restoring it from another game switches the table back, the deck as kept.
    ASSERT_TRUE(play.changeGame(game(GameId::DeucesWild)));
    kept.currentCard = 20;
    ASSERT_TRUE(play.restore(kept));
    EXPECT_EQ(&play.game(), &game(GameId::Joker));
    EXPECT_EQ(view.gameShown, &game(GameId::Joker));
    EXPECT_EQ(deck.CurrentCard, 20);
    for (int p = 1; p <= 53; ++p) ASSERT_EQ(deck(p), (*kept.deck)[p - 1]) << p;
    EXPECT_EQ(view.visibleBacks(), visibleBackCount(20, 53)) << "the stack mirrors the deck";

    // A deck that does not fit its game is refused, and nothing changes.
    StoredGame short52 = kept;
    short52.deck = orderedDeck(52);
    StoredGame jokerInJacks = kept;
    jokerInJacks.game = GameId::Jacks;
    for (const StoredGame& bad : {short52, jokerInJacks}) {
        EXPECT_NE(bad.problem(), "");
        EXPECT_FALSE(play.restore(bad));
        EXPECT_EQ(&play.game(), &game(GameId::Joker));
        EXPECT_EQ(deck.CurrentCard, 20);
    }
}

TEST(SaveOfAGame, TheTablesOwnIsVersion11AndEveryOtherNamesItsGame) {
    TempFolder folder;
    for (const Game& g : Games::all()) {
        SCOPED_TRACE(g.key);
        StoredGame kept;
        kept.game = g.id;
        kept.balance = "2150";
        kept.bet = "5";
        kept.currentCard = 12;
        kept.deck = orderedDeck(g.deckSize);
        std::string cards;
        for (int code : *kept.deck) cards += char(code + kDeckOffset);
        const std::string head =
            g.id == GameId::Table ? "[Poker]\r\nVersion=1.1\r\n"
                                  : "[Poker]\r\nVersion=2\r\nGame=" + std::string(g.key) + "\r\n";
        EXPECT_EQ(saveFileText(kept),
                  head + "Cash=2150\r\nRate=5\r\nCurrentCard=12\r\nCards=" + cards + "\r\n");

        const std::string slot = folder.file("Save1.psv");
        ASSERT_EQ(writeSlot(slot, kept), "");
        const SlotRead read = readSlot(slot);
        ASSERT_TRUE(read.sound()) << read.problem;
        EXPECT_EQ(read.game.game, g.id);
        EXPECT_EQ(read.game.deck, kept.deck);
        EXPECT_EQ(read.game.currentCard, 12);
        const SlotPreview preview = previewSlot(slot);
        EXPECT_EQ(preview.game, &g);
        EXPECT_EQ(preview.cash, "2150");
    }
}

TEST(SaveOfAGame, AGameNotKnownOrADeckThatDoesNotFitIsRefused) {
    std::string joker53, jacks53;
    for (int code : orderedDeck(53)) joker53 += char(code + kDeckOffset);
    const std::string v2 = "[Poker]\r\nVersion=2\r\n";
    struct Case {
        const char* name;
        std::string file;
        const char* says;
    };
    const Case cases[] = {
        {"no game named", v2 + "Cash=5\r\n", "names no game"},
        {"a game not known", v2 + "Game=blackjack\r\n", "\"blackjack\" is not one this program"},
        {"the joker's deck in Jacks or Better", v2 + "Game=jacks\r\nCards=" + joker53 + "\r\n",
         "53 cards, not 52"},
        {"52 cards for the joker", v2 + "Game=joker\r\nCards=" + joker53.substr(1) + "\r\n",
         "52 cards, not 53"},
        {"the joker in a deck of 52",
         v2 + "Game=deuces-wild\r\nCards=" + joker53.substr(0, 51) + char(53 + kDeckOffset) +
             "\r\n",
         "not a card"},
        {"past the joker's deck", v2 + "Game=joker\r\nCurrentCard=55\r\n", "from 1 to 54"},
        {"the joker's deck in a version 1.1 file", "[Poker]\r\nCards=" + joker53 + "\r\n",
         "not a card"},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(folder.file("Save2.psv"), c.file);
        const SlotRead read = readSlot(folder.file("Save2.psv"));
        EXPECT_FALSE(read.sound());
        EXPECT_NE(read.problem.find(c.says), std::string::npos) << read.problem;
    }
    writeBytes(folder.file("Save2.psv"), v2 + "Game=joker\r\nCurrentCard=54\r\n");
    EXPECT_TRUE(readSlot(folder.file("Save2.psv")).sound()) << "every card of 53 taken";
    writeBytes(folder.file("Save2.psv"), v2 + "Game=blackjack\r\nCash=7\r\n");
    const SlotPreview preview = previewSlot(folder.file("Save2.psv"));
    EXPECT_EQ(preview.game, nullptr);
    EXPECT_EQ(preview.gameKey, "blackjack");
    EXPECT_EQ(preview.cash, "7");
}

TEST(SettingsOfAGame, TheGameIsKeptByItsKeyAndAnythingElseIsTheTablesOwn) {
    TempFolder folder;
    const std::string path = folder.file("orvat-poker.conf");
    struct Case {
        const char* text;
        GameId game;
    };
    for (const Case c : {Case{"[General]\ngame=deuces-wild\n", GameId::DeucesWild},
                         {"[General]\ngame=joker\nsound=true\n", GameId::Joker},
                         {"[General]\ngame=Joker\n", GameId::Table},
                         {"[General]\ngame=poker\n", GameId::Table},
                         {"[General]\ngame=\n", GameId::Table},
                         {"[General]\ngame=jacks \n", GameId::Jacks},  // blanks round it drop
                         {"[Other]\ngame=bonus\n", GameId::Table},
                         {"", GameId::Table}}) {
        SCOPED_TRACE(c.text);
        writeBytes(path, c.text);
        EXPECT_EQ(&PlayerSettings(path).game(), &game(c.game));
    }
    // Written as the other choices are, in the same file: LF lines, the rest kept.
    writeBytes(path, "[General]\nsound=true\n");
    PlayerSettings settings(path);
    EXPECT_EQ(settings.setGame(game(GameId::DoubleDoubleBonus)), "");
    EXPECT_EQ(readBytes(path), "[General]\nsound=true\ngame=double-double-bonus\n");
    EXPECT_EQ(&PlayerSettings(path).game(), &game(GameId::DoubleDoubleBonus));
}

TEST(RecordOfAGame, EachGameKeepsItsOwnFileTheTablesOwnAsBefore) {
    TempFolder folder;
    const std::string tableFile = folder.file("record.txt");
    // A record file as an older program wrote it is the table's own game's.
    {
        PlayRecord old;
        old.handDealt(2, 100);
        old.handDrawn(hand("Jh Jd 2h 3d 4c"), 0b11, hand("Jh Jd 3h 4d 5c"), 2, 2, 100);
        writeBytes(tableFile, recordFileText(old));
    }
    {
        GameRecords records(tableFile);
        EXPECT_EQ(records.pathOf(game(GameId::Joker)), folder.file("record-joker.txt"));
        EXPECT_EQ(records.of(game(GameId::Table)).allRuns().handsPlayed(), 1);
        EXPECT_FALSE(records.opened(game(GameId::Joker))) << "read only when asked for";
        RecordKeeper& joker = records.of(game(GameId::Joker));
        joker.handDealt(1, 100);
        joker.handDrawn(hand("Kh Jk 2c 3d 4s"), 0b11, hand("Kh Jk 7c 8d 9s"), 1, 1, 100);
    }
    const std::string jokerText = readBytes(folder.file("record-joker.txt"));
    EXPECT_TRUE(
        jokerText.starts_with("orvat-poker record 2\ngame joker\n"
                              "table 800 200 100 50 20 7 5 3 2 1 1\nhands 1\n"))
        << jokerText;
    EXPECT_NE(jokerText.find("\nwins 0 0 0 0 0 0 0 0 0 0 1\n"), std::string::npos) << jokerText;
    EXPECT_NE(jokerText.find("\nunweighed 12 53 27 15 42 3 1 none draw\n"), std::string::npos)
        << "the joker's card is 53: " << jokerText;
    EXPECT_TRUE(readBytes(tableFile).starts_with("orvat-poker record 1\ntable 1000 500"))
        << "the table's own file is as it was";
    // Each read back as its game's; neither as the other's.
    const RecordRead joker = readRecordFile(folder.file("record-joker.txt"), game(GameId::Joker));
    ASSERT_EQ(joker.status, RecordRead::Status::Read) << joker.problem;
    EXPECT_EQ(joker.record->wins()[10], 1);
    EXPECT_EQ(joker.record->expectedBest() > 0, true) << "weighed by the joker's tables";
    EXPECT_EQ(parseRecordFile(jokerText).status, RecordRead::Status::Refused);
    EXPECT_EQ(parseRecordFile(readBytes(tableFile), game(GameId::Joker)).status,
              RecordRead::Status::Refused);
    EXPECT_EQ(parseRecordFile(jokerText, game(GameId::DeucesWild)).status,
              RecordRead::Status::Refused);
}
