// SPDX-License-Identifier: GPL-3.0-or-later
// Hands played on the real window, by mouse and keyboard.
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <array>

#include "TableFixture.h"
#include "art/Palette.h"
#include "art/WidgetColours.h"
#include "table/Form2.h"

namespace {
// Adds to the table fixture the steps these tests repeat: giving the table the keyboard back after
// a window over it closes, releasing a key whose press went elsewhere, checking that a new game is
// waiting untouched, and reading the five hold flags as one array.
class TablePlayTest : public TableFixture {
protected:
    // The window manager gives the table the keyboard back when a window over it closes. In
    // the pause after a hand no control takes it: it waits for Deal, turned off meanwhile.
    void tableActiveAgain() const {
        // activateWindow only asks for activation. The wait of up to 2 s lets the window system
        // hand the keyboard over, so the focus widget that keys go to next is the table's.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return form->isActiveWindow(); }, 2000));
    }
    // A key released where the focus is now, its press having gone elsewhere.
    void releaseWhereFocusIs(Qt::Key key) const {
        // In the pause no control has the focus, because Deal is turned off. The release then goes
        // to the form itself, so it still reaches the table instead of going nowhere.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
        QTest::keyRelease(target, key);
    }
    // A new game waiting for its first deal: the stray release of Enter dealt nothing.
    void expectFreshGameWaitingForDeal() const {
        // The balance is checked twice: once on the label and once in the game state. This catches
        // a label that disagrees with the game.
        EXPECT_EQ(balance(), "2000");
        EXPECT_EQ(play.balance(), "2000");
        EXPECT_TRUE(play.WaitingForDeal());
        EXPECT_TRUE(betBox()->isEnabled());
        EXPECT_EQ(betBox()->text(), "1");
        // CurrentCard at 1 means no card has left the deck. A deal leaves the 47 backs visible, so
        // the backs alone cannot show that the stray Enter release dealt nothing.
        EXPECT_EQ(deck.CurrentCard, 1);
        EXPECT_EQ(visibleBacks(), 47);
        EXPECT_TRUE(deal()->Enabled());
        for (int i = 0; i < 5; ++i) {
            EXPECT_FALSE(hold(i)->Enabled()) << i;
            // A card is face down when its picture has the same name as back 47's picture.
            EXPECT_EQ(card(i)->picture().name, back(47)->picture().name) << "face down " << i;
        }
    }
    // Holded() of each button, in position order, copied into an array. EXPECT_EQ can then compare
    // a whole hold state before and after a key.
    std::array<bool, 5> holds() const {
        std::array<bool, 5> h{};
        for (int i = 0; i < 5; ++i) h[i] = hold(i)->Holded();
        return h;
    }
};

// Enter goes down in a message box, as the keyboard does on a real display: the box closes
// on the press, and the release is left to land wherever the focus goes next.
void pressEnterIn(QMessageBox* box) {
    // The wait makes sure the box has the keyboard first. The press goes to the box's focused
    // widget if that widget lies in the box, else to the box itself. No release is sent: the
    // caller sends it later, wherever the focus has gone by then.
    EXPECT_TRUE(waitForKeyboardIn(box));
    QWidget* focus = QApplication::focusWidget();
    QTest::keyPress(focus && focus->window() == box ? focus : box, Qt::Key_Return);
}
// Hooks the next QMessageBox through whenModalOpens. The hook records its title, text, icon and
// that it was seen, then answers with an Enter press. The shared_ptr lets the hook, which runs
// inside the modal loop, write what the test reads after the call that opened the box has
// returned.
std::shared_ptr<Answered> answerNextMessageWithEnterPress() {
    auto seen = std::make_shared<Answered>();
    whenModalOpens(
        [seen](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            *seen = {box->windowTitle(), box->text(), box->icon(), true};
            pressEnterIn(box);
        },
        "QMessageBox");
    return seen;
}
}  // namespace

// A deal from a deck whose top five cards are arranged. Each face shows its picture and each Hold
// button is enabled. The bet of 1 comes off 2000, giving 1999. The bet box and the Load and Save
// items stay off while the hand is in play.
TEST_F(TablePlayTest, DealShowsTheFacesAndKeepsTheirCodesInTheHoldButtons) {
    arrange(deck, "Jh Jd 2h 3d 4c");
    clickDeal();
    const char* names[] = {"Валет червей", "Валет бубей", "Двойка червей", "Тройка бубей",
                           "Четвёрка треф"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(card(i)->picture().name, QString::fromUtf8(names[i])) << i;
        EXPECT_TRUE(hold(i)->Enabled());
    }
    EXPECT_EQ(form->play().cardsShown()[0], 10);
    EXPECT_EQ(balance(), "1999");
    EXPECT_FALSE(betBox()->isEnabled());
    EXPECT_EQ(betBox()->palette().color(QPalette::Base), bgr(0x00808080));
    EXPECT_FALSE(form->findChild<QAction*>("Mnu_Load")->isEnabled());
    EXPECT_FALSE(form->findChild<QAction*>("Mnu_Save")->isEnabled());
    EXPECT_EQ(visibleBacks(), 47);
}

