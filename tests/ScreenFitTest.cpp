// SPDX-License-Identifier: GPL-3.0-or-later
// Every window lies whole on the screen it opens on: its frame, title bar and all. The suite
// runs this on a 1280 x 1024 screen at scale 1 and 2 (where it is 640 x 512).
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

#include "TableFixture.h"
#include "art/ScreenCentring.h"
#include "cards/Games.h"
#include "cards/TableReturn.h"
#include "saves/Form4.h"
#include "saves/GameRecords.h"
#include "side/About.h"
#include "side/Form3.h"
#include "side/HintWindow.h"
#include "side/PayTablePage.h"
#include "side/ReportView.h"
#include "side/StatisticsWindow.h"
#include "table/CostlyDrawBox.h"
#include "table/Form2.h"

namespace {
using ScreenFitTest = TableFixture;

void expectOnScreen(QWidget* window) {
    SCOPED_TRACE(window->objectName().toStdString());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QRect room = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(room.contains(frame))
        << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
        << frame.height() << " on " << room.width() << "x" << room.height();
}
// The statistics window's pay tables page, however low the screen made it: every multiplier
// box shows its digits whole inside the page, and the figures of the game's own table, worked
// out here, can be read to their last column (scrolled to, where the page is too narrow).
void expectPayTablesReadable(QWidget& window) {
    auto* pages = window.findChild<QTabWidget*>("pages");
    auto* page = window.findChild<PayTablePage*>();
    ASSERT_TRUE(pages && page);
    QSignalSpy ended(page, &PayTablePage::analysesEnded);
    pages->setCurrentWidget(page);
    if (!page->ready()) {
        ASSERT_TRUE(ended.wait(60000));
    }
    // The report lays out the table it was given, then the scroll area sets its bars: each
    // a posted event of its own.
    for (int round = 0; round < 3; ++round) QApplication::processEvents();
    for (auto* box : page->findChildren<QSpinBox*>()) {
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_TRUE(page->rect().contains(box->geometry()));
        EXPECT_GE(box->height(), box->fontMetrics().height() + 2) << "digits cut";
    }
    auto* figures = page->findChild<ReportView*>("figures");
    auto* table = figures->findChild<QTableWidget*>();
    ASSERT_TRUE(table);
    const int overflow = table->geometry().right() - figures->viewport()->width();
    if (overflow > 0) {
        const QScrollBar* bar = figures->horizontalScrollBar();
        EXPECT_TRUE(bar->isVisible() && bar->maximum() >= overflow) << "the last column cut";
    }
}
}  // namespace

TEST_F(ScreenFitTest, EveryWindowLiesWholeOnTheScreen) {
    // The table is centred as the program centres it; the others place themselves.
    form->hide();
    ScreenCentring::apply(form.get());
    expectOnScreen(form.get());
    clickDeal();
    RecordKeeper records;
    const TableReturnResult none{};
    CostlyDraw costly;
    costly.dealt = play.cardsShown();
    costly.bestMask = 0b11111;
    std::vector<std::unique_ptr<QWidget>> windows;
    windows.push_back(std::make_unique<HintWindow>(play.cardsShown(), 1, 0, nullptr, form.get()));
    windows.push_back(std::make_unique<StatisticsWindow>(records, &none, form.get()));
    windows.push_back(std::make_unique<Form3>(pictures, form.get()));
    windows.push_back(std::make_unique<About>(form.get()));
    windows.push_back(
        std::make_unique<Form4>(play, (saveFolder.path() + "/").toStdString(), form.get()));
    windows.push_back(std::make_unique<Form2>(services, pictures.Jacket(0), form.get()));
    windows.push_back(std::make_unique<CostlyDrawBox>(costly, form.get()));
    for (const auto& window : windows) {
        expectOnScreen(window.get());
        window->hide();
    }
}

// The games of more rows make the table, the window and the rules window taller, and longer
// names fit their rows: every window still lies whole on the screen, the tallest table (Double
// Double Bonus, 13 rows) too, and every name ends short of the line before the amounts.
TEST_F(ScreenFitTest, EveryGamesWindowsLieWholeOnTheScreenAndItsNamesFit) {
    GameRecords records;
    for (const Game& game : Games::all()) {
        SCOPED_TRACE(game.key);
        form->findChild<QAction*>(QStringLiteral("Mnu_Games(%1)").arg(int(game.id)))->trigger();
        ASSERT_EQ(&play.game(), &game);
        form->hide();
        ScreenCentring::apply(form.get());
        expectOnScreen(form.get());
        expectNamesShortOfTheLine(1);
        std::vector<std::unique_ptr<QWidget>> windows;
        windows.push_back(std::make_unique<Form3>(pictures, game, form.get()));
        windows.push_back(
            std::make_unique<StatisticsWindow>(records.of(game), nullptr, form.get()));
        for (const auto& window : windows) {
            expectOnScreen(window.get());
        }
        expectPayTablesReadable(*windows[1]);
        for (const auto& window : windows) window->hide();
    }
}
