// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>

#include "TableFixture.h"
#include "TempFolder.h"
#include "Version.h"
#include "art/DesignFonts.h"
#include "art/Palette.h"
#include "art/WidgetColours.h"
#include "side/StatisticsWindow.h"
#include "table/StartingForm.h"

using Form1Test = TableFixture;

TEST_F(Form1Test, WindowTitleSizeAndLook) {
    // The product name, then the version as the build gives it ("1.2").
    EXPECT_EQ(form->windowTitle(),
              QStringLiteral(".orvat Poker %1.%2").arg(version::Major).arg(version::Minor));
    QWidget* client = form->centralWidget();
    EXPECT_EQ(client->size(), QSize(553, 361));
    EXPECT_EQ(client->palette().color(QPalette::Window), bgr(0x00000000));
    EXPECT_EQ(form->minimumSize(), form->maximumSize()) << "the player cannot resize it";
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(form->windowIcon().pixmap(32).isNull()) << "the icon draws";
    EXPECT_EQ(form->font().pixelSize(), 13);
    EXPECT_TRUE(form->font().bold());
}

TEST_F(Form1Test, ControlsStandWhereTheDesignPutsThem) {
    struct Place {
        QString name;
        QRect rect;
    };
    std::vector<Place> places = {
        {"Pravila1", {8, 8, 145, 121}},        {"Text1", {512, 32, 33, 24}},
        {"CardJacket(47)", {344, 56, 71, 96}}, {"CardJacket(46)", {340, 55, 71, 96}},
        {"CardJacket(1)", {160, 10, 71, 96}},  {"ucDeal1", {16, 320, 521, 33}},
    };
    for (int i = 0; i < 5; ++i) {
        places.push_back({QStringLiteral("imgCard(%1)").arg(i), {24 + 108 * i, 176, 71, 96}});
        places.push_back({QStringLiteral("ucButton1(%1)").arg(i), {16 + 108 * i, 280, 89, 33}});
    }
    for (const Place& p : places)
        EXPECT_EQ(child(p.name)->geometry(), p.rect) << p.name.toStdString();
    // The fan does not touch the payout table, which ends at 2295.
    EXPECT_GT(back(1)->x(), child("Pravila1")->geometry().right());
}

TEST_F(Form1Test, CaptionsFontsColoursAndTooltips) {
    auto* coins = child<QLabel>("Label1");
    EXPECT_EQ(coins->text(), "2000");
    EXPECT_EQ(coins->toolTip(), "You coins");
    EXPECT_EQ(coins->geometry().right() + 1, 536);
    EXPECT_EQ(coins->y(), 8);
    EXPECT_EQ(coins->font().pixelSize(), 21);  // Arial 15.75 bold
    EXPECT_TRUE(coins->font().bold());
    EXPECT_EQ(QFontInfo(coins->font()).family(), "Liberation Sans") << "Arial's metric twin";
    EXPECT_EQ(textColour(coins), bgr(0x00FFFFFF));

    auto* dollar = child<QLabel>("Label2");
    EXPECT_EQ(dollar->text(), "$");
    EXPECT_EQ(dollar->font(), designFont("Impact", 18, false));
    // On the balance's line, whatever the ascent of the face the "$" is drawn in.
    EXPECT_EQ(dollar->y() + QFontMetrics(dollar->font()).ascent(),
              coins->y() + QFontMetrics(coins->font()).ascent());
    EXPECT_EQ(textColour(dollar), bgr(0x0000C000));

    QLineEdit* bet = betBox();
    EXPECT_EQ(bet->text(), "1");
    EXPECT_EQ(bet->maxLength(), 3);
    EXPECT_EQ(bet->toolTip(), "You rate");
    EXPECT_TRUE(bet->alignment() & Qt::AlignRight);
    EXPECT_EQ(bet->palette().color(QPalette::Base), bgr(0x00FFFFFF));
    EXPECT_EQ(bet->palette().color(QPalette::Text), bgr(0x00000000));
    EXPECT_EQ(bet->font(), designFont("Tahoma", 9.75, true)) << "the window's font";

    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(card(i)->toolTip(), QStringLiteral("Press key '%1'").arg(i + 1));
    }
}

