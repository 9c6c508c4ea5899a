// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "UiHelpers.h"
#include "WrittenCards.h"
#include "art/ImageBox.h"
#include "art/Palette.h"
#include "art/WidgetColours.h"
#include "cards/CardCode.h"
#include "cards/PayoutTable.h"
#include "cards/Standart.h"
#include "side/Form3.h"

namespace {
// The example of each list entry: its name, multiplier and cards, lowest combination first.
struct Entry {
    // Name as shown in the list, multiplier label text, and five cards written rank then suit, in
    // the notation `hand()` reads.
    const char* name;
    const char* multiplier;
    const char* cards;
};
// Nine entries in list order, lowest payout first. The list is the payout table's row names
// reversed, as WindowAndControlsStandWhereTheDesignPutsThem checks.
const Entry kEntries[] = {
    {"Two of a kind", "\u00D7 1", "Kh Kc 2h 3d 4c"},
    {"Double pair", "\u00D7 2", "Qh 6c Qs 6d 2s"},
    {"Three of a kind", "\u00D7 3", "8h 8d 8c Kc 4d"},
    {"Street", "\u00D7 5", "4h 5d 6c 7s 8h"},
    {"Flash", "\u00D7 8", "2d 4d 6d Jd Kd"},
    {"Full house", "\u00D7 35", "Kh Kc 8d 8c 8h"},
    {"Four of a kind", "\u00D7 100", "Th Tc Td Ts 4h"},
    {"Street flash", "\u00D7 500", "8c 9c Tc Jc Qc"},
    {"Royal flash", "\u00D7 1000", "Th Jh Qh Kh Ah"},
};

// Fixture that opens a fresh rules window before each test. The window starts on entry 0 with its
// timer stepping, and a spy records each index the window reports showing.
class Form3Test : public ::testing::Test {
protected:
    void SetUp() override { open(); }

    void open() {
        window = std::make_unique<Form3>(pictures);
        // The spy is attached before `show`, so it catches every showing from the first. Tests
        // call `showings()` to drop what they do not want to count.
        shown = std::make_unique<QSignalSpy>(window.get(), &Form3::exampleShown);
        window->show();
        window->activateWindow();
        // ASSERT is allowed here because `open` returns nothing. A failed activation ends the
        // calling setup at once.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    QComboBox* combo() const { return window->findChild<QComboBox*>("Combo1"); }
    QLabel* multiplier() const { return window->findChild<QLabel*>("Label1"); }
    QTimer* timer() const { return window->findChild<QTimer*>("Timer1"); }
    ImageBox* card(int i) const {
        return window->findChild<ImageBox*>(QStringLiteral("imgCard(%1)").arg(i));
    }
    // Whether the window shows entry `index` whole: the selection, multiplier and cards.
    void expectShowing(int index) {
        SCOPED_TRACE(index);
        const Entry& e = kEntries[index];
        EXPECT_EQ(combo()->currentIndex(), index);
        EXPECT_EQ(multiplier()->text(), QString::fromUtf8(e.multiplier));
        // Parses the entry's card text into five codes, so pictures and accessible names can be
        // compared card by card.
        const Hand cards = hand(e.cards);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(card(i)->picture().name, pictures.Card(cards[i]).name) << i;
            EXPECT_EQ(card(i)->accessibleName().toStdString(), cardAccessibleName(cards[i])) << i;
        }
    }
    // Indices ShowExample showed since the last call.
    std::vector<int> showings() {
        std::vector<int> seen;
        // The first argument of each recorded `exampleShown` signal is the shown index. Clearing
        // the spy makes the next call return only later showings.
        for (const QList<QVariant>& call : *shown) seen.push_back(call.at(0).toInt());
        shown->clear();
        return seen;
    }

    Standart pictures{1.0};
    std::unique_ptr<Form3> window;
    std::unique_ptr<QSignalSpy> shown;
};
}  // namespace