// Before any deal, a click on a card and key 1 change nothing. After the deal, five different
// inputs each toggle one hold, so all five end held: a click on card 0, a click on Hold 1, digit
// 3, keypad 5 and Ctrl+4. A release marked as auto-repeat leaves hold 3 as it was, and key 1 then
// lets card 0 go.
TEST_F(TablePlayTest, HoldsToggleByCardButtonAndNumberKeysOnRelease) {
    // Between hands nothing toggles.
    QTest::mouseClick(card(0), Qt::LeftButton);
    typeKey(Qt::Key_1);
    EXPECT_FALSE(hold(0)->Holded());

    clickDeal();
    QTest::mouseClick(card(0), Qt::LeftButton);
    clickHold(1);
    // Only a press here. The toggle waits for the release, which the typeKey below sends with a
    // press of its own, so hold 2 toggles exactly once.
    QTest::keyPress(form->focusWidget(), Qt::Key_3);
    EXPECT_FALSE(hold(2)->Holded()) << "nothing before the release";
    typeKey(Qt::Key_3);
    typeKey(Qt::Key_5, Qt::KeypadModifier);
    typeKey(Qt::Key_4, Qt::ControlModifier);  // modifiers are not looked at
    // The fifth argument of this QKeyEvent constructor marks the event as auto-repeat. Sent
    // straight to the focus widget, it must not undo the hold that Ctrl+4 made.
    QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_4, Qt::NoModifier, "4", true);
    QApplication::sendEvent(form->focusWidget(), &repeat);  // auto-repeat: no toggle
    const bool expected[] = {true, true, true, true, true};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(hold(i)->Holded(), expected[i]) << i;
        EXPECT_EQ(textColour(hold(i)->caption()), bgr(0x0000FFFF)) << "yellow " << i;
    }
    typeKey(Qt::Key_1);
    EXPECT_FALSE(hold(0)->Holded());
}

// Two quick clicks, the second inside the double-click time, are two toggles: held and let go,
// on a card and on its Hold button alike. Deal keeps its double click one click.
TEST_F(TablePlayTest, EachOfTwoQuickClicksOnACardOrItsHoldButtonToggles) {
    // On each target, a double click counts as two toggles, which leaves both holds free. One more
    // click followed by a double click makes three toggles, so the card ends held. The inner loop
    // lets go whatever got held, so the second target starts from no holds.
    clickDeal();
    QWidget* targets[] = {card(0), hold(1)->findChild<ClickArea*>("Label2")};
    for (QWidget* target : targets) {
        SCOPED_TRACE(target->objectName().toStdString());
        doubleClick(target);
        EXPECT_FALSE(hold(0)->Holded());
        EXPECT_FALSE(hold(1)->Holded());
        QTest::mouseClick(target, Qt::LeftButton);
        doubleClick(target);
        // The card toggles position 0 and the Hold button toggles position 1. Accepting either one
        // covers both passes of the loop.
        EXPECT_TRUE(hold(0)->Holded() || hold(1)->Holded()) << "three clicks: held";
        for (int i = 0; i < 2; ++i) {
            if (hold(i)->Holded()) clickHold(i);
        }
    }
    // A click that reached Deal would have drawn the hand and left the table waiting for the next
    // deal.
    EXPECT_FALSE(play.WaitingForDeal()) << "no click reached Deal";

    // A double click whose first click closed a window over the card (the hint's or the
    // warning's "Hold the best") brings the card only its second press: no click on it.
    QTest::mouseDClick(card(2), Qt::LeftButton);
    QTest::mouseRelease(card(2), Qt::LeftButton);
    EXPECT_FALSE(hold(2)->Holded());
}

