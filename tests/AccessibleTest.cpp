// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears of the table, read through Qt's accessibility interfaces.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <functional>

#include "TableFixture.h"
#include "art/Announcer.h"
#include "cards/CardCode.h"
#include "cards/TableReturn.h"
#include "saves/Form4.h"
#include "side/About.h"
#include "side/Form3.h"
#include "side/HintWindow.h"
#include "side/StatisticsWindow.h"
#include "table/Form2.h"

namespace {
QAccessibleInterface* readerOf(QObject* object) {
    // Records a non-fatal failure if Qt has no accessible interface for the object; nameOf and
    // descriptionOf dereference the result directly.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(face, nullptr) << object->objectName().toStdString();
    return face;
}
QString nameOf(QObject* object) { return readerOf(object)->text(QAccessible::Name); }
QString descriptionOf(QObject* object) { return readerOf(object)->text(QAccessible::Description); }

// Every control the reader reaches below `face`, with its name.
void collect(QAccessibleInterface* face, std::vector<QAccessibleInterface*>& out) {
    // Walks depth first. Null children are skipped, and so are invisible ones together with
    // everything below them.
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface* child = face->child(i);
        if (!child || child->state().invisible) continue;
        out.push_back(child);
        collect(child, out);
    }
}

using AccessibleTest = TableFixture;

// What the program has the screen reader say of itself, as it goes to the reader.
struct Spoken {
    Spoken() {
        // The guard object is the connection's context, so the connection ends when the Spoken is
        // destroyed, before the lambda's captured this could be used.
        QObject::connect(&Announcer::instance(), &Announcer::said, &guard,
                         [this](const QString& text) { said << text; });
    }
    // Waits for the text to be said, for at most 2 s.
    bool waitFor(const QString& text) const {
        // qWaitFor runs the event loop while it polls, so queued announcements arrive; it gives
        // false once 2000 ms pass without the text.
        return QTest::qWaitFor([this, text] { return said.contains(text); }, 2000);
    }
    QStringList said;
    // Members are destroyed in reverse order, so the guard goes first and disconnects before the
    // list does.
    QObject guard;
};
}  // namespace

TEST(CardAccessibleName, FaceUpFaceDownAndHeld) {
    // A name is the face, then ", wild", then ", held". Face-down codes keep only the hold, never
    // the wild mark.
    const struct {
        int code;
        bool held;
        bool wild;
        const char* name;
    } cases[] = {
        {24, false, false, "Queen of diamonds"},
        {24, true, false, "Queen of diamonds, held"},
        {1, false, false, "Two of hearts"},
        {52, true, false, "Ace of spades, held"},
        {0, false, false, "Face down card"},
        {0, true, false, "Face down card, held"},
        {54, false, false, "Face down card"},
        // A wild card says so before its hold; a face down card is no card to be wild.
        {1, false, true, "Two of hearts, wild"},
        {40, true, true, "Two of spades, wild, held"},
        {53, false, true, "Joker, wild"},
        {0, false, true, "Face down card"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cardAccessibleName(c.code, c.held, c.wild), c.name) << c.code;
    }
}

TEST_F(AccessibleTest, TableControlsHaveNamesAndRolesBeforeTheDeal) {
    struct Expected {
        QString object;
        QAccessible::Role role;
        QString name;
        QString description;
    };
    std::vector<Expected> expected = {
        {"ucDeal1", QAccessible::Button, "Deal",
         "Deals five cards, then replaces those not held (Enter)"},
        {"Text1", QAccessible::EditableText, "Bet", "Coins on the next hand, 1 to 100"},
        {"Label1", QAccessible::StaticText, "Coins: 2000", "Your coins"},
        {"BackStack", QAccessible::Graphic, "Deck, 52 cards left", ""},
        {"Pravila1", QAccessible::List, "Payout table", ""},
    };
    // Each card and its Hold button share the key description; the key is the card's 1-based
    // place, so the first card's is '1'.
    for (int i = 0; i < 5; ++i) {
        const QString key = QStringLiteral("Press key '%1'").arg(i + 1);
        expected.push_back(
            {QStringLiteral("imgCard(%1)").arg(i), QAccessible::Graphic, "Face down card", key});
        expected.push_back({QStringLiteral("ucButton1(%1)").arg(i), QAccessible::CheckBox,
                            QStringLiteral("Hold card %1").arg(i + 1), key});
    }
    for (const Expected& e : expected) {
        QAccessibleInterface* face = readerOf(child(e.object));
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), e.role) << e.object.toStdString();
        EXPECT_EQ(face->text(QAccessible::Name), e.name) << e.object.toStdString();
        EXPECT_EQ(face->text(QAccessible::Description), e.description) << e.object.toStdString();
    }
    EXPECT_EQ(nameOf(child("Pravila1")), "Payout table") << "no win before the first hand";
    EXPECT_EQ(descriptionOf(child("Pravila1")), "") << "no win before the first hand";
    // The Hold buttons are checkable but disabled and unchecked until cards are dealt.
    EXPECT_TRUE(readerOf(hold(0))->state().checkable);
    EXPECT_FALSE(readerOf(hold(0))->state().checked);
    EXPECT_TRUE(readerOf(hold(0))->state().disabled) << "no hold before the deal";
    // Deal must read as a single button, with no caption or bevel as separate children.
    EXPECT_EQ(readerOf(deal())->childCount(), 0) << "caption and bevel are the button itself";
}