TEST_F(Form3Test, WindowAndControlsStandWhereTheDesignPutsThem) {
    EXPECT_EQ(window->windowTitle(), "Rules");
    EXPECT_EQ(window->size(), QSize(408, 135));
    EXPECT_TRUE(window->windowFlags() & Qt::Tool) << "not in the task bar";
    EXPECT_EQ(window->palette().color(QPalette::Window), bgr(0x00202020));
    EXPECT_EQ(combo()->geometry(), QRect(48, 8, 129, 21));
    EXPECT_EQ(combo()->palette().color(QPalette::Base), bgr(0x00E0E0E0));
    EXPECT_FALSE(combo()->isEditable());
    ASSERT_EQ(combo()->count(), 9);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(combo()->itemText(i), kEntries[i].name);
        // Entry i is row 8 − i of the payout table. For example, entry 0 "Two of a kind" is
        // `kRowNames[8]`.
        EXPECT_EQ(combo()->itemText(i).toStdString(), kRowNames[8 - i]) << "the table, reversed";
    }
    // The label ends at x 400 inclusive, 7 px short of the 408-wide window.
    EXPECT_EQ(multiplier()->geometry().right() + 1, 401);
    EXPECT_EQ(multiplier()->y(), 8);
    EXPECT_EQ(textColour(multiplier()), bgr(0x00C0C0C0));
    EXPECT_EQ(multiplier()->text(), "\u00D7 1");
    EXPECT_NE(QFontInfo(multiplier()->font()).family(), "Symbol")
        << "a symbol-encoded face draws U+00D7 as a dot";
    for (int i = 0; i < 5; ++i) {
        // Cards at x 8, 88, 168, 248, 328, each 71 wide. The last ends at 399.
        EXPECT_EQ(card(i)->geometry(), QRect(8 + 80 * i, 35, 71, 96));
    }
    EXPECT_TRUE(combo()->hasFocus());
}

TEST_F(Form3Test, OpensOnTheFirstExampleAndStepsThroughAllNineThenAround) {
    expectShowing(0);
    EXPECT_TRUE(window->stepping());
    EXPECT_TRUE(timer()->isActive());
    EXPECT_EQ(timer()->interval(), 1500);
    // Drops the opening showing, so only the nine ticks are counted below.
    showings();
    // The ninth tick wraps: 9 % 9 = 0, back to "Two of a kind".
    for (int n = 1; n <= 9; ++n) {
        window->Timer1_Timer();
        expectShowing(n % 9);
    }
    EXPECT_EQ(showings(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 0}))
        << "each once: the list's own selection does not show it again";
}

TEST_F(Form3Test, WhileSteppingAChoiceInTheListWaitsForTheNextTick) {
    // One tick moves to entry 1, "Double pair".
    window->Timer1_Timer();
    showings();
    // While the timer steps, a choice in the list neither shows nor emits. The multiplier stays at
    // entry 1's.
    combo()->setCurrentIndex(6);
    EXPECT_TRUE(showings().empty());
    EXPECT_EQ(multiplier()->text(), QString::fromUtf8(kEntries[1].multiplier));
    // The next tick continues from the stepping's own position, entry 2, and not from the chosen
    // entry 6.
    window->Timer1_Timer();
    expectShowing(2);
}

TEST_F(Form3Test, OpeningTheListStopsTheSteppingForGood) {
    window->Timer1_Timer();
    window->Timer1_Timer();
    // Opening and closing the popup is enough to stop stepping. The entry already shown (2) stays.
    combo()->showPopup();
    combo()->hidePopup();
    EXPECT_FALSE(window->stepping());
    EXPECT_FALSE(timer()->isActive());
    expectShowing(2);
    showings();
    combo()->setCurrentIndex(7);  // the player's choice shows at once, and once
    expectShowing(7);
    EXPECT_EQ(showings(), std::vector<int>{7});
    // Lets any queued timer or deferred work run, to prove nothing restarts the stepping.
    QCoreApplication::processEvents();
    EXPECT_FALSE(timer()->isActive()) << "nothing starts it again";
    expectShowing(7);
}