TEST_F(Form1Test, MenusWithCaptionsKeysAndEnabledStates) {
    struct Item {
        const char* name;
        QString text;
        QKeySequence key;
    };
    const Item items[] = {
        {"Mnu_New", "New game", QKeySequence(Qt::Key_F2)},
        {"Mnu_Load", "Load game...", QKeySequence(Qt::CTRL | Qt::Key_F2)},
        {"Mnu_Save", "Save game...", QKeySequence(Qt::CTRL | Qt::Key_F3)},
        {"Mnu_Exit", "Exit\tAlt+F4", {}},
        {"Mnu_Link(0)", "...to desktop", {}},
        {"Mnu_Link(1)", "...to menu \"START\"", {}},
        {"Mnu_Statistics", "Statistics...", {}},
        {"Mnu_Warn", "Warn before a costly draw", {}},
        {"Mnu_Sound", "Sound", {}},
        {"Mnu_Rules", "Rules...", {}},
        {"Mnu_About", "About...", QKeySequence(Qt::Key_F1)},
        {"Mnu_Games(0)", ".orvat Poker", QKeySequence(Qt::CTRL | Qt::Key_1)},
        {"Mnu_Games(1)", "Jacks or Better 9/6", QKeySequence(Qt::CTRL | Qt::Key_2)},
        {"Mnu_Games(2)", "Bonus Poker 8/5", QKeySequence(Qt::CTRL | Qt::Key_3)},
        {"Mnu_Games(3)", "Double Double Bonus 9/6", QKeySequence(Qt::CTRL | Qt::Key_4)},
        {"Mnu_Games(4)", "Deuces Wild", QKeySequence(Qt::CTRL | Qt::Key_5)},
        {"Mnu_Games(5)", "Joker Poker (Kings or better)", QKeySequence(Qt::CTRL | Qt::Key_6)},
    };
    for (const Item& item : items) {
        auto* action = form->findChild<QAction*>(item.name);
        ASSERT_NE(action, nullptr) << item.name;
        EXPECT_EQ(action->text(), item.text) << item.name;
        EXPECT_EQ(action->shortcut(), item.key) << item.name;
        EXPECT_TRUE(action->isEnabled()) << item.name;
    }
    const QList<QAction*> top = form->menuBar()->actions();
    ASSERT_EQ(top.size(), 3);
    EXPECT_EQ(top[0]->text(), "Menu");
    EXPECT_EQ(top[1]->text(), "Game");
    EXPECT_EQ(top[2]->text(), "?");
    const QStringList expected[] = {
        {"New game", "Load game...", "Save game...", "-", "Exit	Alt+F4"},
        {".orvat Poker", "Jacks or Better 9/6", "Bonus Poker 8/5", "Double Double Bonus 9/6",
         "Deuces Wild", "Joker Poker (Kings or better)"},
        {"Make shortcut...", "-", "Hint...", "Statistics...", "Warn before a costly draw", "-",
         "Sound", "Language", "-", "Rules...", "About..."},
    };
    for (int m = 0; m < 3; ++m) {
        QStringList items;
        for (QAction* a : top[m]->menu()->actions()) items << (a->isSeparator() ? "-" : a->text());
        EXPECT_EQ(items, expected[m]) << top[m]->text().toStdString();
    }
    auto* hint = form->findChild<QAction*>("Mnu_Hint");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->shortcut(), QKeySequence(Qt::Key_F3));
    EXPECT_FALSE(hint->isEnabled()) << "no hand dealt yet";
    // A first run plays the table's own game.
    for (QAction* game : top[1]->menu()->actions()) {
        EXPECT_TRUE(game->isCheckable());
        EXPECT_EQ(game->isChecked(), game->text() == ".orvat Poker") << game->text().toStdString();
    }
    // The two that the player turns on and off, off on a first run.
    for (const char* name : {"Mnu_Warn", "Mnu_Sound"}) {
        auto* item = form->findChild<QAction*>(name);
        EXPECT_TRUE(item->isCheckable()) << name;
        EXPECT_FALSE(item->isChecked()) << name;
    }
}

