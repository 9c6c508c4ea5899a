// SPDX-License-Identifier: GPL-3.0-or-later
// The hint and statistics windows on the real table.
#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include "TableFixture.h"
#include "cards/CardText.h"
#include "cards/HoldAnalysis.h"
#include "cards/TableReturn.h"
#include "side/BalanceChart.h"
#include "side/HintWindow.h"
#include "side/StatisticsWindow.h"

namespace {
QString utf8(const std::string& text) { return QString::fromUtf8(text.c_str()); }

const Hand kJacks = hand("Jh Jd 2h 3d 4c");

// Waits for a window's analysis as long as a machine loaded with sanitizer builds may need. A
// window whose analysis never comes is closed, so the test fails rather than hangs on it.
bool readyOrClosed(QWidget* window, const std::function<bool()>& ready) {
    if (QTest::qWaitFor(ready, 120000)) return true;
    window->close();
    return false;
}

class AnalysisWindowsTest : public TableFixture {
protected:
    QAction* hintItem() const { return form->findChild<QAction*>("Mnu_Hint"); }
    void setBet(const char* text) {
        betBox()->setFocus();
        betBox()->selectAll();
        QTest::keyClicks(betBox(), text);
    }
};
}  // namespace

TEST_F(AnalysisWindowsTest, TheHintIsThereOnlyWhileAHandIsDealt) {
    arrange(deck, "3h 3d 4c 5s 9h 8d 9c Ts Qh Ad");
    EXPECT_FALSE(hintItem()->isEnabled()) << "before the first deal";
    clickDeal();
    EXPECT_TRUE(hintItem()->isEnabled()) << "hand dealt";
    clickDeal();
    EXPECT_FALSE(hintItem()->isEnabled()) << "the pause";
    endPause();
    EXPECT_FALSE(hintItem()->isEnabled()) << "between hands";
    // F3 between hands opens nothing.
    typeKey(Qt::Key_F3);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// F3 lists the 32 holds best first at the bet, and "Hold the best" sets the holds as clicks
// on the hold buttons would.
TEST_F(AnalysisWindowsTest, TheHintListsTheHoldsAndHoldsTheBest) {
    setBet("5");
    arrange(deck, "Jh Jd 2h 3d 4c");
    clickDeal();
    clickHold(4);  // the Four of clubs: not part of the best hold
    const auto ranked = HoldAnalysis().ranked(kJacks);
    bool checked = false;
    whenModalOpens(
        [&](QWidget* modal) {
            auto* hint = qobject_cast<HintWindow*>(modal);
            ASSERT_NE(hint, nullptr);
            ASSERT_TRUE(readyOrClosed(hint, [hint] { return hint->ready(); }));
            auto* list = hint->findChild<QTreeWidget*>("list");
            ASSERT_EQ(list->topLevelItemCount(), 32);
            for (int i = 0; i < 32; ++i) {
                const QTreeWidgetItem* item = list->topLevelItem(i);
                EXPECT_TRUE(item->text(0).startsWith(utf8(holdText(kJacks, ranked[i].mask)))) << i;
                EXPECT_EQ(item->text(1), QString::number(ranked[i].expected() * 5, 'f', 4)) << i;
            }
            EXPECT_EQ(ranked.front().mask, 0b00011);
            // A screen reader hears the cards by name, the best hold and the one held now.
            QAccessibleTableInterface* cells =
                QAccessible::queryAccessibleInterface(list)->tableInterface();
            ASSERT_NE(cells, nullptr);
            // The list's rows are there for the reader once the list has laid them out.
            ASSERT_TRUE(QTest::qWaitFor([cells] { return cells->cellAt(31, 0) != nullptr; }, 2000));
            EXPECT_EQ(cells->cellAt(0, 0)->text(QAccessible::Name),
                      "Jack of hearts, Jack of diamonds, held, 3 drawn, best");
            int heldNow = 0;
            while (ranked[heldNow].mask != 0b10000) ++heldNow;
            EXPECT_EQ(cells->cellAt(heldNow, 0)->text(QAccessible::Name),
                      "Four of clubs, held, 4 drawn, held now");
            EXPECT_EQ(QAccessible::queryAccessibleInterface(hint->findChild<QLabel*>("caption"))
                          ->text(QAccessible::Name),
                      QStringLiteral("Dealt Jack of hearts, Jack of diamonds, Two of hearts, "
                                     "Three of diamonds, Four of clubs. Bet 5. Best: Jack of "
                                     "hearts, Jack of diamonds, held, 3 drawn, %1 coins on "
                                     "average.")
                          .arg(ranked.front().expected() * 5, 0, 'f', 4));
            checked = true;
            hint->findChild<QPushButton*>("holdBest")->click();
        },
        "HintWindow");
    typeKey(Qt::Key_F3);
    ASSERT_TRUE(checked);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "closed by the hold";
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(hold(i)->Holded(), i < 2) << i;
        EXPECT_EQ(form->play().held(i), i < 2) << i;
    }
}

