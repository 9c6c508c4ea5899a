// SPDX-License-Identifier: GPL-3.0-or-later
// Every window lies whole on the screen it opens on: its frame, title bar and all. The suite
// runs this on a 1280 x 1024 screen at scale 1 and 2 (where it is 640 x 512).
#include <QMessageBox>
#include <QScreen>

#include "TableFixture.h"
#include "art/ScreenCentring.h"
#include "cards/TableReturn.h"
#include "saves/Form4.h"
#include "side/About.h"
#include "side/Form3.h"
#include "side/HintWindow.h"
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