TEST_F(Form1Test, TheStartShowsAFullStackAndFiveFaceDownCardsOfOneDesign) {
    EXPECT_EQ(visibleBacks(), 47);
    EXPECT_EQ(deck.CurrentCard, 1);
    const QString design = back(47)->picture().name;
    EXPECT_TRUE(design.startsWith("Jacket(")) << design.toStdString();
    for (int k = 1; k <= 47; ++k) {
        EXPECT_EQ(back(k)->picture().name, design) << k;
        EXPECT_EQ(back(k)->pos(), QPoint(344 - 4 * (47 - k), 56 - (47 - k))) << k;
    }
    for (int i = 0; i < 5; ++i) EXPECT_EQ(card(i)->picture().name, design);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(hold(i)->Enabled());
        EXPECT_FALSE(hold(i)->Holded());
    }
    EXPECT_TRUE(deal()->Enabled());
    EXPECT_TRUE(deal()->hasFocus()) << "Enter deals the first hand";
}

TEST(Form1Start, EachDesignCanBeDrawnAndTheDrawIsEven) {
    std::array<int, 5> seen{};
    for (double r : {0.0, 0.19, 0.2, 0.5, 0.79, 0.8, 0.999}) {
        ScriptedRandom random;
        random.values = {r};  // the design, then a deck in order
        for (int code = 1; code <= 52; ++code) random.values.push_back(rFor(code));
        FrozenClock clock;
        Deck deck;
        TableRig rig(random, clock, deck);
        const auto form = rig.table();
        const QString shown =
            form->findChild<ImageBox*>(QStringLiteral("CardJacket(47)"))->picture().name;
        const int design = int(r * 5);
        EXPECT_EQ(shown, QStringLiteral("Jacket(%1)").arg(design)) << r;
        seen[design] += shown == QStringLiteral("Jacket(%1)").arg(design);
    }
    for (int d = 0; d < 5; ++d) EXPECT_GT(seen[d], 0) << d;
}

TEST_F(Form1Test, CommandsOpenTheirWindowsWithTheirCaptions) {
    for (auto [item, caption] : {std::pair{"Mnu_Load", "Load game"},
                                 {"Mnu_Save", "Save game"},
                                 {"Mnu_Rules", "Rules"},
                                 {"Mnu_About", "About"}}) {
        auto seen = closeNextDialog();
        form->findChild<QAction*>(item)->trigger();
        EXPECT_EQ(*seen, caption);
    }
}

TEST_F(Form1Test, ExitBeforeAnyHandClosesWithoutAQuestion) {
    DialogWatch dialogs;
    form->findChild<QAction*>("Mnu_Exit")->trigger();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(dialogs.opened, std::vector<QString>{}) << "no question, no save window";
}

// The key the Exit item shows closes the table where the window system does not take it.
TEST_F(Form1Test, AltF4ClosesTheTableAsExitDoes) {
    DialogWatch dialogs;
    QTest::keyClick(form.get(), Qt::Key_F4, Qt::AltModifier);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(dialogs.opened, std::vector<QString>{});
}

// Shown at once, or only after the timer has ticked: either way the table comes after the
// splash has been drawn.
class StartingFormTest : public ::testing::TestWithParam<bool> {};
INSTANTIATE_TEST_SUITE_P(TickBeforeShow, StartingFormTest, ::testing::Bool());

