// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics window's pages: this run and all runs kept, the reset of the kept record, a
// damaged record file told, and the pay table explorer.
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <map>

#include "TableFixture.h"
#include "TempFolder.h"
#include "cards/TableReturn.h"
#include "saves/RecordFile.h"
#include "side/PayTablePage.h"
#include "side/StatisticsWindow.h"

namespace {
const Hand kJacks = hand("Jh Jd 2h 3d 4c");
const Hand kNoWin = hand("3h 4d 6c 7s Th");

const TableReturnResult& gameTable() {
    static const TableReturnResult table = TableReturn::analyse(kMultipliers);
    return table;
}

// The Jacks thrown away, at a bet of 1.
void throwAwayTheJacks(HandRecorder& records, double balance, DrawWarning warning) {
    records.handDealt(1, balance);
    if (warning != DrawWarning::None) records.drawWarned(kJacks, 0, warning);
    records.handDrawn(kJacks, 0, kNoWin, 0, 0, balance - 1);
}

QString handsLine(int hands) { return "Hands played\n" + QString::number(hands) + "\n"; }

// Picks a preset and the straight rule as the player does, and waits for the figures.
TEST(PayTablePageTest, APresetAndTheAceLowSwitchGiveThePublishedFigure) {
    RecordKeeper records;
    StatisticsWindow window(records, &gameTable());
    window.show();
    auto* pages = window.findChild<QTabWidget*>("pages");
    auto* page = window.findChild<PayTablePage*>("PayTablePage");
    ASSERT_NE(page, nullptr);
    pages->setCurrentWidget(page);
    EXPECT_TRUE(page->ready()) << "the game's own table, known already";
    EXPECT_TRUE(page->returnText().contains(
        QString::number(double(gameTable().expected(kMultipliers)), 'f', 10)));

    auto* presets = page->findChild<QComboBox*>("presets");
    auto* aceLow = page->findChild<QCheckBox*>("aceLow");
    auto* busy = page->findChild<QProgressBar*>("busy");
    // A published table comes with its rule: A-2-3-4-5 is a straight.
    presets->setCurrentIndex(presets->findText("9/6 Jacks or Better"));
    const Multipliers nineSix{800, 50, 25, 9, 6, 4, 3, 2, 1};
    EXPECT_EQ(page->multipliers(), nineSix);
    EXPECT_TRUE(aceLow->isChecked());
    EXPECT_EQ(page->rule(), StraightRule::AceLowToo);
    // The result comes back through the event loop, which has not run since the click.
    EXPECT_TRUE(busy->isVisible()) << "busy while the deals are worked out";
    EXPECT_TRUE(page->returnText().startsWith("Working out"));
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->ready(); }, 60000));
    EXPECT_FALSE(busy->isVisible());
    EXPECT_TRUE(page->returnText().contains("0.9954390437")) << page->returnText().toStdString();
    const TableReturnResult aceLowFigures =
        TableReturn::analyse(nineSix, 2, FinalHandTable::shared(StraightRule::AceLowToo));
    const QString street =
        QString::number(aceLowFigures.probability(rowIndex(PayoutRow::Street)), 'f', 10);
    EXPECT_TRUE(page->figuresText().contains("Street\n4\n" + street))
        << page->figuresText().toStdString();
    // The name follows what is shown: without its rule the table is no longer the one
    // published.
    aceLow->click();
    EXPECT_EQ(presets->currentText(), "Your own");
    aceLow->click();
    EXPECT_EQ(presets->currentText(), "9/6 Jacks or Better");

    // A multiplier of its own makes the table the player's own; the game's table comes back
    // at once, its figures known.
    page->findChild<QSpinBox*>("multiplier(0)")->setValue(4000);
    EXPECT_EQ(presets->currentText(), "Your own");
    aceLow->click();
    EXPECT_EQ(page->rule(), StraightRule::AceHighOnly);
    aceLow->click();
    // The game's own table comes with the game's rule.
    presets->setCurrentIndex(presets->findText("This game"));
    EXPECT_FALSE(aceLow->isChecked());
    EXPECT_TRUE(page->ready());
    EXPECT_FALSE(busy->isVisible());

    // Nothing of it reached the game: its evaluator, its table, the run's figures.
    EXPECT_EQ(payoutRow(hand("Ah 2h 3h 4h 5h")), PayoutRow::Flash) << "A-2-3-4-5 in one suit";
    EXPECT_EQ(payoutRow(hand("Ah 2d 3c 4s 5h")), PayoutRow::NoWin) << "A-2-3-4-5";
    const QString own = QString::number(double(gameTable().expected(kMultipliers)) * 100, 'f', 6);
    EXPECT_TRUE(window.reportText().contains("Long-run return with best play: " + own + " %"));
    EXPECT_EQ(window.table().rows, gameTable().rows);
    // The 4000 table's work, no longer wanted, was stopped: once every analysis has ended, it
    // is not among the figures known.
    QSignalSpy ended(page, &PayTablePage::analysesEnded);
    ASSERT_TRUE(ended.wait(60000));
    Multipliers fourThousand = nineSix;
    fourThousand[0] = 4000;
    EXPECT_EQ(page->figuresFor(fourThousand, StraightRule::AceLowToo), nullptr);
    EXPECT_EQ(page->figuresFor(fourThousand, StraightRule::AceHighOnly), nullptr);
}