// A losing draw opens no window. The balance stays at 1999 and a 1500 ms pause starts, with Deal
// and every Hold turned off, their captions in the off colour and the holds cleared. The pause
// refuses a close without asking anything. Once the pause is over, Deal has the focus, Save is
// back and every card is face down.
TEST_F(TablePlayTest, AHandWithoutAWinGoesStraightToThePause) {
    arrangeNoWin(deck);
    clickDeal();
    clickHold(0);
    DialogWatch dialogs;
    clickDeal();
    EXPECT_EQ(dialogs.opened, std::vector<QString>{}) << "no double-up window";
    EXPECT_EQ(balance(), "1999");
    EXPECT_EQ(pauseTimer()->interval(), 1500);
    EXPECT_FALSE(deal()->Enabled());
    EXPECT_EQ(textColour(deal()->caption()), bgr(0x00808080));
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(hold(i)->Enabled());
        EXPECT_FALSE(hold(i)->Holded());
        EXPECT_EQ(textColour(hold(i)->caption()), bgr(0x00808080)) << "grey after the draw";
    }
    // The deal leaves 47 backs. The draw replaces the four cards not held, so 47 − 4 = 43.
    EXPECT_EQ(visibleBacks(), 43) << "four cards drawn";

    // During the pause: no close, no deal.
    form->close();
    // The window is still shown and no question box opened, so the close was refused outright
    // during the pause.
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(dialogs.opened, std::vector<QString>{}) << "refused without a question";

    // Restarting the timer at 0 runs the end of the pause at once instead of after 1500 ms.
    endPause();
    EXPECT_TRUE(deal()->Enabled());
    EXPECT_TRUE(deal()->hasFocus());
    EXPECT_TRUE(form->findChild<QAction*>("Mnu_Save")->isEnabled());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(card(i)->picture().name, back(47)->picture().name);
}

// A pair of Jacks is held and three losing cards are arranged for the draw. The double-up window
// opens with 1 at stake, and its Command3 button ends it, so the balance goes from 1999 to 2000.
// The winning row keeps its colour through the pause and loses it at the next deal.
TEST_F(TablePlayTest, AWinIsDoubledThenPaidWhenTheDoubleUpWindowCloses) {
    arrange(deck, "Jh Jd 2h 3d 4c");
    clickDeal();
    clickHold(0);
    clickHold(1);
    arrange(deck, "3h 4d 5c");
    // The next hidden card of the double-up game comes from the random source.
    whenModalOpens([](QWidget* modal) {
        auto* doubleUp = qobject_cast<Form2*>(modal);
        ASSERT_NE(doubleUp, nullptr);
        // The amount at stake when the window opens, from a bet of 1 on the pair.
        EXPECT_EQ(doubleUp->findChild<QLabel*>("Label1")->text(), "1");
        doubleUp->findChild<QPushButton*>("Command3")->click();
    });
    clickDeal();
    EXPECT_EQ(balance(), "2000") << "a pair of Jacks pays back the bet";
    // Label1(8) is the name label of row 8 of the payout table, read here by its colour.
    EXPECT_EQ(textColour(child<QLabel>("Label1(8)")), bgr(0x000000FF)) << "the row stays red";
    EXPECT_TRUE(pauseTimer()->isActive());
    endPause();
    clickDeal();
    EXPECT_EQ(textColour(child<QLabel>("Label1(8)")), bgr(0x00E0E0E0)) << "the next deal clears it";
}

// Enter on the focused Deal both deals and draws. Eight cards are arranged: five for the deal and
// three to replace the cards that keys 1 and 2 did not hold. While the double-up window is open,
// Deal keeps its pressed look. Closing that window with close() still pays the pair, giving 2000.
TEST_F(TablePlayTest, EnterOnDealDealsAndDrawsWithThePressedLookDuringTheDoubleUp) {
    arrange(deck, "Jh Jd 2h 3d 4c 3h 4d 5c");
    deal()->setFocus();
    QTest::keyClick(deal(), Qt::Key_Return);
    EXPECT_FALSE(form->play().WaitingForDeal());
    typeKey(Qt::Key_1);
    typeKey(Qt::Key_2);
    bool pressedWhileOpen = false;
    whenModalOpens([&](QWidget* modal) {
        // Read inside the hook, while the Enter of the draw is still being handled, so it captures
        // how Deal looks during the double-up.
        pressedWhileOpen = deal()->looksPressed();
        modal->close();
    });
    QTest::keyClick(deal(), Qt::Key_Return);
    EXPECT_TRUE(pressedWhileOpen);
    EXPECT_FALSE(deal()->looksPressed());
    EXPECT_EQ(balance(), "2000");
}

// Typing keeps the digits only, so "5x0-0" becomes "500", and Enter changes nothing. Leaving the
// box cuts the bet to 100. Row 0 pays 1000 a coin: 1000 at a bet of 1 and 100000 at 100.
TEST_F(TablePlayTest, TheBetBoxTakesDigitsOnlyAndIsValidatedWhenLeft) {
    QLineEdit* bet = betBox();
    bet->setFocus();
    EXPECT_EQ(bet->selectedText(), "1") << "the whole bet is selected";
    QTest::keyClicks(bet, "5x0-0");
    EXPECT_EQ(bet->text(), "500");
    QTest::keyClick(bet, Qt::Key_Return);
    EXPECT_EQ(bet->text(), "500") << "Enter is dropped";
    deal()->setFocus();
    EXPECT_EQ(bet->text(), "100");
    EXPECT_EQ(child<QLabel>("Label2(0)")->text(), "100000");

    // Typing a bet and pressing Deal at once: the bet taken is the validated one.
    bet->setFocus();
    // Focusing the box selects its whole text, so "0" replaces "100". Deal then validates "0" up
    // to the least bet, 1, before taking it: 2000 − 1 = 1999.
    QTest::keyClicks(bet, "0");
    clickDeal();
    EXPECT_EQ(bet->text(), "1");
    EXPECT_EQ(balance(), "1999");
}

