// SPDX-License-Identifier: GPL-3.0-or-later
// Hands played on the real window, by mouse and keyboard.
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "TableFixture.h"
#include "art/Look.h"
#include "table/Form2.h"

namespace {
class TablePlayTest : public TableFixture {
protected:
    QTimer* pauseTimer() const { return form->findChild<QTimer*>("Timer1"); }
    // Lets the pause run out at once.
    void endPause() const {
        ASSERT_TRUE(pauseTimer()->isActive());
        pauseTimer()->start(0);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !pauseTimer()->isActive(); }, 2000));
        QApplication::processEvents();
    }
};
}  // namespace

TEST_F(TablePlayTest, DealShowsTheFacesAndKeepsTheirCodesInTheHoldButtons) {
    arrange(deck, {10, 23, 1, 15, 29});
    clickDeal();
    const char* names[] = {"Валет червей", "Валет бубей", "Двойка червей", "Тройка бубей",
                           "Четвёрка треф"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(card(i)->picture().name, QString::fromUtf8(names[i])) << i;
        EXPECT_TRUE(hold(i)->Enabled());
    }
    EXPECT_EQ(form->play().tag(0), "10");
    EXPECT_EQ(balance(), "1999");
    EXPECT_FALSE(betBox()->isEnabled());
    EXPECT_EQ(betBox()->palette().color(QPalette::Base), bgr(0x00808080));
    EXPECT_FALSE(form->findChild<QAction*>("Mnu_Load")->isEnabled());
    EXPECT_FALSE(form->findChild<QAction*>("Mnu_Save")->isEnabled());
    EXPECT_EQ(visibleBacks(), 47);
}

TEST_F(TablePlayTest, HoldsToggleByCardButtonAndNumberKeysOnRelease) {
    // Between hands nothing toggles.
    QTest::mouseClick(card(0), Qt::LeftButton);
    typeKey(Qt::Key_1);
    EXPECT_FALSE(hold(0)->Holded());

    clickDeal();
    QTest::mouseClick(card(0), Qt::LeftButton);
    clickHold(1);
    QTest::keyPress(form->focusWidget(), Qt::Key_3);
    EXPECT_FALSE(hold(2)->Holded()) << "nothing before the release";
    typeKey(Qt::Key_3);
    typeKey(Qt::Key_5, Qt::KeypadModifier);
    typeKey(Qt::Key_4, Qt::ControlModifier);  // modifiers are not looked at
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

TEST_F(TablePlayTest, AHandWithoutAWinGoesStraightToThePause) {
    arrange(deck, {2, 15, 29, 43, 8, 20, 34, 48, 11, 26});
    clickDeal();
    clickHold(0);
    clickDeal();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(balance(), "1999");
    EXPECT_EQ(pauseTimer()->interval(), 1500);
    EXPECT_FALSE(deal()->Enabled());
    EXPECT_EQ(textColour(deal()->caption()), bgr(0x00808080));
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(hold(i)->Enabled());
        EXPECT_FALSE(hold(i)->Holded());
        EXPECT_EQ(textColour(hold(i)->caption()), bgr(0x00808080)) << "grey after the draw";
    }
    EXPECT_EQ(visibleBacks(), 43) << "four cards drawn";

    // During the pause: no close, no deal.
    form->close();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "refused without a question";

    endPause();
    EXPECT_TRUE(deal()->Enabled());
    EXPECT_TRUE(deal()->hasFocus());
    EXPECT_TRUE(form->findChild<QAction*>("Mnu_Save")->isEnabled());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(card(i)->picture().name, back(47)->picture().name);
}

