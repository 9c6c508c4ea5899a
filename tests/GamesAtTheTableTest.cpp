// SPDX-License-Identifier: GPL-3.0-or-later
// Each game at the real card table: chosen from the Game menu between hands, its payout table
// laid out and paid by, its wild cards and joker shown and named, a slot saved and loaded, and
// the choice remembered.
#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "TableFixture.h"
#include "art/Announcer.h"
#include "art/Palette.h"
#include "art/WidgetColours.h"
#include "cards/CardNotation.h"
#include "cards/Games.h"
#include "saves/Form4.h"
#include "saves/SaveFile.h"
#include "table/Form2.h"

namespace {
class GamesAtTheTableTest : public TableFixture {
protected:
    QAction* gameItem(GameId id) const {
        return child<QAction>(QStringLiteral("Mnu_Games(%1)").arg(static_cast<int>(id)));
    }
    void choose(GameId id) const {
        gameItem(id)->trigger();
        ASSERT_EQ(&play.game(), &Games::get(id));
    }
    void setBet(const char* bet) const {
        betBox()->setText(bet);
        play.betEdited(bet);
        form->Text1_LostFocus();
    }
    int shownBacks() const {
        int n = 0;
        for (int k = 1; k <= kMostStackBacks; ++k) n += back(k)->isVisible();
        return n;
    }
    QString slotPath(int n) const {
        return saveFolder.path() + QStringLiteral("/Save%1.psv").arg(n);
    }
    // Saves into, or loads from, slot n through the menu and the save/load window.
    void useSlot(const char* command, int n) {
        whenModalOpens(
            [n](QWidget* modal) {
                auto* window = qobject_cast<Form4*>(modal);
                auto* list = window->findChild<QListWidget*>("List1");
                ASSERT_TRUE(QTest::qWaitFor([&] { return list->count() == 10; }, 2000));
                list->setCurrentRow(n - 1);
                window->findChild<QPushButton*>("Command1")->click();
            },
            "Form4");
        child<QAction>(command)->trigger();
        QApplication::processEvents();
    }
    void endHand() const {
        if (pauseTimer()->isActive()) endPause();
    }
};
}  // namespace

// A scripted deal in each game: the cards shown (a wild Two marked and named, the joker with
// its own face), a win paid by the game's row in red, the double-up offered its amount, and
// the balance.
TEST_F(GamesAtTheTableTest, EachGamePaysByItsOwnRowsFromAScriptedDeck) {
    struct Case {
        GameId game;
        const char* cards;  // the deal, then the draw
        std::vector<int> holds;
        int row;
        int extraPixels;  // the payout table's rows past nine, 12 pixels each
    };
    const Case cases[] = {
        {GameId::Table, "Jh Jd 2h 3d 4c 3h 4d 5c", {0, 1}, 8, 0},
        {GameId::Jacks, "As 2d 3c 4h 9s 5s", {0, 1, 2, 3}, 5, 0},  // the low straight pays
        {GameId::Bonus, "Ah Ad Ac 4h 6d As 8h", {0, 1, 2}, 2, 24},
        {GameId::DoubleDoubleBonus, "Ah Ad Ac As 8h 3d", {0, 1, 2, 3}, 2, 48},
        // Two wild Twos with a pair of Nines: four of a kind.
        {GameId::DeucesWild, "2h 2d 9h 9d 5c 7s", {0, 1, 2, 3}, 5, 12},
        // The joker with a pair of Kings: three of a kind.
        {GameId::Joker, "Jk Kh Kd 4h 6d 9c 7s", {0, 1, 2}, 8, 24},
    };
    for (const Case& c : cases) {
        const Game& game = Games::get(c.game);
        SCOPED_TRACE(game.key);
        choose(c.game);
        EXPECT_TRUE(gameItem(c.game)->isChecked());
        // The table, the window and everything under the table as tall as the game's rows.
        EXPECT_EQ(child("Pravila1")->height(), 121 + c.extraPixels);
        EXPECT_EQ(form->centralWidget()->height(), 361 + c.extraPixels);
        EXPECT_EQ(card(0)->y(), 176 + c.extraPixels);
        EXPECT_EQ(child("ucDeal1")->y(), 320 + c.extraPixels);
        for (int row = 0; row < kMaxRows; ++row) {
            auto* name = form->findChild<QLabel*>(QStringLiteral("Label1(%1)").arg(row));
            EXPECT_EQ(name && name->isVisible(), row < game.rowCount()) << row;
        }
        EXPECT_EQ(shownBacks(), stackBacks(game.deckSize)) << "a fresh deck";

        setBet("3");
        arrange(deck, c.cards);
        clickDeal();
        const CardsRead dealt = readCards(c.cards, game.deckSize);
        for (int i = 0; i < 5; ++i) {
            const CardCode code = dealt.cards[i];
            const bool wild = game.marksWild(code);
            const Picture& face = wild ? pictures.WildCard(code) : pictures.Card(code);
            EXPECT_EQ(card(i)->picture().pixmap.cacheKey(), face.pixmap.cacheKey()) << i;
            EXPECT_EQ(card(i)->accessibleName().toStdString(),
                      cardAccessibleName(code, false, wild));
        }
        for (int i : c.holds) clickHold(i);
        const QString amount = QString::number(3 * game.rows[c.row].multiplier);
        QString offered;
        whenModalOpens([&offered](QWidget* modal) {
            auto* doubleUp = qobject_cast<Form2*>(modal);
            ASSERT_NE(doubleUp, nullptr);
            offered = doubleUp->findChild<QLabel*>("Label1")->text();
            doubleUp->findChild<QPushButton*>("Command3")->click();
        });
        const double before = balance().toDouble();
        clickDeal();
        EXPECT_EQ(offered, amount);
        EXPECT_EQ(balance().toDouble(), before + amount.toDouble());
        for (int row = 0; row < game.rowCount(); ++row) {
            EXPECT_EQ(textColour(child<QLabel>(QStringLiteral("Label1(%1)").arg(row))),
                      bgr(row == c.row ? palette::kRed : palette::kLightGrey))
                << row;
        }
        EXPECT_EQ(child<QLabel>(QStringLiteral("Label2(%1)").arg(c.row))->text(), amount);
        endHand();
    }
}