// Three passes, each starting from a balance of 1 and losing it. The "You lose" question opens
// when the pause ends. By then the bet box already shows 0 and the balance 0. Yes, or Enter whose
// release falls on Deal, starts a game at 2000 with a bet of 1. No emits programEndRequested.
TEST_F(TablePlayTest, LosingTheLastCoinsAsksForANewGame) {
    bool ended = false;
    QObject::connect(form.get(), &Form1::programEndRequested, [&] { ended = true; });
    struct Case {
        const char* what;
        bool byEnter;  // else by a click on the button
        QMessageBox::StandardButton button;
    };
    // No last: it leaves the table as the program ends.
    for (const Case& c : {Case{"Yes", false, QMessageBox::Yes},
                          {"Enter, then its release on Deal", true, QMessageBox::Yes},
                          {"No", false, QMessageBox::No}}) {
        SCOPED_TRACE(c.what);
        // A losing hand at a bet of 1 spends the only coin, so the balance reaches 0 at the draw.
        play.setBalance("1");
        arrangeNoWin(deck);
        clickDeal();
        clickDeal();
        struct Asked {
            Answered said;
            QString bet, coins;
        };
        // Owned jointly by the test and the hook, so what the hook records inside the modal loop
        // survives until the checks below. The hook takes c by value for the same reason.
        auto asked = std::make_shared<Asked>();
        whenModalOpens(
            [this, asked, c](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                ASSERT_NE(box, nullptr);
                asked->said = {box->windowTitle(), box->text(), box->icon(), true};
                asked->bet = betBox()->text();
                asked->coins = balance();
                if (c.byEnter) {
                    pressEnterIn(box);
                } else {
                    box->button(c.button)->click();
                }
            },
            "QMessageBox");
        // The question is asked at the end of the pause, so endPause is what opens the box and
        // runs the hook. For the Enter case, the release then lands on the table, which must not
        // deal from it.
        endPause();
        tableActiveAgain();
        if (c.byEnter) releaseWhereFocusIs(Qt::Key_Return);
        ASSERT_TRUE(asked->said.seen);
        EXPECT_EQ(asked->said.title, "You lose");
        EXPECT_EQ(asked->said.text, "You lose. Start new game?");
        EXPECT_EQ(asked->said.icon, QMessageBox::Information);
        EXPECT_EQ(asked->bet, "0") << "the bet is cut to the spent balance before the question";
        EXPECT_EQ(asked->coins, "0");
        // ended is never reset. The check still holds because No, the one pass that sets it, comes
        // last.
        EXPECT_EQ(ended, c.button == QMessageBox::No);
        if (c.button == QMessageBox::Yes) {
            expectFreshGameWaitingForDeal();
            EXPECT_EQ(child<QLabel>("Label2(0)")->text(), "1000");
            EXPECT_TRUE(deal()->hasFocus());
        }
    }
}

// After a lost hand, F2 asks to start a new game, and an Enter press answers Yes. The release then
// falls on Deal, which has the focus again, and must leave the new game undealt.
TEST_F(TablePlayTest, EnterOnYesOfNewGameDealsNoHand) {
    arrangeNoWin(deck);
    clickDeal();
    clickDeal();
    endPause();
    ASSERT_EQ(balance(), "1999");
    ASSERT_TRUE(deal()->hasFocus());
    auto said = answerNextMessageWithEnterPress();
    QTest::keyClick(form.get(), Qt::Key_F2);
    ASSERT_TRUE(said->seen);
    EXPECT_EQ(said->text, "Start new game?");
    tableActiveAgain();
    releaseWhereFocusIs(Qt::Key_Return);
    expectFreshGameWaitingForDeal();
}

// Yes to F2 during a hand restores 2000 coins and 47 backs. Hold 2 stays held and enabled, and
// Load stays off. A number key toggles nothing until the next deal.
TEST_F(TablePlayTest, NewGameKeepsTheHoldsOfTheHandInPlay) {
    clickDeal();
    clickHold(2);
    auto said = answerNextMessage(QMessageBox::Yes);
    QTest::keyClick(form.get(), Qt::Key_F2);
    ASSERT_TRUE(said->seen);
    EXPECT_EQ(said->title, "New game");
    EXPECT_EQ(said->text, "Start new game?");
    EXPECT_EQ(said->icon, QMessageBox::Question);
    EXPECT_EQ(balance(), "2000");
    EXPECT_EQ(visibleBacks(), 47);
    EXPECT_TRUE(hold(2)->Holded());
    EXPECT_TRUE(hold(2)->Enabled());
    EXPECT_FALSE(form->findChild<QAction*>("Mnu_Load")->isEnabled());
    typeKey(Qt::Key_3);
    EXPECT_TRUE(hold(2)->Holded()) << "number keys wait for the deal";
}