// The controls the reader reaches in a window that have no name, and how many it reaches.
std::pair<std::vector<std::string>, int> unnamedIn(QWidget* window) {
    // Returns each unnamed control as its object name, or "?" when it has no object, followed by
    // its numeric role, together with the count of controls reached. Container roles are counted
    // in neither.
    std::vector<QAccessibleInterface*> reached;
    collect(readerOf(window), reached);
    std::vector<std::string> unnamed;
    int controls = 0;
    for (QAccessibleInterface* face : reached) {
        const QAccessible::Role role = face->role();
        // Panes, the client area, the painted lines and a scroll area's parts hold or frame
        // controls; they are no controls themselves.
        if (role == QAccessible::Client || role == QAccessible::Pane ||
            role == QAccessible::ScrollBar || role == QAccessible::Grouping) {
            continue;
        }
        ++controls;
        if (face->text(QAccessible::Name).isEmpty()) {
            const QObject* object = face->object();
            unnamed.push_back((object ? object->objectName().toStdString() : "?") + " role " +
                              std::to_string(role));
        }
    }
    return {unnamed, controls};
}

TEST_F(AccessibleTest, EveryControlTheReaderReachesOnTheTableIsNamed) {
    const auto [unnamed, controls] = unnamedIn(form.get());
    EXPECT_EQ(unnamed, std::vector<std::string>{});
    EXPECT_GT(controls, 20) << "the cards, buttons, labels and menus are reached";
}

TEST_F(AccessibleTest, EveryControlOfTheSideWindowsIsNamed) {
    // Cards are dealt first so the hint window has a hand to show.
    clickDeal();
    RecordKeeper records;
    const TableReturnResult none{};
    std::vector<std::unique_ptr<QWidget>> windows;
    windows.push_back(std::make_unique<HintWindow>(play.cardsShown(), 1, 0, nullptr));
    windows.push_back(std::make_unique<StatisticsWindow>(records, &none));
    windows.push_back(std::make_unique<Form3>(pictures));
    windows.push_back(std::make_unique<About>());
    windows.push_back(std::make_unique<Form4>(play, (saveFolder.path() + "/").toStdString()));
    for (const auto& window : windows) {
        SCOPED_TRACE(window->objectName().toStdString());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        const auto [unnamed, controls] = unnamedIn(window.get());
        EXPECT_EQ(unnamed, std::vector<std::string>{});
        EXPECT_GE(controls, 2);
    }
    EXPECT_EQ(nameOf(windows[1]->findChild<QWidget*>("BalanceChart")), "Balance chart");
    // Each page of the statistics, as the reader reaches it once shown.
    auto* pages = windows[1]->findChild<QTabWidget*>("pages");
    ASSERT_NE(pages, nullptr);
    // collect skips invisible widgets, so each tab is made current before its controls are
    // counted.
    for (int i = 0; i < pages->count(); ++i) {
        SCOPED_TRACE(pages->tabText(i).toStdString());
        pages->setCurrentIndex(i);
        const auto [unnamed, controls] = unnamedIn(windows[1].get());
        EXPECT_EQ(unnamed, std::vector<std::string>{});
        EXPECT_GE(controls, 4);
    }
}