TEST_F(TablePlayTest, AWinIsDoubledThenPaidWhenTheDoubleUpWindowCloses) {
    arrange(deck, {10, 23, 1, 15, 29});
    clickDeal();
    clickHold(0);
    clickHold(1);
    arrange(deck, {2, 16, 30});
    // The next hidden card of the double-up game comes from the random source.
    whenModalOpens([](QWidget* modal) {
        auto* doubleUp = qobject_cast<Form2*>(modal);
        ASSERT_NE(doubleUp, nullptr);
        EXPECT_EQ(doubleUp->findChild<QLabel*>("Label1")->text(), "1");
        doubleUp->findChild<QPushButton*>("Command3")->click();
    });
    clickDeal();
    EXPECT_EQ(balance(), "2000") << "a pair of Jacks pays back the bet";
    EXPECT_EQ(textColour(child<QLabel>("Label1(8)")), bgr(0x000000FF)) << "the row stays red";
    EXPECT_TRUE(pauseTimer()->isActive());
    endPause();
    clickDeal();
    EXPECT_EQ(textColour(child<QLabel>("Label1(8)")), bgr(0x00E0E0E0)) << "the next deal clears it";
}

TEST_F(TablePlayTest, EnterOnDealDealsAndDrawsWithThePressedLookDuringTheDoubleUp) {
    arrange(deck, {10, 23, 1, 15, 29, 2, 16, 30});
    deal()->setFocus();
    QTest::keyClick(deal(), Qt::Key_Return);
    EXPECT_FALSE(form->play().WaitingForDeal());
    typeKey(Qt::Key_1);
    typeKey(Qt::Key_2);
    bool pressedWhileOpen = false;
    whenModalOpens([&](QWidget* modal) {
        pressedWhileOpen = deal()->looksPressed();
        modal->close();
    });
    QTest::keyClick(deal(), Qt::Key_Return);
    EXPECT_TRUE(pressedWhileOpen);
    EXPECT_FALSE(deal()->looksPressed());
    EXPECT_EQ(balance(), "2000");
}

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
    QTest::keyClicks(bet, "0");
    clickDeal();
    EXPECT_EQ(bet->text(), "1");
    EXPECT_EQ(balance(), "1999");
}

TEST_F(TablePlayTest, LosingTheLastCoinsAsksForANewGame) {
    form->play().setBalance("1");
    arrange(deck, {2, 15, 29, 43, 8, 20, 34, 48, 11, 26});
    clickDeal();
    clickDeal();
    EXPECT_EQ(betBox()->text(), "0");
    auto said = answerNextMessage(QMessageBox::Yes);
    endPause();
    ASSERT_TRUE(said->seen);
    EXPECT_EQ(said->title, "You lose");
    EXPECT_EQ(said->text, "You lose. Start new game?");
    EXPECT_EQ(said->icon, QMessageBox::Information);
    EXPECT_EQ(balance(), "2000");
    EXPECT_EQ(betBox()->text(), "1");
    EXPECT_EQ(child<QLabel>("Label2(0)")->text(), "1000");
    EXPECT_EQ(visibleBacks(), 47);
}

TEST_F(TablePlayTest, RefusingANewGameAfterLosingEndsTheProgram) {
    bool ended = false;
    QObject::connect(form.get(), &Form1::programEndRequested, [&] { ended = true; });
    form->play().setBalance("1");
    arrange(deck, {2, 15, 29, 43, 8, 20, 34, 48, 11, 26});
    clickDeal();
    clickDeal();
    auto said = answerNextMessage(QMessageBox::No);
    endPause();
    EXPECT_TRUE(said->seen);
    EXPECT_TRUE(ended);
}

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

TEST_F(TablePlayTest, TheCloseQuestion) {
    clickDeal();
    auto cancel = answerNextMessage(QMessageBox::Cancel);
    form->close();
    ASSERT_TRUE(cancel->seen);
    EXPECT_EQ(cancel->text, "Save this game?");
    EXPECT_EQ(cancel->title, ".orvat Poker");
    EXPECT_EQ(cancel->icon, QMessageBox::Question);
    EXPECT_TRUE(form->isVisible());

    // Yes opens the save window; closing it without saving still ends the program.
    auto yes = answerNextMessage(QMessageBox::Yes);
    auto saveCaption = closeNextDialog("Form4");
    form->close();
    EXPECT_TRUE(yes->seen);
    EXPECT_EQ(*saveCaption, "Save game");
    EXPECT_FALSE(form->isVisible());
}