TEST_F(GamesAtTheTableTest, TheGameChangesOnlyBetweenHandsAndIsRemembered) {
    arrangeNoWin(deck);
    clickDeal();
    for (const Game& game : Games::all()) {
        EXPECT_FALSE(gameItem(game.id)->isEnabled()) << "during a hand: " << game.key;
    }
    typeKey(Qt::Key_5, Qt::ControlModifier);
    EXPECT_EQ(&play.game(), &Games::table()) << "the key is the menu's, greyed";
    clickDeal();
    EXPECT_FALSE(gameItem(GameId::Joker)->isEnabled()) << "in the pause after it";
    endPause();
    EXPECT_TRUE(gameItem(GameId::Joker)->isEnabled());
    const QString coins = balance();

    typeKey(Qt::Key_6, Qt::ControlModifier);
    EXPECT_EQ(&play.game(), &Games::get(GameId::Joker));
    EXPECT_EQ(balance(), coins);
    EXPECT_TRUE(back(48)->isVisible()) << "the stack of 53 cards has a back more";
    EXPECT_EQ(&settings.game(), &Games::get(GameId::Joker));
    QFile conf(QString::fromStdString(settings.path()));
    ASSERT_TRUE(conf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(conf.readAll().contains("\ngame=joker\n"));

    // The next run starts in the game left, its window laid out for it.
    form.reset();
    PlayerSettings next(settings.path());
    GameServices services{random, clock, deck, pictures, sounds, next};
    HandPlay fresh(deck, random, clock, sounds);
    auto table = std::make_unique<Form1>(services, fresh, rig.games);
    EXPECT_EQ(&fresh.game(), &Games::get(GameId::Joker));
    EXPECT_TRUE(table->findChild<QAction*>("Mnu_Games(5)")->isChecked());
    EXPECT_EQ(table->findChild<QWidget*>("Pravila1")->height(), 145);
    EXPECT_EQ(deck.size(), 53);
    table.reset();
    form = rig.table();
    form->show();

    // Back to the table's own game: its 47 backs, its own table.
    choose(GameId::Table);
    EXPECT_FALSE(back(48)->isVisible());
    EXPECT_EQ(shownBacks(), 47);
    EXPECT_EQ(child("Pravila1")->height(), 121);
}

// A slot of each game saved and loaded again from another game: the table's own game's bytes
// as ever, the others naming their game and keeping their whole deck, the load window naming
// the game, the load bringing the game back.
TEST_F(GamesAtTheTableTest, ASlotOfEachGameIsSavedAndLoadedBack) {
    std::map<int, StoredGame> saved;
    for (const Game& game : Games::all()) {
        SCOPED_TRACE(game.key);
        const int slot = static_cast<int>(game.id) + 1;
        choose(game.id);
        arrangeNoWin(deck);
        clickDeal();
        clickDeal();
        endHand();
        saved[slot] = play.storedGame();
        useSlot("Mnu_Save", slot);
        QFile file(slotPath(slot));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll().toStdString(), saveFileText(saved[slot]));
        if (game.id == GameId::Table) {
            EXPECT_TRUE(saveFileText(saved[slot]).starts_with("[Poker]\r\nVersion=1.1\r\nCash="));
        }
    }
    choose(GameId::Bonus);
    for (const Game& game : Games::all()) {
        SCOPED_TRACE(game.key);
        const int slot = static_cast<int>(game.id) + 1;
        QString previewed;
        whenModalOpens(
            [slot, &previewed](QWidget* modal) {
                auto* list = modal->findChild<QListWidget*>("List1");
                ASSERT_TRUE(QTest::qWaitFor([&] { return list->count() == 10; }, 2000));
                list->setCurrentRow(slot - 1);
                previewed = modal->findChild<QLabel*>("Label4")->text();
                modal->findChild<QPushButton*>("Command1")->click();
            },
            "Form4");
        child<QAction>("Mnu_Load")->trigger();
        EXPECT_EQ(previewed, game.id == GameId::Table ? QString(".orvat Poker")
                                                      : QString::fromUtf8(game.name.data()));
        EXPECT_EQ(&play.game(), &game);
        EXPECT_TRUE(gameItem(game.id)->isChecked());
        EXPECT_EQ(play.storedGame().deck, saved[slot].deck);
        EXPECT_EQ(balance().toStdString(), saved[slot].balance);
        EXPECT_EQ(child("Pravila1")->height(), 121 + 12 * std::max(0, game.rowCount() - 9));
    }
}