// A close the window system sends while the double-up window is open (a Wayland compositor
// does): the table stays, the game under the window goes on and the win is paid.
TEST_F(TablePlayTest, NoCloseWhileTheDoubleUpWindowIsOpen) {
    arrange(deck, "Jh Jd 2h 3d 4c");  // a pair of Jacks
    clickDeal();
    clickHold(0);
    clickHold(1);
    // Both windows must still be shown straight after the close, read while the double-up window
    // is still modal.
    bool tableStayed = false;
    std::vector<QString> asked;
    whenModalOpens(
        [this, &tableStayed, &asked](QWidget* doubleUp) {
            // asked copies the watch's list before the watch ends with the hook.
            DialogWatch questions;  // a question the close asked is noted and closed
            form->close();
            tableStayed = form->isVisible() && doubleUp->isVisible();
            asked = questions.opened;
            doubleUp->close();
        },
        "Form2");
    // The draw opens the double-up window and so runs the hook. After the window closes, the pair
    // pays 1: 1999 + 1 = 2000.
    clickDeal();
    EXPECT_TRUE(tableStayed);
    EXPECT_EQ(asked, std::vector<QString>{}) << "no question to save";
    EXPECT_EQ(balance(), "2000") << "the pair of Jacks paid";
    EXPECT_TRUE(form->isVisible());
}

// Three closes in a row during a hand. Cancel keeps the table. Yes opens the save window, and
// closing that window without saving leaves the hand in play. Since nothing was saved, the next
// close asks again, and No shuts the table.
TEST_F(TablePlayTest, TheCloseQuestion) {
    clickDeal();
    auto cancel = answerNextMessage(QMessageBox::Cancel);
    form->close();
    ASSERT_TRUE(cancel->seen);
    EXPECT_EQ(cancel->text, "Save this game?");
    EXPECT_EQ(cancel->title, ".orvat Poker");
    EXPECT_EQ(cancel->icon, QMessageBox::Question);
    EXPECT_TRUE(form->isVisible());

    // Yes opens the save window; closing it without saving goes back to the table with the
    // game as it was.
    auto yes = answerNextMessage(QMessageBox::Yes);
    // Filled with the save window's caption when that window opens, and read only after
    // form->close() returns.
    auto saveCaption = closeNextDialog("Form4");
    form->close();
    EXPECT_TRUE(yes->seen);
    EXPECT_EQ(*saveCaption, "Save game");
    EXPECT_TRUE(form->isVisible()) << "asked to keep the game, and no save was made";
    EXPECT_FALSE(play.WaitingForDeal()) << "the hand is still on the table";
    EXPECT_EQ(balance(), "1999");

    // The game is still unsaved, so the question comes again; No ends the program.
    auto no = answerNextMessage(QMessageBox::No);
    form->close();
    EXPECT_TRUE(no->seen);
    EXPECT_FALSE(form->isVisible());
}

// Enter on the close question opens the save window. Its List1 gets ten entries and Command1 is
// pressed there. Save1.psv then exists, the table is gone and the pictures are unloaded with it.
TEST_F(TablePlayTest, EnterOnTheCloseQuestionSavesFirst) {
    clickDeal();
    ASSERT_TRUE(pictures.facesLoaded());
    auto said = answerNextMessageWithEnterPress();
    auto saveCaption = std::make_shared<QString>();
    whenModalOpens(
        [saveCaption](QWidget* modal) {
            *saveCaption = modal->windowTitle();
            auto* list = modal->findChild<QListWidget*>("List1");
            // The wait of up to 2 s for all ten entries covers a list that fills after the window
            // has opened, so Command1 acts on a full list.
            ASSERT_TRUE(QTest::qWaitFor([list] { return list->count() == 10; }, 2000));
            modal->findChild<QPushButton*>("Command1")->click();
        },
        "Form4");
    form->close();
    ASSERT_TRUE(said->seen);
    EXPECT_EQ(said->text, "Save this game?");
    EXPECT_EQ(*saveCaption, "Save game") << "Enter is Yes";
    EXPECT_TRUE(QFile::exists(saveFolder.filePath("Save1.psv")));
    EXPECT_FALSE(form->isVisible()) << "a save that goes through ends the program";
    EXPECT_FALSE(pictures.facesLoaded()) << "the picture store closes with the table";
}

