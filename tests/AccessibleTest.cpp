// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears of the table, read through Qt's accessibility interfaces.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "TableFixture.h"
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
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(face, nullptr) << object->objectName().toStdString();
    return face;
}
QString nameOf(QObject* object) { return readerOf(object)->text(QAccessible::Name); }
QString descriptionOf(QObject* object) { return readerOf(object)->text(QAccessible::Description); }

// Every control the reader reaches below `face`, with its name.
void collect(QAccessibleInterface* face, std::vector<QAccessibleInterface*>& out) {
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface* child = face->child(i);
        if (!child || child->state().invisible) continue;
        out.push_back(child);
        collect(child, out);
    }
}

using AccessibleTest = TableFixture;
}  // namespace

TEST(CardAccessibleName, FaceUpFaceDownAndHeld) {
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
        {"CardJacket(47)", QAccessible::Graphic, "Card in the deck", ""},
    };
    for (int i = 0; i < 5; ++i) {
        const QString key = QStringLiteral("Press key '%1'").arg(i + 1);
        expected.push_back(
            {QStringLiteral("imgCard(%1)").arg(i), QAccessible::Graphic, "Face down card", key});
        expected.push_back({QStringLiteral("ucButton1(%1)").arg(i), QAccessible::Button,
                            QStringLiteral("Hold card %1").arg(i + 1), key});
    }
    for (const Expected& e : expected) {
        QAccessibleInterface* face = readerOf(child(e.object));
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), e.role) << e.object.toStdString();
        EXPECT_EQ(face->text(QAccessible::Name), e.name) << e.object.toStdString();
        EXPECT_EQ(face->text(QAccessible::Description), e.description) << e.object.toStdString();
    }
    EXPECT_EQ(nameOf(child("Pravila1")), "Payout table");
    EXPECT_EQ(descriptionOf(child("Pravila1")), "") << "no win before the first hand";
    EXPECT_TRUE(readerOf(hold(0))->state().checkable);
    EXPECT_FALSE(readerOf(hold(0))->state().checked);
    EXPECT_TRUE(readerOf(hold(0))->state().disabled) << "no hold before the deal";
    EXPECT_EQ(readerOf(deal())->childCount(), 0) << "caption and bevel are the button itself";
}

// The controls the reader reaches in a window that have no name, and how many it reaches.
std::pair<std::vector<std::string>, int> unnamedIn(QWidget* window) {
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
    for (int i = 0; i < pages->count(); ++i) {
        SCOPED_TRACE(pages->tabText(i).toStdString());
        pages->setCurrentIndex(i);
        const auto [unnamed, controls] = unnamedIn(windows[1].get());
        EXPECT_EQ(unnamed, std::vector<std::string>{});
        EXPECT_GE(controls, 4);
    }
}

TEST_F(AccessibleTest, CardsSayTheirNamesAndHoldsFollowKeysAndTheReadersPress) {
    arrange(deck, {24, 23, 1, 15, 29});
    clickDeal();
    const char* faces[] = {"Queen of diamonds", "Jack of diamonds", "Two of hearts",
                           "Three of diamonds", "Four of clubs"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(nameOf(card(i)), faces[i]) << i;
    EXPECT_EQ(nameOf(child("Label1")), "Coins: 1999");

    typeKey(Qt::Key_1);
    EXPECT_EQ(nameOf(card(0)), "Queen of diamonds, held");
    EXPECT_TRUE(readerOf(hold(0))->state().checked);

    // The reader presses the second Hold button, as a player on the accessibility bus would.
    QAccessibleActionInterface* actions = readerOf(hold(1))->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(hold(1)->Holded());
    EXPECT_EQ(nameOf(card(1)), "Jack of diamonds, held");
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(nameOf(card(1)), "Jack of diamonds") << "a second press releases it";
    for (int i = 2; i < 5; ++i) EXPECT_EQ(nameOf(card(i)), faces[i]) << i;
}

TEST_F(AccessibleTest, TheWinIsAnnouncedByThePayoutTableAndTheDoubleUpWindowNamesItsCards) {
    arrange(deck, {10, 23, 1, 15, 29});
    clickDeal();
    clickHold(0);
    clickHold(1);
    arrange(deck, {2, 16, 30});
    QString hiddenCard, amount;
    whenModalOpens([&](QWidget* modal) {
        auto* doubleUp = qobject_cast<Form2*>(modal);
        ASSERT_NE(doubleUp, nullptr);
        hiddenCard = nameOf(doubleUp->findChild<ImageBox*>("Image1(0)"));
        amount = nameOf(doubleUp->findChild<QLabel*>("Label1"));
        doubleUp->findChild<QPushButton*>("Command3")->click();
    });
    clickDeal();
    EXPECT_EQ(hiddenCard, "Face down card");
    EXPECT_EQ(amount, "You won: 1");
    EXPECT_EQ(descriptionOf(child("Pravila1")), "Win: Two of a kind, 1 coin");
    for (int i = 2; i < 5; ++i) EXPECT_FALSE(nameOf(card(i)).endsWith(", held")) << i;
    EXPECT_EQ(nameOf(card(0)), "Jack of hearts") << "the final hand, its holds released";
}

TEST_F(AccessibleTest, ThePayoutTableNamesTheWinWithTheAmountForTheBet) {
    auto* table = child<Pravila>("Pravila1");
    const struct {
        double bet;
        int row;  // 1-based, as sWin takes it
        const char* description;
    } cases[] = {
        {1, 1, "Win: Royal flash, 1000 coins"},
        {5, 9, "Win: Two of a kind, 5 coins"},
        {3, 4, "Win: Full house, 105 coins"},
        {1, 9, "Win: Two of a kind, 1 coin"},
        {1, 0, ""},
    };
    for (const auto& c : cases) {
        table->Cost(c.bet);
        table->sWin(static_cast<std::uint8_t>(c.row));
        EXPECT_EQ(descriptionOf(table), c.description) << c.bet << " " << c.row;
    }
}
