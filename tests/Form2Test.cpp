// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "TestDoubles.h"
#include "UiHelpers.h"
#include "art/ImageBox.h"
#include "art/Palette.h"
#include "art/WidgetColours.h"
#include "cards/Deck.h"
#include "cards/SoundSwitch.h"
#include "cards/Standart.h"
#include "saves/PlayerSettings.h"
#include "table/Form2.h"

namespace {
// Fixture for the double-up window. The members are built in declaration order, so `services`
// comes last because it is made from references to the random source, clock, deck, pictures,
// sounds and settings declared above it. Each `open` call builds a fresh window over these same
// members.
class Form2Test : public ::testing::Test {
protected:
    // A double-up window on 100 whose hidden cards come in the order given.
    std::unique_ptr<Form2> open(std::vector<int> cards) {
        // Clears the earlier script first, so a second `open` in the same test draws only its own
        // cards. `rFor` turns each card code into the random value that makes the window draw that
        // card, in the order given.
        random.values.clear();
        for (int code : cards) random.values.push_back(rFor(code));
        // The window shows `pictures.Jacket(3)` as its back. PlaceControlsAndCaptions checks this
        // as "Jacket(3)" in the face-down slot.
        auto window = std::make_unique<Form2>(services, pictures.Jacket(3));
        // The stake is passed as text, and every later check reads it back as text from "Label1".
        window->setAmount("100");
        window->show();
        window->activateWindow();
        // EXPECT rather than ASSERT, because gtest's ASSERT macros cannot be used in a function
        // that returns a value.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return window;
    }
    static QPushButton* button(const Form2& w, const char* name) {
        return w.findChild<QPushButton*>(name);
    }
    // Reads the stake as shown, for example "100" at opening, "200" after one won guess, "0" after
    // a loss.
    static QString amount(const Form2& w) { return w.findChild<QLabel*>("Label1")->text(); }
    static void release(Form2& w, Qt::Key key) {
        // Form2 acts on key releases inside its own window, so the keys go to the focused widget.
        // When nothing has focus, they go to the window itself. `keyClick` sends both the press
        // and the release.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &w;
        QTest::keyClick(target, key);
    }
    // Slot 0 is the face-down card. Slots 1 to 21 are the row of revealed cards, named
    // "Image1(n)".
    static ImageBox* row(const Form2& w, int n) {
        return w.findChild<ImageBox*>(QStringLiteral("Image1(%1)").arg(n));
    }

    ScriptedRandom random;
    FrozenClock clock;
    Deck deck;
    Standart pictures{1.0};
    RecordingSounds heard;
    SoundSwitch sounds{heard};
    PlayerSettings settings;  // in memory only
    GameServices services{random, clock, deck, pictures, sounds, settings};
};
}  // namespace

TEST_F(Form2Test, PlaceControlsAndCaptions) {
    auto w = open({6});
    EXPECT_EQ(w->windowTitle(), "Double");
    // The exact design place. TheWindowStandsAtItsPlaceOrAsNearAsTheScreenAllows covers screens
    // too small for it.
    EXPECT_EQ(w->geometry(), QRect(370, 19, 401, 242));
    EXPECT_TRUE(w->windowFlags() & Qt::Tool);
    EXPECT_EQ(w->palette().color(QPalette::Window), bgr(0x00000000));
    struct Button {
        const char* name;
        const char* text;
        const char* tip;
        QRect rect;
    };
    // Each button's caption, its key hint as tooltip, and its rectangle. All three start enabled.
    for (const Button& b :
         {Button{"Command1", "Big", "Press key 'Page Up'", QRect(116, 112, 81, 25)},
          Button{"Command2", "Small", "Press key 'Page Down'", QRect(204, 112, 81, 25)},
          Button{"Command3", "Take coins", "Press key 'Esc'", QRect(312, 112, 81, 25)}}) {
        QPushButton* c = button(*w, b.name);
        EXPECT_EQ(c->text(), b.text);
        EXPECT_EQ(c->toolTip(), b.tip);
        EXPECT_EQ(c->geometry(), b.rect) << b.name;
        EXPECT_TRUE(c->isEnabled());
    }
    auto* won = w->findChild<QLabel*>("Label2");
    EXPECT_EQ(won->text(), "You won:");
    EXPECT_EQ(textColour(won), bgr(0x00C0FFC0));
    // `right() + 1` is the exclusive right edge. The hand name and "You won:" both end at x 373,
    // and the amount ends at x 393, so these labels line up on their right edges.
    EXPECT_EQ(won->geometry().right() + 1, 373);
    auto* amountLabel = w->findChild<QLabel*>("Label1");
    EXPECT_EQ(amountLabel->geometry().right() + 1, 393);
    // The winning hand's name stands over "You won:", where the window system places the
    // window itself (Wayland); here the window stands at its own place, beside the table.
    w->setWinningHand("Full house");
    auto* hand = w->findChild<QLabel*>("handName");
    EXPECT_EQ(hand->text(), "Full house");
    EXPECT_EQ(hand->geometry().right() + 1, 373);
    EXPECT_LT(hand->geometry().bottom(), won->geometry().top());
    // The hand name is set but stays hidden here. The comment above gives the case where it shows.
    EXPECT_FALSE(hand->isVisible());
    EXPECT_EQ(amount(*w), "100");
    EXPECT_EQ(row(*w, 0)->picture().name, "Jacket(3)") << "the back in use";
    EXPECT_EQ(row(*w, 0)->geometry(), QRect(165, 8, 71, 96));
    // The row steps 16 px. Slot 1 sits at x 8 and slot 21 at 8 + 16·20 = 328, so the last card
    // ends at 399, inside the 401-wide window.
    for (int n = 1; n <= 21; ++n) {
        EXPECT_FALSE(row(*w, n)->isVisible());
        EXPECT_EQ(row(*w, n)->geometry(), QRect(8 + 16 * (n - 1), 144, 71, 96));
    }
}