// Focusing the box selects "1", so typing "5" makes the bet 5 and the deal leaves 1995. Two
// winning guesses show 10 and then 20. Command3 adds the 20: 1995 + 20 = 2015, on the label and in
// the game state alike.
TEST_F(TablePlayTest, TwoWonGuessesInTheDoubleUpReachTheBalance) {
    betBox()->setFocus();
    QTest::keyClicks(betBox(), "5");
    arrange(deck, "Jh Jd 2h 3d 4c");
    clickDeal();
    ASSERT_EQ(balance(), "1995");
    clickHold(0);
    clickHold(1);
    arrange(deck, "3h 4d 5c");
    std::vector<QString> amounts;
    whenModalOpens([&amounts](QWidget* modal) {
        auto* doubleUp = qobject_cast<Form2*>(modal);
        ASSERT_NE(doubleUp, nullptr);
        for (int n = 0; n < 2; ++n) {
            // Whichever guess wins on the hidden card (a Seven wins both).
            const bool big = DoubleUp::wins(DoubleUp::Guess::Big, doubleUp->game().NextCard());
            doubleUp->findChild<QPushButton*>(big ? "Command1" : "Command2")->click();
            amounts.push_back(doubleUp->findChild<QLabel*>("Label1")->text());
        }
        doubleUp->findChild<QPushButton*>("Command3")->click();
    });
    clickDeal();
    EXPECT_EQ(amounts, (std::vector<QString>{"10", "20"}));
    EXPECT_EQ(balance(), "2015");
    EXPECT_EQ(play.balance(), "2015");
}

TEST_F(TablePlayTest, KeysInTheDoubleUpWindowLeaveTheTableAlone) {
    arrange(deck, "Jh Jd 2h 3d 4c");
    deal()->setFocus();
    QTest::keyClick(deal(), Qt::Key_Return);
    typeKey(Qt::Key_1);
    typeKey(Qt::Key_2);
    arrange(deck, "3h 4d 5c");
    // The three cards that replace the ones not held by keys 1 and 2. Any deal or second draw
    // would move CurrentCard past this.
    const int drawnTo = deck.CurrentCard + 3;
    struct Seen {
        bool open = false, anyHeld = false;
        QString amount;
    };
    auto seen = std::make_shared<Seen>();
    whenModalOpens([this, seen](QWidget* modal) {
        ASSERT_NE(qobject_cast<Form2*>(modal), nullptr);
        // If the keyboard never reaches the window, the keys below would prove nothing. The
        // failure is recorded and the window closed, so the draw that opened it can return.
        if (!waitForKeyboardIn(modal)) {
            ADD_FAILURE() << "the keyboard is not in the double-up window";
            modal->close();
            return;
        }
        for (int k = 0; k < 5; ++k) {
            // Each of 1 to 5 is struck twice: from the digit row with scan code 10 + k, and from
            // the keypad with the codes in the array. These are the scan codes that the hold-key
            // test below maps to positions 0 to 4.
            strikeKey(Qt::Key_1 + k, {}, QString::number(k + 1), 10 + k);  // the digit row
            strikeKey(Qt::Key_1 + k, Qt::KeypadModifier, QString::number(k + 1),
                      std::array{87u, 88u, 89u, 83u, 84u}[k]);
        }
        seen->open = modal->isVisible();
        seen->amount = modal->findChild<QLabel*>("Label1")->text();
        for (int i = 0; i < 5; ++i) seen->anyHeld |= hold(i)->Holded();
        // Enter goes down in the double-up window (the focused "Take coins" button may take
        // it); its release lands on the table once the window is gone.
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Return);
        // The Enter press may already have closed the window through its focused button. A second
        // close is then skipped.
        if (modal->isVisible()) modal->close();
    });
    QTest::keyClick(deal(), Qt::Key_Return);
    tableActiveAgain();
    // The stray release must not deal. The checks below show the deck stopped at drawnTo, with the
    // table waiting in its pause.
    releaseWhereFocusIs(Qt::Key_Return);
    EXPECT_TRUE(seen->open) << "the number keys do not close the window";
    EXPECT_EQ(seen->amount, "1") << "nor guess";
    EXPECT_FALSE(seen->anyHeld) << "nor toggle a hold on the table";
    EXPECT_EQ(balance(), "2000");
    EXPECT_EQ(deck.CurrentCard, drawnTo) << "no second draw, no deal";
    EXPECT_TRUE(play.WaitingForDeal());
    EXPECT_TRUE(pauseTimer()->isActive());
    EXPECT_FALSE(deal()->looksPressed());
}