TEST_F(AccessibleTest, CardsSayTheirNamesAndHoldsFollowKeysAndTheReadersPress) {
    // arrange sets the cards dealt next, in this order.
    arrange(deck, "Qd Jd 2h 3d 4c");
    clickDeal();
    const char* faces[] = {"Queen of diamonds", "Jack of diamonds", "Two of hearts",
                           "Three of diamonds", "Four of clubs"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(nameOf(card(i)), faces[i]) << i;
        EXPECT_EQ(nameOf(hold(i)), QStringLiteral("Hold ") + faces[i]) << i;
    }
    // The bet of one coin has been taken from the starting 2000.
    EXPECT_EQ(nameOf(child("Label1")), "Coins: 1999");
    // 52 cards less the five dealt leaves 47.
    EXPECT_EQ(nameOf(child("BackStack")), "Deck, 47 cards left");

    typeKey(Qt::Key_1);
    EXPECT_EQ(nameOf(card(0)), "Queen of diamonds, held");
    EXPECT_TRUE(readerOf(hold(0))->state().checked);

    // The reader presses the second Hold button, as a player on the accessibility bus would.
    QAccessibleActionInterface* actions = readerOf(hold(1))->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // The action interface presses the button the way an assistive client would; a second press
    // toggles the hold back off.
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(hold(1)->Holded());
    EXPECT_EQ(nameOf(card(1)), "Jack of diamonds, held");
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(nameOf(card(1)), "Jack of diamonds") << "a second press releases it";
    for (int i = 2; i < 5; ++i) EXPECT_EQ(nameOf(card(i)), faces[i]) << i;
}

TEST_F(AccessibleTest, TheWinIsAnnouncedByThePayoutTableAndTheDoubleUpWindowNamesItsCards) {
    // The pair of jacks is held and 3h 4d 5c replace the other three cards, so at a bet of 1 the
    // hand wins 1 coin and the double-up window opens.
    arrange(deck, "Jh Jd 2h 3d 4c");
    clickDeal();
    clickHold(0);
    clickHold(1);
    arrange(deck, "3h 4d 5c");
    QString window, hiddenCard, amount;
    // The names are read while the window is still open, before Command3 is clicked.
    whenModalOpens([&](QWidget* modal) {
        auto* doubleUp = qobject_cast<Form2*>(modal);
        ASSERT_NE(doubleUp, nullptr);
        window = nameOf(doubleUp);
        hiddenCard = nameOf(doubleUp->findChild<ImageBox*>("Image1(0)"));
        amount = nameOf(doubleUp->findChild<QLabel*>("Label1"));
        doubleUp->findChild<QPushButton*>("Command3")->click();
    });
    clickDeal();
    EXPECT_EQ(window,
              "Double. Jack of hearts, Jack of diamonds, Three of hearts, Four of "
              "diamonds, Five of clubs. Two of a kind, wins 1 coin.");
    EXPECT_EQ(hiddenCard, "Face down card");
    EXPECT_EQ(amount, "You won: 1");
    EXPECT_EQ(nameOf(child("Pravila1")), "Win: Two of a kind, 1 coin");
    // After the draw no card is marked held any more.
    for (int i = 2; i < 5; ++i) EXPECT_FALSE(nameOf(card(i)).endsWith(", held")) << i;
    EXPECT_EQ(nameOf(card(0)), "Jack of hearts") << "the final hand, its holds released";
}

TEST_F(AccessibleTest, ThePayoutTableIsAListNamedByTheWinWithItsRowsForTheBet) {
    auto* table = child<Pravila>("Pravila1");
    const struct {
        double bet;
        int row;  // 1-based, as sWin takes it
        const char* name;
        const char* lastRow;
    } cases[] = {
        {1, 1, "Win: Royal flash, 1000 coins", "Two of a kind, 1 coin"},
        {5, 9, "Win: Two of a kind, 5 coins", "Two of a kind, 5 coins"},
        {3, 4, "Win: Full house, 105 coins", "Two of a kind, 3 coins"},
        {1, 9, "Win: Two of a kind, 1 coin", "Two of a kind, 1 coin"},
        {1, 0, "Payout table", "Two of a kind, 1 coin"},
    };
    // Cost sets the bet, and sWin marks a 1-based row, with 0 for none. The expected names show
    // the payout scaling with the bet: a full house pays 105 at a bet of 3, and the last row
    // always pays the bet itself for two of a kind.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        table->Cost(c.bet);
        table->sWin(static_cast<std::uint8_t>(c.row));
        QAccessibleInterface* list = readerOf(table);
        EXPECT_EQ(list->text(QAccessible::Name), c.name);
        ASSERT_EQ(list->childCount(), 9) << "the rows, and nothing else";
        for (int row = 0; row < 9; ++row) {
            QAccessibleInterface* item = list->child(row);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->role(), QAccessible::ListItem);
            EXPECT_EQ(item->parent()->object(), table);
            EXPECT_EQ(list->indexOfChild(item), row);
            // Only the winning row is selected, and with row 0 none is.
            EXPECT_EQ(item->state().selected, row + 1 == c.row) << row;
        }
        EXPECT_EQ(list->child(8)->text(QAccessible::Name), c.lastRow);
    }
}