// The stake doubles on each win and drops to zero on the loss: 100 → 200 → 400 → 800 → 0.
TEST_F(Form2Test, GuessesByButtonAndByKeyOnRelease) {
    // Seven wins "Big", King wins "Big", Ace wins "Small", then a Six: "Big" loses.
    auto w = open({6, 12, 13, 5, 9});
    button(*w, "Command1")->click();
    EXPECT_EQ(amount(*w), "200");
    EXPECT_TRUE(row(*w, 1)->isVisible());
    EXPECT_EQ(row(*w, 1)->picture().name, QString::fromUtf8("Семёрка червей"));
    // A bare press must do nothing, because the guess is made only on the key's release.
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_PageUp);
    EXPECT_EQ(amount(*w), "200") << "nothing until the key is released";
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_PageUp);
    EXPECT_EQ(amount(*w), "400");
    release(*w, Qt::Key_PageDown);
    EXPECT_EQ(amount(*w), "800");
    release(*w, Qt::Key_PageUp);  // the Six
    EXPECT_EQ(amount(*w), "0");
    // After a loss both guesses are disabled, and the third button turns into "Close" and takes
    // focus.
    EXPECT_FALSE(button(*w, "Command1")->isEnabled());
    EXPECT_FALSE(button(*w, "Command2")->isEnabled());
    EXPECT_EQ(button(*w, "Command3")->text(), "Close");
    EXPECT_TRUE(button(*w, "Command3")->hasFocus());
    // The fourth reveal lands in slot 4. The fifth scripted card is never drawn.
    EXPECT_EQ(row(*w, 4)->picture().name, QString::fromUtf8("Шестёрка червей"));
    release(*w, Qt::Key_PageDown);
    EXPECT_FALSE(row(*w, 5)->isVisible()) << "no guess after a loss";
    // After the loss, nothing is handed back, even before the window closes.
    EXPECT_EQ(w->takenAmount(), 0);
    release(*w, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
}

// A double click on Big or Small is one guess: its second press is no click.
TEST_F(Form2Test, ADoubleClickIsOneGuess) {
    // A Seven wins "Big", an Ace "Small"; a second guess would turn up a second card.
    for (auto [name, card] : {std::pair{"Command1", 6}, {"Command2", 13}}) {
        SCOPED_TRACE(name);
        // Two copies of the same card: if the double click counted twice, a second win would
        // reveal slot 2.
        auto w = open({card, card});
        // `doubleClick` sends the press, release and double-click events, and only one click may
        // come of them.
        doubleClick(button(*w, name));
        EXPECT_EQ(amount(*w), "200");
        EXPECT_TRUE(row(*w, 1)->isVisible());
        EXPECT_FALSE(row(*w, 2)->isVisible()) << "a second card";
    }
}

TEST_F(Form2Test, AScreenReaderHearsTheButtonsTheAmountAndTheRevealedCards) {
    auto w = open({6, 5});  // a Seven wins "Big", then a Six loses it
    const auto name = [](QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    };
    const auto description = [](QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
    };
    const struct {
        const char* object;
        const char* name;
        const char* description;
    } buttons[] = {
        {"Command1", "Big", "Press key 'Page Up'"},
        {"Command2", "Small", "Press key 'Page Down'"},
        {"Command3", "Take coins", "Press key 'Esc'"},
    };
    for (const auto& b : buttons) {
        EXPECT_EQ(name(button(*w, b.object)), b.name);
        EXPECT_EQ(description(button(*w, b.object)), b.description);
    }
    EXPECT_EQ(name(row(*w, 0)), "Face down card");
    // The amount label's accessible name joins the caption and the stake, so the number is heard
    // in context.
    EXPECT_EQ(name(w->findChild<QLabel*>("Label1")), "You won: 100");

    button(*w, "Command1")->click();
    EXPECT_EQ(name(row(*w, 1)), "Seven of hearts");
    EXPECT_EQ(name(w->findChild<QLabel*>("Label1")), "You won: 200");
    button(*w, "Command1")->click();
    EXPECT_EQ(name(row(*w, 2)), "Six of hearts");
    EXPECT_EQ(name(w->findChild<QLabel*>("Label1")), "You won: 0");
    // After the loss, the third button is announced by its new caption, "Close".
    EXPECT_EQ(name(button(*w, "Command3")), "Close");
}