// Each case sets the text and the clipboard, strikes its keys with the text the keyboard would
// send, and checks both afterwards. Editing keys and Ctrl shortcuts work as in any line edit.
// Typed non-digits are dropped. A paste keeps only its digits: "4a-2" after "1" gives "142", and
// "x5" between 1 and 9 gives "159".
TEST_F(TablePlayTest, TheBetBoxEditsAsATextBoxButTakesNoCharacterButDigits) {
    struct Key {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;  // as X11 gives it
    };
    const Key home{Qt::Key_Home, {}, {}}, end{Qt::Key_End, {}, {}}, left{Qt::Key_Left, {}, {}},
        right{Qt::Key_Right, {}, {}}, shiftLeft{Qt::Key_Left, Qt::ShiftModifier, {}},
        shiftRight{Qt::Key_Right, Qt::ShiftModifier, {}}, del{Qt::Key_Delete, {}, "\x7f"},
        backspace{Qt::Key_Backspace, {}, "\b"}, selectAll{Qt::Key_A, Qt::ControlModifier, "\x01"},
        copy{Qt::Key_C, Qt::ControlModifier, "\x03"}, paste{Qt::Key_V, Qt::ControlModifier, "\x16"},
        cut{Qt::Key_X, Qt::ControlModifier, "\x18"}, seven{Qt::Key_7, {}, "7"},
        letter{Qt::Key_A, {}, "a"}, minus{Qt::Key_Minus, {}, "-"}, plus{Qt::Key_Plus, {}, "+"},
        point{Qt::Key_Period, {}, "."}, space{Qt::Key_Space, {}, " "};
    struct Case {
        const char* what;
        QString before;
        QString clipboard;
        std::vector<Key> keys;
        QString after;
        QString clipboardAfter;
    };
    const Case cases[] = {
        {"Delete", "123", "", {home, del}, "23", ""},
        {"Backspace", "123", "", {end, backspace}, "12", ""},
        {"Left", "123", "", {end, left, backspace}, "13", ""},
        {"Right", "123", "", {home, right, del}, "13", ""},
        {"Home", "12", "", {end, home, seven}, "712", ""},
        {"End", "12", "", {home, end, seven}, "127", ""},
        {"Shift+Left", "123", "", {end, shiftLeft, shiftLeft, seven}, "17", ""},
        {"Shift+Right", "123", "", {home, shiftRight, seven}, "723", ""},
        {"Ctrl+A", "123", "", {end, selectAll, seven}, "7", ""},
        {"Ctrl+C, Ctrl+V", "12", "", {selectAll, copy, del, paste}, "12", "12"},
        {"Ctrl+X", "123", "", {selectAll, cut}, "", "123"},
        {"Ctrl+V of digits", "1", "45", {end, paste}, "145", "45"},
        {"typed letter", "12", "", {end, letter}, "12", ""},
        {"typed -", "12", "", {end, minus}, "12", ""},
        {"typed +", "12", "", {end, plus}, "12", ""},
        {"typed .", "12", "", {end, point}, "12", ""},
        {"typed space", "12", "", {end, space}, "12", ""},
        {"pasted letter", "12", "a", {end, paste}, "12", "a"},
        {"pasted -", "12", "-", {end, paste}, "12", "-"},
        {"pasted +", "12", "+", {end, paste}, "12", "+"},
        {"pasted .", "12", ".", {end, paste}, "12", "."},
        {"pasted space", "12", " ", {end, paste}, "12", " "},
        {"pasted digits among other characters", "1", "4a-2", {end, paste}, "142", "4a-2"},
        {"pasted between digits", "19", "x5", {home, right, paste}, "159", "x5"},
    };
    QLineEdit* bet = betBox();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Focusing the box selects its text. Every case therefore starts with Home, End or Ctrl+A
        // to place the cursor before it types or pastes.
        bet->setText(c.before);
        QApplication::clipboard()->setText(c.clipboard);
        bet->setFocus();
        ASSERT_TRUE(bet->hasFocus());
        for (const Key& k : c.keys) strikeKey(k.key, k.modifiers, k.text);
        EXPECT_EQ(bet->text(), c.after);
        EXPECT_EQ(QApplication::clipboard()->text(), c.clipboardAfter);
        // Leaving the box runs its validation. The next case's setText then replaces whatever that
        // left.
        deal()->setFocus();
    }
}

// The typed bet is validated only when the focus moves to another control of the table. A question
// box that F2 opens takes the focus without validating, so 500 stays. Tab to Deal then validates
// it to 100.
TEST_F(TablePlayTest, TheBetIsValidatedWhenTheFocusMovesWithinTheWindowOnly) {
    QLineEdit* bet = betBox();
    QLabel* pairPays = child<QLabel>("Label2(0)");
    bet->setFocus();
    QTest::keyClicks(bet, "500");
    // A question over the table takes the focus: the player has not left the box.
    QString betWhileAsked, pairPaysWhileAsked;
    whenModalOpens(
        [&](QWidget* modal) {
            betWhileAsked = bet->text();
            pairPaysWhileAsked = pairPays->text();
            qobject_cast<QMessageBox*>(modal)->button(QMessageBox::No)->click();
        },
        "QMessageBox");
    QTest::keyClick(form.get(), Qt::Key_F2);
    EXPECT_EQ(betWhileAsked, "500");
    // Still the 1000 of a bet of 1: the typed 500 is not yet the bet while the question is open.
    EXPECT_EQ(pairPaysWhileAsked, "1000");
    EXPECT_EQ(bet->text(), "500");
    // Tab moves on to Deal: the box is left.
    tableActiveAgain();
    ASSERT_TRUE(bet->hasFocus());
    EXPECT_EQ(bet->text(), "500");
    typeKey(Qt::Key_Tab);
    EXPECT_TRUE(deal()->hasFocus());
    EXPECT_EQ(bet->text(), "100");
    EXPECT_EQ(pairPays->text(), "100000");
}