TEST_F(AccessibleTest, TheStackOfBacksIsOnePictureNamedByTheCardsLeft) {
    std::vector<QAccessibleInterface*> reached;
    collect(readerOf(form.get()), reached);
    // The separate back pictures must never be reached; the reader sees only BackStack.
    for (QAccessibleInterface* face : reached) {
        const QObject* object = face->object();
        EXPECT_FALSE(object && object->objectName().startsWith("CardJacket"))
            << object->objectName().toStdString();
    }
    QAccessibleInterface* stack = readerOf(child("BackStack"));
    EXPECT_EQ(stack->childCount(), 0);
    EXPECT_EQ(stack->rect().size(), QSize(255, 142)) << "where the 47 backs lie";
    arrangeNoWin(deck);
    clickDeal();
    // A deal and a draw with no win use 5 + 5 cards, leaving 42, and the reported area becomes 235
    // by 137.
    clickDeal();
    EXPECT_EQ(stack->text(QAccessible::Name), "Deck, 42 cards left");
    EXPECT_EQ(stack->rect().size(), QSize(71 + 4 * 41, 96 + 41)) << "42 backs";
}

TEST_F(AccessibleTest, MenuItemsAreNamedWithoutTheirKeysAndTicksAreCheckBoxes) {
    auto* exit = form->findChild<QAction*>("Mnu_Exit");
    auto* warn = form->findChild<QAction*>("Mnu_Warn");
    auto* menu = form->findChild<QMenu*>("Mnu1");
    ASSERT_TRUE(exit && warn && menu);
    // The menu's accessible children follow the order of its actions, so the action's index finds
    // its item.
    QAccessibleInterface* exitItem = readerOf(menu)->child(int(menu->actions().indexOf(exit)));
    ASSERT_NE(exitItem, nullptr);
    // The accessible name drops the tab and shortcut shown in the text, and the shortcut moves to
    // Accelerator.
    EXPECT_EQ(exitItem->text(QAccessible::Name), "Exit");
    EXPECT_EQ(exitItem->text(QAccessible::Accelerator), "Alt+F4");
    EXPECT_EQ(exitItem->role(), QAccessible::MenuItem);
    EXPECT_EQ(exit->text(), "Exit\tAlt+F4") << "the menu shows it as before";

    auto* help = form->findChild<QMenu*>("Mnu2");
    QAccessibleInterface* warnItem = readerOf(help)->child(int(help->actions().indexOf(warn)));
    ASSERT_NE(warnItem, nullptr);
    EXPECT_EQ(warnItem->text(QAccessible::Name), "Warn before a costly draw");
    EXPECT_EQ(warnItem->role(), QAccessible::CheckBox);
    EXPECT_TRUE(warnItem->state().checkable);
    EXPECT_FALSE(warnItem->state().checked);
    // Toggling through the reader must change the action itself, and unchecking the action must
    // show in the reader's state.
    warnItem->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(warn->isChecked()) << "the reader ticks it as a click would";
    EXPECT_TRUE(warnItem->state().checked);
    warn->setChecked(false);
    EXPECT_FALSE(warnItem->state().checked);
}

// A screen reader takes an object whose parent does not list it for one that is gone.
TEST_F(AccessibleTest, EveryObjectTheReaderReachesIsListedByItsParent) {
    int reached = 0;
    // A std::function is used so the lambda can call itself; an ASSERT inside it ends only the
    // current call.
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* parent) {
        for (int i = 0; i < parent->childCount(); ++i) {
            QAccessibleInterface* child = parent->child(i);
            ASSERT_NE(child, nullptr) << i;
            ++reached;
            const QObject* object = child->object();
            SCOPED_TRACE(object ? object->objectName().toStdString() + " " +
                                      child->text(QAccessible::Name).toStdString()
                                : "?");
            EXPECT_EQ(parent->indexOfChild(child), i);
            ASSERT_NE(child->parent(), nullptr);
            // Each child must point back to the same parent object that lists it at index i.
            EXPECT_EQ(child->parent()->object(), parent->object());
            walk(child);
        }
    };
    walk(readerOf(form.get()));
    EXPECT_GT(reached, 45) << "the table, its menus and their items";
}