TEST_F(Form2Test, EveryWayOfClosingTakesTheAmountShown) {
    // Way 0 is Esc, way 1 is the Take coins button, and way 2 is the window's own close.
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        auto w = open({6, 6});
        // One won guess turns 100 into 200, so each way of closing must hand over 200.
        button(*w, "Command2")->click();
        if (way == 0) release(*w, Qt::Key_Escape);
        if (way == 1) button(*w, "Command3")->click();
        if (way == 2) w->close();  // the close box
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(w->takenAmount(), 200);
    }
}

TEST_F(Form2Test, The22ndRevealShiftsTheRowLeft) {
    std::vector<int> sevens;
    // The codes 6, 19, 32, 45 repeat, one card more than the 22 clicks use, so every guess on Big
    // wins.
    for (int i = 0; i < 23; ++i) sevens.push_back(6 + 13 * (i % 4));
    auto w = open(sevens);
    for (int i = 0; i < 22; ++i) button(*w, "Command1")->click();
    for (int n = 1; n <= 21; ++n) {
        // After the 22nd reveal the row holds only 21 cards, so slot n shows `sevens[n]`: the
        // first reveal has dropped off the left.
        ASSERT_TRUE(row(*w, n)->isVisible());
        EXPECT_EQ(row(*w, n)->picture().name, pictures.Card(sevens[n]).name) << n;
    }
    // The game still counts all 22 reveals, although only 21 are on screen.
    EXPECT_EQ(w->game().ShownCount(), 22);
}

TEST_F(Form2Test, EveryOpeningStartsAfresh) {
    {
        // The inner scope destroys the first window before the second is built. Nothing from the
        // lost game may carry over.
        auto first = open({13, 13});
        // An Ace on Big loses, which leaves the first window in its lost state.
        button(*first, "Command1")->click();  // lost
        first->close();
    }
    auto second = open({6});
    // The fresh window has "Take coins" again, enabled guesses, and an empty row.
    EXPECT_EQ(button(*second, "Command3")->text(), "Take coins");
    EXPECT_TRUE(button(*second, "Command1")->isEnabled());
    for (int n = 1; n <= 21; ++n) EXPECT_FALSE(row(*second, n)->isVisible());
}

TEST_F(Form2Test, AKeyActsOnlyOnTheReleaseOfAPressInThisWindow) {
    auto w = open({6, 6});
    // Pressed in another window (the card table, which opened this one on the press of
    // Enter), released here: nothing happens.
    QWidget elsewhere;
    // "\x1b" is the text Esc carries. The page keys carry none.
    for (auto [key, text] :
         {std::pair{Qt::Key_Escape, "\x1b"}, {Qt::Key_PageUp, ""}, {Qt::Key_PageDown, ""}}) {
        SCOPED_TRACE(key);
        // The press goes to an unrelated widget. Only its release arrives in this window, which
        // must ignore it.
        sendKey(QEvent::KeyPress, key, {}, text, 0, false, &elsewhere);
        sendKey(QEvent::KeyRelease, key, {}, text);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(amount(*w), "100");
        EXPECT_FALSE(row(*w, 1)->isVisible());
    }
    // A press and release both in this window count as a guess.
    strikeKey(Qt::Key_PageDown);
    EXPECT_EQ(amount(*w), "200");
    // Esc pressed and released here closes the window and hands over the 200 won.
    strikeKey(Qt::Key_Escape, {}, "\x1b");
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->takenAmount(), 200);
}

// Run at a scale factor too, where the screen is too small for the window's place.
TEST_F(Form2Test, TheWindowStandsAtItsPlaceOrAsNearAsTheScreenAllows) {
    auto w = open({6});
    // The available geometry leaves out the panels the desktop reserves.
    const QRect room = w->screen()->availableGeometry();
    const QRect design(370, 19, 401, 242);
    // Whatever the screen, the whole window must fit, so the stake and the take button stay
    // reachable.
    EXPECT_TRUE(room.contains(w->geometry())) << "its amount and Take coins can be seen";
    if (room.contains(design)) {
        EXPECT_EQ(w->geometry(), design);
    } else {
        // To a pixel: a scaled place is rounded to the screen's own pixels.
        EXPECT_NEAR(w->geometry().right(), room.right(), 1) << "as far right as it fits";
        EXPECT_NEAR(w->y(), design.y(), 1) << "at its height, which fits";
    }
}