// To a screen reader the payout table lists the game's rows, a name shortened on the table
// said whole with what the row pays, and a Hold button names its card as wild where it is.
TEST_F(GamesAtTheTableTest, AScreenReaderHearsTheRowsAndTheWildCardsOfTheGame) {
    struct Case {
        GameId game;
        int row;
        const char* spoken;  // at a bet of 1
    };
    for (const Case c :
         {Case{GameId::DoubleDoubleBonus, 3, "Four 2s-4s with an A, 2, 3 or 4, 160 coins"},
          {GameId::Joker, 10, "Kings or better, 1 coin"},
          {GameId::Table, 8, "Two of a kind, 1 coin"}}) {
        const Game& game = Games::get(c.game);
        SCOPED_TRACE(game.key);
        choose(c.game);
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(child("Pravila1"));
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->childCount(), game.rowCount());
        EXPECT_EQ(table->child(c.row)->text(QAccessible::Name), c.spoken);
        EXPECT_EQ(table->child(game.rowCount()), nullptr);
    }
    // The game chosen is said with the coins, and a deal with its wild Twos.
    QStringList said;
    QObject guard;
    QObject::connect(&Announcer::instance(), &Announcer::said, &guard,
                     [&said](const QString& text) { said << text; });
    choose(GameId::DeucesWild);
    EXPECT_TRUE(said.contains("Deuces Wild. Coins: " + balance() + "."))
        << said.join(" | ").toStdString();
    arrange(deck, "2h 7s 7d 2c Kh");
    clickDeal();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return said.contains(
                "Two of hearts, wild, Seven of spades, Seven of diamonds, Two of "
                "clubs, wild, King of hearts");
        },
        2000))
        << said.join(" | ").toStdString();
    EXPECT_EQ(hold(0)->accessibleName(), "Hold Two of hearts, wild");
    EXPECT_EQ(hold(1)->accessibleName(), "Hold Seven of spades");
    EXPECT_EQ(card(3)->accessibleName(), "Two of clubs, wild");
}

// A game's record is read when the game is first chosen: a damaged one is set aside and the
// player told then, once.
TEST_F(GamesAtTheTableTest, ADamagedRecordOfAGameIsToldWhenTheGameIsChosen) {
    QFile damaged(saveFolder.filePath("record-joker.txt"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("orvat-poker record 2\ngame joker\nnonsense\n");
    damaged.close();
    const auto told = answerNextMessage(QMessageBox::Ok);
    choose(GameId::Joker);
    ASSERT_TRUE(QTest::qWaitFor([&] { return told->seen; }, 2000));
    EXPECT_TRUE(told->text.contains("record-joker.bad-1")) << told->text.toStdString();
    EXPECT_TRUE(QFile::exists(saveFolder.filePath("record-joker.bad-1")));
    choose(GameId::Table);
    choose(GameId::Joker);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "told once";
}