// Each case sends a press and then a release, and only the release may toggle. The scan code
// chooses the position whatever the key code, text or modifiers say. For example, Shift+2 typing
// "@" toggles 1, and keypad Left with 83 toggles 3. A key that types 1 but has scan code 24
// toggles nothing. With scan code 0, the key code decides: Key_2 toggles 1 and Key_6 nothing.
TEST_F(TablePlayTest, HoldKeysArePhysicalKeysWhateverTheLayoutAndModifiers) {
    clickDeal();
    ASSERT_TRUE(deal()->hasFocus());
    struct Case {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
        quint32 scanCode;
        int toggles;  // the position, or -1 for none
    };
    const Case cases[] = {
        {"2 with Shift", Qt::Key_At, Qt::ShiftModifier, "@", 11, 1},
        {"1 on a French layout", Qt::Key_Ampersand, {}, "&", 10, 0},
        {"3", Qt::Key_3, {}, "3", 12, 2},
        {"4 with Control", Qt::Key_4, Qt::ControlModifier, "4", 13, 3},
        {"5", Qt::Key_5, {}, "5", 14, 4},
        {"keypad 1", Qt::Key_1, Qt::KeypadModifier, "1", 87, 0},
        {"keypad 2", Qt::Key_2, Qt::KeypadModifier, "2", 88, 1},
        {"keypad 3", Qt::Key_3, Qt::KeypadModifier, "3", 89, 2},
        {"keypad 4", Qt::Key_4, Qt::KeypadModifier, "4", 83, 3},
        {"keypad 5", Qt::Key_5, Qt::KeypadModifier, "5", 84, 4},
        {"keypad 4 without Num Lock", Qt::Key_Left, Qt::KeypadModifier, "", 83, 3},
        {"another key that types 1", Qt::Key_1, {}, "1", 24, -1},
        {"6", Qt::Key_6, {}, "6", 15, -1},
        {"no scan code: the key code decides", Qt::Key_2, {}, "2", 0, 1},
        {"no scan code, not a hold key", Qt::Key_6, {}, "6", 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The holds carry over from one case to the next. The expected state is built from this
        // case's starting state, so no case depends on what the earlier ones toggled.
        const std::array<bool, 5> before = holds();
        std::array<bool, 5> expected = before;
        if (c.toggles >= 0) expected[c.toggles] = !expected[c.toggles];
        sendKey(QEvent::KeyPress, c.key, c.modifiers, c.text, c.scanCode);
        EXPECT_EQ(holds(), before) << "nothing on the press";
        sendKey(QEvent::KeyRelease, c.key, c.modifiers, c.text, c.scanCode);
        EXPECT_EQ(holds(), expected);
    }
}

// While a key is held down, auto-repeat releases and presses come in, and none of them toggles.
// The final real release toggles once. A release whose press went to another window toggles
// nothing, and neither does a second release with no press at all. Hold 0 stays as it was.
TEST_F(TablePlayTest, AHoldKeyTogglesOnceOnTheReleaseOfItsOwnPress) {
    clickDeal();
    // Held down: the window system repeats the press (and a release) until the key comes up.
    sendKey(QEvent::KeyPress, Qt::Key_1, {}, "1", 10);
    for (int n = 0; n < 3; ++n) {
        sendKey(QEvent::KeyRelease, Qt::Key_1, {}, "1", 10, true);
        sendKey(QEvent::KeyPress, Qt::Key_1, {}, "1", 10, true);
    }
    EXPECT_FALSE(hold(0)->Holded()) << "nothing while it is held down";
    sendKey(QEvent::KeyRelease, Qt::Key_1, {}, "1", 10);
    EXPECT_TRUE(hold(0)->Holded());

    // Pressed while another window had the keyboard, released over the table.
    QWidget other;
    // The press goes to other, a separate top-level widget, so the table never sees it. The
    // release that follows then has no matching press on the table.
    sendKey(QEvent::KeyPress, Qt::Key_2, {}, "2", 11, false, &other);
    sendKey(QEvent::KeyRelease, Qt::Key_2, {}, "2", 11);
    EXPECT_FALSE(hold(1)->Holded());
    sendKey(QEvent::KeyRelease, Qt::Key_2, {}, "2", 11);
    EXPECT_FALSE(hold(1)->Holded()) << "a release without any press";
    EXPECT_TRUE(hold(0)->Holded());
}