TEST_F(AccessibleTest, AHandPlayedByKeysIsToldAndTheFocusStaysWhereThePlayerLeftIt) {
    Spoken spoken;
    QStringList focused;
    QObject watching;
    QObject::connect(qApp, &QApplication::focusChanged, &watching, [&](QWidget*, QWidget* now) {
        focused << (now ? now->objectName() : QString("none"));
    });
    // Eight cards are arranged: five for the deal and three for the draw, which replace the cards
    // not held.
    arrange(deck, "Qd Jd 2h 3d 4c 4h 5d 6s");
    deal()->setFocus();
    typeKey(Qt::Key_Return);
    EXPECT_TRUE(spoken.waitFor(
        "Queen of diamonds, Jack of diamonds, Two of hearts, Three of diamonds, Four of clubs"))
        << spoken.said.join(" | ").toStdString();
    typeKey(Qt::Key_1);
    EXPECT_TRUE(spoken.waitFor("Queen of diamonds, held"));

    // Tab and the arrows go from Deal along the Hold buttons; Space on one ticks it, and the
    // check box says so itself.
    typeKey(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), hold(0));
    typeKey(Qt::Key_Right);
    typeKey(Qt::Key_Right);
    typeKey(Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), hold(1));
    const qsizetype before = spoken.said.size();
    typeKey(Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_TRUE(hold(1)->Holded());
    // Space on the focused check box toggles it without an announcement from the program, so the
    // number of spoken texts stays the same.
    EXPECT_EQ(spoken.said.size(), before) << "the focused check box tells its own tick";
    typeKey(Qt::Key_3);
    EXPECT_TRUE(spoken.waitFor("Two of hearts, held"));
    // Key 3 toggles the third card on and then off, so only the first two cards stay held and 4h
    // 5d 6s replace cards three to five.
    typeKey(Qt::Key_3);
    EXPECT_TRUE(spoken.waitFor("Two of hearts, not held"));

    // Enter on a Hold button draws, as on Deal.
    focused.clear();
    typeKey(Qt::Key_Return);
    EXPECT_TRUE(play.WaitingForDeal()) << "drawn";
    const QString hand =
        "Queen of diamonds, Jack of diamonds, Four of hearts, Five of diamonds, Six of spades. "
        "No win";
    EXPECT_TRUE(spoken.waitFor(hand + ". Coins: 1999."));
    EXPECT_EQ(descriptionOf(form.get()), "Last hand: " + hand + ".");
    // After the pause the cards turn face down, but the description of the last hand stays.
    endPause();
    EXPECT_EQ(card(0)->picture().name, back(47)->picture().name) << "face down";
    EXPECT_EQ(descriptionOf(form.get()), "Last hand: " + hand + ".") << "kept after the pause";
    EXPECT_EQ(QApplication::focusWidget(), deal());
    // Focus moves exactly once, from the Hold button to Deal.
    EXPECT_EQ(focused, QStringList{"ucDeal1"}) << "from its Hold button to Deal, and no further";
    typeKey(Qt::Key_Return);
    // The next deal clears the description.
    EXPECT_EQ(descriptionOf(form.get()), "") << "until the next deal";
}