TEST_F(Form3Test, AnArrowKeyStopsTheSteppingAndShowsTheNewEntry) {
    window->Timer1_Timer();  // "Double pair"
    showings();
    // Down from entry 1 stops the stepping at once and shows entry 2, emitted exactly once.
    QTest::keyPress(combo(), Qt::Key_Down);
    EXPECT_FALSE(window->stepping());
    expectShowing(2);
    EXPECT_EQ(showings(), std::vector<int>{2});
    QTest::keyRelease(combo(), Qt::Key_Down);
    // With stepping stopped, Up moves back to entry 1 and shows it immediately.
    QTest::keyClick(combo(), Qt::Key_Up);
    expectShowing(1);
}

TEST_F(Form3Test, EscStopsOnItsWayDownAndClosesOnItsWayUp) {
    // Esc has two effects: the press stops the stepping, and only the release closes the window.
    QTest::keyPress(combo(), Qt::Key_Escape);
    EXPECT_FALSE(window->stepping());
    EXPECT_TRUE(window->isVisible()) << "the press alone does not close";
    QTest::keyRelease(combo(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(Form3Test, OtherKeysLeaveTheWindowOpen) {
    // Return, F4 and a letter are sent as full clicks, and none of them closes the window.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_F4, Qt::Key_A}) QTest::keyClick(combo(), key);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(Form3Test, EachOpeningStartsAfreshAtTheFirstExample) {
    // Leaves the first window stopped on a chosen entry 5 before closing.
    window->Timer1_Timer();
    combo()->showPopup();
    combo()->hidePopup();
    combo()->setCurrentIndex(5);
    window->close();
    // `open` replaces the window, destroying the old one, so the new one must start on entry 0 and
    // stepping again.
    open();
    expectShowing(0);
    EXPECT_TRUE(window->stepping());
    // From entry 0, the next tick would show entry 1.
    EXPECT_EQ(window->NextExample(), 1);
}

// Uses its own window without the fixture, so the real timer fires instead of the test calling
// `Timer1_Timer`.
TEST(Form3Timer, TheRealTimerStepsByItself) {
    Standart pictures{1.0};
    Form3 window(pictures);
    QSignalSpy shown(&window, &Form3::exampleShown);
    window.findChild<QTimer*>("Timer1")->setInterval(1);  // no waiting 1.5 s for a tick
    // Waits up to 2 s for the first tick. Its index must be 1, because the window opened on 0.
    ASSERT_TRUE(shown.wait(2000));
    EXPECT_EQ(shown.at(0).at(0).toInt(), 1);
}

// The list is light grey, flat, box and open list alike, whatever shading the style gives
// buttons.
TEST_F(Form3Test, TheListIsFlatLightGreyOpenOrClosed) {
    const QColor lightGrey = bgr(0x00E0E0E0);
    // Grabs the closed box as drawn, including the style's frame.
    const QImage box = combo()->grab().toImage();
    // Down the box's middle, left of its text, and along its top inside the frame.
    for (int y = 2; y < box.height() - 2; ++y) EXPECT_EQ(box.pixelColor(2, y), lightGrey) << y;
    // A row 2 px below the top across the left half, away from the drop-down arrow.
    for (int x = 2; x < box.width() / 2; ++x) EXPECT_EQ(box.pixelColor(x, 2), lightGrey) << x;

    combo()->showPopup();
    QAbstractItemView* list = combo()->view();
    // The popup is its own window, so it must be exposed before its viewport can be grabbed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    const QImage open = list->viewport()->grab().toImage();
    // Two pixels above the viewport's bottom, below the last item.
    const QPoint belowTheItems(open.width() / 2, open.height() - 2);
    // Four pixels in from the right, level with item 3's centre, beside its text.
    const QPoint besideAnItem(open.width() - 4,
                              list->visualRect(list->model()->index(3, 0)).center().y());
    EXPECT_EQ(open.pixelColor(besideAnItem), lightGrey);
    EXPECT_EQ(open.pixelColor(belowTheItems), lightGrey);
    combo()->hidePopup();
}