// Without the figures known, the window has the pay table page work out the game's own; a
// player picking other tables meanwhile gets the last one picked, and the window its own.
TEST(PayTablePageTest, TheGamesOwnFiguresComeFromThePageWhateverIsPicked) {
    RecordKeeper records;
    StatisticsWindow window(records, nullptr);
    EXPECT_FALSE(window.tableReady());
    auto* page = window.findChild<PayTablePage*>("PayTablePage");
    auto* presets = page->findChild<QComboBox*>("presets");
    for (const char* name : {"8/5 Jacks or Better", "7/5 Jacks or Better", "9/5 Jacks or Better"}) {
        presets->setCurrentIndex(presets->findText(name));
    }
    const Multipliers nineFive{800, 50, 25, 9, 5, 4, 3, 2, 1};
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.tableReady() && page->ready(); }, 60000));
    EXPECT_EQ(window.table().rows, gameTable().rows);
    EXPECT_EQ(page->multipliers(), nineFive);
    const TableReturnResult* shown = page->figuresFor(nineFive, StraightRule::AceLowToo);
    ASSERT_NE(shown, nullptr);
    const FinalHandTable& aceLowTable = FinalHandTable::shared(StraightRule::AceLowToo);
    EXPECT_EQ(shown->rows, TableReturn::analyse(nineFive, 2, aceLowTable).rows);
    EXPECT_TRUE(
        page->returnText().contains(QString::number(double(shown->expected(nineFive)), 'f', 10)));
}

// A multiplier typed and ended with Enter changes the table and nothing else: the window
// stays, and the figures that come are the new table's. Esc then closes it.
TEST(PayTablePageTest, AMultiplierTypedAndEnteredIsWorkedOut) {
    RecordKeeper records;
    StatisticsWindow window(records, &gameTable());
    window.show();
    ASSERT_TRUE(waitForKeyboardIn(&window));
    auto* page = window.findChild<PayTablePage*>("PayTablePage");
    window.findChild<QTabWidget*>("pages")->setCurrentWidget(page);
    auto* fullHouse = page->findChild<QSpinBox*>("multiplier(3)");
    fullHouse->setFocus();
    fullHouse->selectAll();
    const auto done = playKeys(
        {press(Qt::Key_1, "1"), release(Qt::Key_1, "1"), press(Qt::Key_2, "2"),
         release(Qt::Key_2, "2"), press(Qt::Key_Return, "\r"), release(Qt::Key_Return, "\r")},
        &window);
    ASSERT_TRUE(QTest::qWaitFor([&] { return *done; }, 2000));
    EXPECT_TRUE(window.isVisible()) << "Enter in a multiplier does not close the window";
    Multipliers typed = kMultipliers;
    typed[3] = 12;
    EXPECT_EQ(page->multipliers(), typed);
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->ready(); }, 60000));
    const long double expected = TableReturn::analyse(typed).expected(typed);
    EXPECT_TRUE(page->returnText().contains(QString::number(double(expected), 'f', 10)))
        << page->returnText().toStdString();

    const auto closed = playKeys({press(Qt::Key_Escape), release(Qt::Key_Escape)}, &window);
    ASSERT_TRUE(QTest::qWaitFor([&] { return *closed; }, 2000));
    EXPECT_FALSE(window.isVisible());
}

// This run's page shows this run, the kept page every run the file holds, with the trainer's
// warnings in the log.
TEST(StatisticsWindowTest, ThisRunBesideAllRunsWithTheTrainersWarnings) {
    TempFolder folder;
    const std::string path = folder.file("record.txt");
    {
        RecordKeeper earlier(path);
        for (int h = 0; h < 3; ++h) throwAwayTheJacks(earlier, 2000 - h, DrawWarning::None);
    }
    RecordKeeper records(path);
    throwAwayTheJacks(records, 1500, DrawWarning::DrewAnyway);
    StatisticsWindow window(records, &gameTable());
    EXPECT_TRUE(window.reportText().contains(handsLine(1))) << window.reportText().toStdString();
    EXPECT_TRUE(window.keptReportText().contains(handsLine(4)));
    EXPECT_TRUE(window.keptReportText().contains(QString::fromStdString(path)));
    EXPECT_TRUE(window.reportText().contains("Trainer"));
    EXPECT_EQ(window.reportText().count("Drew anyway"), 1);
    EXPECT_EQ(window.keptReportText().count("Drew anyway"), 1);
}