TEST_P(StartingFormTest, TheSplashBringsUpTheTableOnceThenCloses) {
    const bool tickBeforeShow = GetParam();
    MixingRandom random(1);
    FrozenClock clock;
    Deck deck;
    TableRig rig(random, clock, deck);
    auto* splash = new StartingForm(rig.services, rig.play, rig.games);
    QPointer<StartingForm> alive(splash);
    EXPECT_EQ(splash->size(), QSize(215, 81));
    EXPECT_EQ(splash->cursor().shape(), Qt::WaitCursor);
    EXPECT_TRUE(splash->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(splash->findChild<QLabel*>("Label1")->text(), "Loading...");
    EXPECT_EQ(splash->findChild<QLabel*>("Label2")->text(), version::CompanyName);
    auto* timer = splash->findChild<QTimer*>("Timer1");
    EXPECT_TRUE(timer->isActive()) << "running from the moment the splash is created";
    EXPECT_EQ(timer->interval(), 1);
    auto* label3 = splash->findChild<QLabel*>("Label3");
    EXPECT_EQ(label3->text(), QStringLiteral("%1 %2.%3")
                                  .arg(QString::fromUtf8(version::ProductName))
                                  .arg(version::Major)
                                  .arg(version::Minor));
    EXPECT_EQ(label3->geometry().right() + 1, 210) << "right-aligned";

    // The order of what happens, and whether a table existed when the splash was drawn.
    std::vector<std::string> order;
    auto tablesBuilt = [] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) n += qobject_cast<Form1*>(w) != nullptr;
        return n;
    };
    std::vector<Form1*> tables;
    bool splashVisibleWhenTableShown = false;
    QObject::connect(splash, &StartingForm::painted, [&] {
        order.push_back(tablesBuilt() ? "painted after the table" : "painted");
    });
    QObject::connect(splash, &StartingForm::mainWindowShown, [&](Form1* table) {
        order.push_back("table shown");
        tables.push_back(table);
        splashVisibleWhenTableShown = splash->isVisible() && table->isVisible();
    });
    if (tickBeforeShow) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !timer->isActive(); }, 2000));
        // The tick has run, and everything it queued: the table waits for the drawing.
        QCoreApplication::processEvents();
        EXPECT_TRUE(order.empty()) << "no table before the splash is drawn";
    }
    splash->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }, 2000));
    // The splash is gone, and its timer with it: there is no second tick to come.
    EXPECT_EQ(order, (std::vector<std::string>{"painted", "table shown"}))
        << "drawn before the table is built, and the timer fires once";
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_TRUE(splashVisibleWhenTableShown);
    EXPECT_TRUE(tables[0]->isVisible());
    QPointer<Form1> table(tables[0]);
    tables[0]->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return table.isNull(); }, 2000)) << "deleted on close";
}

TEST_F(Form1Test, DestroyingTheWindowWhileABetIsBeingTypedLeavesThePlayWhole) {
    // The bet box loses the focus as the window goes; the play it reports to must still be
    // there.
    QLineEdit* bet = betBox();
    bet->setFocus();
    QTest::keyClicks(bet, "500");
    ASSERT_EQ(bet->text(), "500");
    form.reset();
    QApplication::processEvents();
    EXPECT_EQ(play.balance(), "2000");
    // The play goes on under a new window, and the bet typed is validated before it is taken.
    form = std::make_unique<Form1>(services, play, rig.games);
    play.dealClicked();
    EXPECT_FALSE(play.WaitingForDeal());
    EXPECT_EQ(play.balance(), "1900");
    EXPECT_EQ(balance(), "1900");
}

TEST_F(Form1Test, ClosingTheWindowValidatesABetBeingTyped) {
    // Closed while the table is the active window, and from outside (the task bar) while
    // another window is.
    for (bool tableActive : {true, false}) {
        SCOPED_TRACE(tableActive);
        if (!form) SetUp();
        QLineEdit* bet = betBox();
        bet->setFocus();
        QTest::keyClicks(bet, "500");
        ASSERT_EQ(play.bet(), "500");
        QWidget other;
        if (!tableActive) {
            other.show();
            other.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
            ASSERT_EQ(form->focusWidget(), bet) << "the box keeps the table's focus";
        }
        form->close();
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(play.bet(), "100");
        form.reset();
    }
}