TEST_F(AnalysisWindowsTest, EnterInTheHintHoldsTheBestOnceItIsKnown) {
    arrange(deck, "Jh Jd 2h 3d 4c");
    clickDeal();
    bool closed = false;
    whenModalOpens(
        [&](QWidget* modal) {
            auto* hint = qobject_cast<HintWindow*>(modal);
            ASSERT_NE(hint, nullptr);
            ASSERT_TRUE(readyOrClosed(hint, [hint] { return hint->ready(); }));
            // The key goes where the player's would: to the window that has the keyboard, once
            // the hint has it (on a busy machine that can come after the analysis).
            ASSERT_TRUE(QTest::qWaitForWindowActive(hint));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            closed = !hint->isVisible();
            if (!closed) hint->close();
        },
        "HintWindow");
    typeKey(Qt::Key_F3);
    EXPECT_TRUE(closed);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(hold(i)->Holded(), i < 2) << "the Jacks held, " << i;
}

// After a hand held badly the statistics show it in the log, with the run's figures and the
// pay table's own.
TEST_F(AnalysisWindowsTest, TheStatisticsShowTheRunAndThePayTable) {
    arrange(deck, "Jh Jd 2h 3d 4c 3h 4d 6c 7s Th");
    clickDeal();
    clickDeal();  // nothing held: the Jacks thrown away
    endPause();
    const TableReturnResult table = TableReturn::analyse(kMultipliers);
    QString text;
    std::vector<double> balances;
    whenModalOpens(
        [&](QWidget* modal) {
            auto* window = qobject_cast<StatisticsWindow*>(modal);
            ASSERT_NE(window, nullptr);
            ASSERT_TRUE(readyOrClosed(window, [window] { return window->tableReady(); }));
            text = window->reportText();
            balances = window->findChild<BalanceChart*>("BalanceChart")->balances();
            window->close();
        },
        "StatisticsWindow");
    form->findChild<QAction*>("Mnu_Statistics")->trigger();

    const QString best = QString::number(double(table.expected(kMultipliers)) * 100, 'f', 6);
    EXPECT_TRUE(text.contains("Long-run return with best play: " + best + " %"))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QString::number(table.probability(0), 'f', 10)));
    EXPECT_TRUE(text.contains(utf8(handText(kJacks))));
    EXPECT_TRUE(text.contains(utf8(holdText(kJacks, 0b00011)))) << "the best hold in the log";
    const auto holds = HoldAnalysis().allHolds(kJacks);
    const double lost = holds[0b00011].expected() - holds[0].expected();
    EXPECT_TRUE(text.contains(QString::number(lost, 'f', 4)));
    EXPECT_EQ(form->record().handsPlayed(), 1);
    EXPECT_EQ(form->record().mistakeCount(), 1);
    EXPECT_EQ(balances, (std::vector<double>{2000, 1999}));

    // The second time the pay table's figures are there at once.
    bool readyAtOnce = false;
    whenModalOpens(
        [&](QWidget* modal) {
            readyAtOnce = qobject_cast<StatisticsWindow*>(modal)->tableReady();
            modal->close();
        },
        "StatisticsWindow");
    form->findChild<QAction*>("Mnu_Statistics")->trigger();
    EXPECT_TRUE(readyAtOnce);
}

// The player's holds and the best holds are weighed over the same deals and bets: on a dealt
// Flush, held whole once (8 coins a coin) and thrown away once, the best holds return 800 %,
// the player's less, whatever the pay table returns in the long run.
TEST(StatisticsWindowTest, TheRunComparesThePlayersHoldsWithTheBestOnTheSameDeals) {
    const Hand flush = hand("2d 4d 6d Jd Kd");  // Two, Four, Six, Jack and King of diamonds
    const Hand noWin = hand("3h 3d 4c 5s 9h");
    RecordKeeper records;
    records.handDealt(1, 2000);
    records.handDrawn(flush, 0b11111, flush, 8, 8, 2007);
    records.handDealt(1, 2007);
    records.handDrawn(flush, 0, noWin, 0, 0, 2006);
    const double threwAway = HoldAnalysis().allHolds(flush)[0].expected();
    const TableReturnResult longRun{};  // none known: it must not stand in for the run's figure
    StatisticsWindow window(records, &longRun);
    const QString text = window.reportText();
    EXPECT_TRUE(text.contains("Return of the best holds on these deals\n800.0000 %"))
        << text.toStdString();
    const QString yours = QString::number((8 + threwAway) / 2 * 100, 'f', 4);
    EXPECT_TRUE(text.contains("Return of your holds\n" + yours + " %")) << text.toStdString();
    EXPECT_TRUE(text.contains("Your return\n400.0000 %"));
}