// The figures are tables a screen reader walks by cell, each cell with its column's header,
// and the cards of the log by name.
TEST(StatisticsWindowTest, TheFiguresAreTablesWalkedByCellWithTheCardsByName) {
    RecordKeeper records;
    throwAwayTheJacks(records, 2000, DrawWarning::DrewAnyway);
    StatisticsWindow window(records, &gameTable());
    auto* page = window.findChild<QWidget*>("runPage");
    ASSERT_NE(page, nullptr);
    std::map<QString, QAccessibleTableInterface*> tables;
    for (auto* table : page->findChildren<QTableWidget*>()) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(table);
        EXPECT_EQ(face->role(), QAccessible::Table);
        tables[face->text(QAccessible::Name)] = face->tableInterface();
    }
    ASSERT_EQ(tables.size(), 3u);
    const auto headerOf = [](QAccessibleInterface* cell) {
        // Qt hands the header cells over to the caller.
        const auto headers = cell->tableCellInterface()->columnHeaderCells();
        const QString name =
            headers.isEmpty() ? QString() : headers.front()->text(QAccessible::Name);
        for (QAccessibleInterface* header : headers) {
            QAccessible::deleteAccessibleInterface(
                QAccessible::registerAccessibleInterface(header));
        }
        return name;
    };
    const struct {
        const char* table;
        int row, column;
        QString header, cell;
    } cases[] = {
        {"Final hands", 0, 0, "Final hand", "Royal flash"},
        {"Final hands", 9, 4, "Won", "1"},
        {"This run", 0, 1, "Value", "1"},
        {"This run", 1, 0, "Figure", "Coins bet"},
        {"Holds not played best", 0, 0, "Dealt",
         "Jack of hearts, Jack of diamonds, Two of hearts, Three of diamonds, Four of clubs"},
        {"Holds not played best", 0, 1, "Held", "None held, 5 drawn"},
        {"Holds not played best", 0, 2, "Best", "Jack of hearts, Jack of diamonds, held, 3 drawn"},
        {"Holds not played best", 0, 3, "Trainer", "Drew anyway"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        ASSERT_TRUE(tables.count(c.table));
        QAccessibleInterface* cell = tables[c.table]->cellAt(c.row, c.column);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(QAccessible::Name), c.cell);
        EXPECT_EQ(headerOf(cell), c.header);
    }
}

// A damaged file found at start is told over the statistics the first time they show, with
// the place it was moved to; never again.
TEST(StatisticsWindowTest, ADamagedRecordFileIsToldOnceWithWhereItWent) {
    TempFolder folder;
    const std::string path = folder.file("record.txt");
    writeBytes(path, "orvat-poker record 1\nhands x\n");
    RecordKeeper records(path);
    for (int time = 0; time < 2; ++time) {
        StatisticsWindow window(records, &gameTable());
        window.show();
        DialogWatch dialogs;  // the boxes over the window
        if (time == 0) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs.opened.empty(); }, 2000));
            const QString notice = dialogs.opened.front();
            EXPECT_TRUE(notice.contains(QString::fromStdString(path))) << notice.toStdString();
            EXPECT_TRUE(notice.contains(QString::fromStdString(folder.file("record.bad-1"))))
                << notice.toStdString();
            EXPECT_EQ(readBytes(folder.file("record.bad-1")), "orvat-poker record 1\nhands x\n");
        } else {
            // A notice is queued when the window shows: all that is queued has run by now.
            QCoreApplication::processEvents();
            EXPECT_EQ(dialogs.opened, std::vector<QString>{}) << "told once";
        }
    }
}
}  // namespace

class ResetRecordTest : public TableFixture {};

// Reset asks first, No being the answer Enter gives; Yes clears the kept record and its file,
// and this run's record stays.
TEST_F(ResetRecordTest, ResetAsksFirstAndClearsOnlyTheRecordOfAllRuns) {
    arrange(deck, "Jh Jd 2h 3d 4c 3h 4d 6c 7s Th");
    clickDeal();
    clickDeal();
    endPause();
    const std::string path = saveFolder.filePath("record.txt").toStdString();
    ASSERT_EQ(readRecordFile(path).record->handsPlayed(), 1) << "written after the draw";

    QString question;
    whenModalOpens([&](QWidget* modal) {
        auto* window = qobject_cast<StatisticsWindow*>(modal);
        ASSERT_NE(window, nullptr);
        auto* reset = window->findChild<QPushButton*>("reset");
        // Enter takes the default answer.
        whenModalOpens(
            [&](QWidget* box) {
                question = qobject_cast<QMessageBox*>(box)->text();
                QTest::keyClick(box, Qt::Key_Return);
            },
            "QMessageBox");
        reset->click();
        EXPECT_EQ(records.allRuns().handsPlayed(), 1) << "No keeps the record";
        answerNextMessage(QMessageBox::Yes);
        reset->click();
        EXPECT_EQ(records.allRuns().handsPlayed(), 0);
        EXPECT_TRUE(window->keptReportText().contains(handsLine(0)));
        EXPECT_TRUE(window->reportText().contains(handsLine(1)));
        window->close();
    });
    form->findChild<QAction*>("Mnu_Statistics")->trigger();
    EXPECT_TRUE(question.contains("Clear the record of all runs?")) << question.toStdString();
    EXPECT_EQ(records.thisRun().handsPlayed(), 1);
    const RecordRead read = readRecordFile(path);
    ASSERT_EQ(read.status, RecordRead::Status::Read);
    EXPECT_EQ(read.record->handsPlayed(), 0);
}