// The play outlives its window: once the window is gone, it shows to no one, and plays on
// with amounts of its own instead of the freed window's.
TEST_F(Form1Test, ThePlayGoesOnWhenItsWindowIsGone) {
    arrange(deck, "Jh Jd 2h 3d 4c");  // a pair of Jacks, whatever is drawn
    clickDeal();
    clickHold(0);
    clickHold(1);
    form.reset();
    play.dealClicked();
    EXPECT_TRUE(play.WaitingForDeal());
    EXPECT_EQ(play.balance(), "2000") << "the bet back";
    play.pauseEnded();
    StoredGame kept;
    kept.balance = "1500";
    kept.bet = "7";
    ASSERT_TRUE(play.restore(kept));
    EXPECT_EQ(play.bet(), "7");
    arrangeNoWin(deck);
    play.dealClicked();
    EXPECT_EQ(play.balance(), "1493");
}

// What the table does not show itself, the player's settings and the record of all runs, is
// read once the table is drawn, and the table takes the settings up then.
TEST(StartingFormReadTest, WhatTheTableDoesNotShowIsReadOnceItIsDrawn) {
    TempFolder folder;
    const std::string settingsFile = folder.file("orvat-poker.conf");
    writeBytes(settingsFile, "[General]\nwarnBeforeCostlyDraw=true\nsound=true\n");
    MixingRandom random(1);
    FrozenClock clock;
    Deck deck;
    TableRig rig(random, clock, deck);  // nothing read yet
    auto* splash = new StartingForm(rig.services, rig.play, rig.games);
    QPointer<StartingForm> alive(splash);
    std::vector<std::string> order;
    QPointer<Form1> table;
    QObject::connect(splash, &StartingForm::mainWindowShown, [&](Form1* shown) {
        table = shown;
        order.push_back(shown->findChild<QAction*>("Mnu_Warn")->isChecked() ? "shown, warning on"
                                                                            : "shown");
    });
    splash->readAfterTableDrawn([&] {
        order.push_back("read");
        rig.settings.read(settingsFile);
        rig.records.keepIn(folder.file("record.txt"));
    });
    splash->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }, 2000));
    EXPECT_EQ(order, (std::vector<std::string>{"shown", "read"}));
    ASSERT_FALSE(table.isNull());
    EXPECT_TRUE(table->findChild<QAction*>("Mnu_Warn")->isChecked());
    EXPECT_TRUE(table->findChild<QAction*>("Mnu_Sound")->isChecked());
    EXPECT_TRUE(rig.play.drawWarning());
    EXPECT_TRUE(rig.sounds.on());
    EXPECT_EQ(rig.records.path(), folder.file("record.txt"));
    EXPECT_EQ(readBytes(settingsFile), "[General]\nwarnBeforeCostlyDraw=true\nsound=true\n")
        << "taken up, not written";
    delete table.data();
}

// A record file that could not be read is told once the table is up, with the place it was
// moved to; the statistics do not tell it again.
TEST(StartingFormRecordTest, ADamagedRecordFileIsToldOverTheTableOnce) {
    TempFolder folder;
    const std::string path = folder.file("record.txt");
    writeBytes(path, "orvat-poker record 1\nhands many\n");
    MixingRandom random(1);
    FrozenClock clock;
    Deck deck;
    TableRig rig(random, clock, deck, path);
    DialogWatch dialogs;
    Form1* table = nullptr;
    auto* splash = new StartingForm(rig.services, rig.play, rig.games);
    QObject::connect(splash, &StartingForm::mainWindowShown, [&](Form1* shown) { table = shown; });
    splash->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs.opened.empty(); }, 3000));
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(dialogs.opened[0].contains(QString::fromStdString(path)));
    EXPECT_TRUE(dialogs.opened[0].contains(QString::fromStdString(folder.file("record.bad-1"))))
        << dialogs.opened[0].toStdString();
    // The notice is queued when the table is drawn: all that is queued has run by now.
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs.opened.size(), 1u);
    {
        const TableReturnResult none{};
        StatisticsWindow statistics(rig.records, &none);
        statistics.show();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(dialogs.opened, (std::vector<QString>{dialogs.opened[0], "Statistics"}))
        << "told once: the statistics window, and no box over it";
    QPointer<Form1> alive(table);
    table->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }, 2000));
}