TEST_F(AccessibleTest, TheDoubleUpCardAndTheCoinsTakenAreTold) {
    Spoken spoken;
    arrange(deck, "Jh Jd 2h 3d 4c 3h 4d 5c");
    clickDeal();
    clickHold(0);
    clickHold(1);
    QString guessed, amount;
    whenModalOpens([&](QWidget* modal) {
        ASSERT_TRUE(waitForKeyboardIn(modal));
        modal->findChild<QPushButton*>("Command1")->click();
        // The last spoken text right after the guess click is the one that tells the card and the
        // result.
        guessed = spoken.said.value(spoken.said.size() - 1);
        amount = modal->findChild<QLabel*>("Label1")->text();
        modal->close();
    });
    clickDeal();
    const QRegularExpression card(
        "^(Two|Three|Four|Five|Six|Seven|Eight|Nine|Ten|Jack|Queen|"
        "King|Ace) of (hearts|diamonds|clubs|spades)\\. ");
    EXPECT_TRUE(card.match(guessed).hasMatch()) << guessed.toStdString();
    // The double-up result is not fixed, so each outcome is checked: a win turns 1 coin into 2,
    // and a loss leaves 1999.
    if (amount == "2") {
        EXPECT_TRUE(guessed.endsWith("You win: 2 coins.")) << guessed.toStdString();
        EXPECT_TRUE(spoken.waitFor("You take 2 coins. Coins: 2001."));
    } else {
        EXPECT_TRUE(guessed.endsWith("You lose.")) << guessed.toStdString();
        EXPECT_TRUE(spoken.waitFor("You take nothing. Coins: 1999."));
    }
}

// Another game on the table is told with its coins, a save is told, a slot says its coins, and
// a hold that a new game carried into the next deal is said with that deal.
TEST_F(AccessibleTest, ASaveALoadAndANewGameAreToldAndACarriedHoldIsSaidWithTheDeal) {
    Spoken spoken;
    // whenModalOpens must be set up before the action is triggered, because the Form4 modal blocks
    // until it closes. The handler waits for all ten slots to load before clicking Command1.
    auto saveOrLoad = [this](const char* item) {
        whenModalOpens(
            [](QWidget* modal) {
                auto* list = modal->findChild<QListWidget*>("List1");
                ASSERT_TRUE(QTest::qWaitFor([list] { return list->count() == 10; }, 2000));
                modal->findChild<QPushButton*>("Command1")->click();
            },
            "Form4");
        form->findChild<QAction*>(item)->trigger();
    };
    saveOrLoad("Mnu_Save");
    EXPECT_TRUE(spoken.waitFor("Game saved.")) << spoken.said.join(" | ").toStdString();
    {
        // The scope destroys this slot window before the load starts.
        Form4 slotWindow(play, (saveFolder.path() + "/").toStdString());
        slotWindow.setWindowTitle("Load game");
        slotWindow.show();
        auto* list = slotWindow.findChild<QListWidget*>("List1");
        ASSERT_TRUE(QTest::qWaitFor([list] { return list->count() == 10; }, 2000));
        // Each slot is read as its name followed by the coins it holds.
        EXPECT_EQ(list->item(0)->data(Qt::AccessibleTextRole).toString(), "Slot Save1, cash: 2000");
        EXPECT_EQ(nameOf(list), "Save slots");
    }
    saveOrLoad("Mnu_Load");
    EXPECT_TRUE(spoken.waitFor("Game loaded. Coins: 2000."));

    arrange(deck, "Qd Jd 2h 3d 4c 4h 5d 6s");
    clickDeal();
    clickHold(2);
    // The new-game confirmation is answered Yes; seen confirms that the message box appeared.
    auto yes = answerNextMessage(QMessageBox::Yes);
    form->findChild<QAction*>("Mnu_New")->trigger();
    ASSERT_TRUE(yes->seen);
    EXPECT_TRUE(spoken.waitFor("New game. Coins: 2000."));
    EXPECT_EQ(descriptionOf(form.get()), "") << "the last hand was the old game's";
    arrange(deck, "Jh Jd 2h 3d 4c");
    clickDeal();
    // The hold placed on the third card before the new game carries into the next deal, and is
    // announced with it.
    EXPECT_TRUE(spoken.waitFor(
        "Jack of hearts. Jack of diamonds. Two of hearts, held. Three of diamonds. Four of clubs"))
        << spoken.said.join(" | ").toStdString();
}

// The statistics' tables are walked by the arrows; Tab goes on to the next control.
TEST_F(AccessibleTest, TabLeavesAStatisticsTable) {
    const TableReturnResult none{};
    StatisticsWindow window(records, &none);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QList<QTableWidget*> tables = window.findChildren<QTableWidget*>();
    ASSERT_FALSE(tables.isEmpty());
    for (QTableWidget* table : tables) {
        // Hidden tables cannot take the focus, so only visible ones are checked.
        if (!table->isVisible()) continue;
        SCOPED_TRACE(table->accessibleName().toStdString());
        table->setFocus();
        QTest::keyClick(table, Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), table);
    }
}
