// SPDX-License-Identifier: GPL-3.0-or-later
// Keys held down across a question box and the table, through the window system's own way in:
// one press gives at most one action, in the window that had it.
#include <QFile>
#include <QLabel>

#include "TableFixture.h"
#include "art/KeyGate.h"
#include "saves/Form4.h"
#include "table/CostlyDrawBox.h"
#include "table/Form2.h"

namespace {
struct KeyPath {
    bool detectable;    // the X server's detectable auto-repeat, as the game asks it, or not
    bool screenReader;  // a screen reader holds each key back a while, through Qt's bridge
};
std::ostream& operator<<(std::ostream& out, const KeyPath& path) {
    return out << (path.detectable ? "detectable" : "marked") << " repeats"
               << (path.screenReader ? ", through a screen reader" : "");
}

class HeldKeysTest : public TableFixture, public ::testing::WithParamInterface<KeyPath> {
protected:
    void SetUp() override {
        KeyGate::instance().setHeldKeysUnmarked(detectable());
        TableFixture::SetUp();
        // The bridge drops the copy of a release whose window has gone or waits behind a
        // question; the game then learns from the X server that the key is up, as these tests
        // cannot. Each starts with the keys they play let go of.
        for (int key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_1, Qt::Key_N, Qt::Key_F2,
                        Qt::Key_F3, Qt::Key_Backspace}) {
            sendKey(QEvent::KeyRelease, key, {});
        }
        // Longer than the strokes' spacing: the window system's checks of the next presses
        // come before the screen reader hands the earlier ones back.
        if (GetParam().screenReader) screenReader = std::make_unique<ScreenReaderKeys>(12);
    }
    void TearDown() override {
        screenReader.reset();
        TableFixture::TearDown();
        KeyGate::instance().setHeldKeysUnmarked(false);
    }
    bool detectable() const { return GetParam().detectable; }
    std::vector<KeyStroke> heldEnter() const {
        return heldKey(Qt::Key_Return, "\r", 12, detectable());
    }
    // Plays the strokes from the table and waits until they are through. A window they leave
    // open is a failure, and is closed so the test goes on.
    void keys(std::vector<KeyStroke> strokes) {
        auto leftOpen = std::make_shared<QString>();
        strokes.push_back(meanwhile([leftOpen] {
            while (QWidget* modal = QApplication::activeModalWidget()) {
                if (leftOpen->isEmpty()) *leftOpen = modal->windowTitle();
                modal->close();
            }
        }));
        if (screenReader) {
            // What the player does between keys comes once the keys before it are through.
            std::vector<KeyStroke> paced;
            for (KeyStroke& stroke : strokes) {
                if (stroke.type == QEvent::None) {
                    paced.push_back(waitUntil([this] { return screenReader->answered(); }));
                }
                paced.push_back(std::move(stroke));
            }
            strokes = std::move(paced);
        }
        auto done = playKeys(std::move(strokes), form.get());
        ASSERT_TRUE(QTest::qWaitFor([done] { return *done; }, 10000));
        EXPECT_EQ(*leftOpen, "") << "a window the keys left open";
        QTest::qWait(20);
    }
    QString slotPath(int n) const {
        return saveFolder.path() + QStringLiteral("/Save%1.psv").arg(n);
    }
    QByteArray slotBytes(int n) const {
        QFile file(slotPath(n));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }
    // A hand that pays its bet back: a pair of Jacks, whatever is drawn.
    void dealAPairOfJacks() {
        arrange(deck, "Jh Jd 2h 3d 4c");
        clickDeal();
        clickHold(0);
        clickHold(1);
    }
    std::unique_ptr<ScreenReaderKeys> screenReader;
    QString modalText() const {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        return box ? box->text() : QString();
    }
};

TEST_P(HeldKeysTest, HeldEnterOnStartNewGameAnswersItAndDealsNothing) {
    arrangeNoWin(deck);
    clickDeal();
    clickDeal();
    endPause();
    ASSERT_EQ(balance(), "1999");
    keys(std::vector{press(Qt::Key_F2), release(Qt::Key_F2), pause(50)} + heldEnter());
    EXPECT_EQ(balance(), "2000") << "Yes: a new game";
    EXPECT_EQ(deck.CurrentCard, 1) << "and no hand dealt from it";
    EXPECT_TRUE(play.WaitingForDeal());
}

TEST_P(HeldKeysTest, HeldEnterOnYouLoseAnswersItAndDealsNothing) {
    play.setBalance("1");
    arrangeNoWin(deck);
    clickDeal();
    clickDeal();
    ASSERT_TRUE(pauseTimer()->isActive());
    keys(std::vector{meanwhile([this] { pauseTimer()->start(0); }), pause(50)} + heldEnter());
    EXPECT_EQ(balance(), "2000");
    EXPECT_EQ(deck.CurrentCard, 1);
    EXPECT_TRUE(play.WaitingForDeal());
}

TEST_P(HeldKeysTest, HeldEnterOnTakeCoinsTakesThemAndDealsNothingAfterThePause) {
    dealAPairOfJacks();
    // Enter goes down on Deal and draws; the win opens the double-up window, where Enter is
    // pressed anew and held on "Take coins" until the pause is over and Deal has the keyboard.
    std::vector<KeyStroke> strokes{press(Qt::Key_Return, "\r"), release(Qt::Key_Return, "\r"),
                                   pause(50)};
    std::vector<KeyStroke> held = heldKey(Qt::Key_Return, "\r", 16, detectable());
    // The pause runs out halfway through the repeats.
    held.insert(held.begin() + int(held.size() / 2), meanwhile([this] {
                    if (pauseTimer()->isActive()) pauseTimer()->start(0);
                }));
    strokes = strokes + held;
    deal()->setFocus();
    keys(std::move(strokes));
    EXPECT_EQ(balance(), "2000") << "the bet back, once";
    EXPECT_TRUE(play.WaitingForDeal()) << "no hand dealt after the pause";
    EXPECT_FALSE(pauseTimer()->isActive());
    EXPECT_TRUE(deal()->Enabled());
}

TEST_P(HeldKeysTest, HeldEnterOnSaveThisGameLeavesAFilledSlotAlone) {
    arrangeNoWin(deck);
    clickDeal();
    clickDeal();
    endPause();
    QFile slot(slotPath(1));
    ASSERT_TRUE(slot.open(QIODevice::WriteOnly));
    slot.write("[Poker]\r\nVersion=1.1\r\nCash=777\r\n");
    slot.close();
    const QByteArray before = slotBytes(1);

    // Alt+F4: the close question; Enter held through it and on into the Save window. The
    // windows stay open while the keys go on, so what they show is looked at meanwhile.
    bool saveWindowWaits = false, slotKeptWhileHeld = false;
    QString asked;
    keys(std::vector{meanwhile([this] { form->close(); }), pause(50)} + heldEnter() +
         std::vector{meanwhile([&] {
                         saveWindowWaits =
                             qobject_cast<Form4*>(QApplication::activeModalWidget()) != nullptr;
                         slotKeptWhileHeld = slotBytes(1) == before;
                     }),
                     // Its own Enter saves, and the filled slot is asked about.
                     press(Qt::Key_Return, "\r"), release(Qt::Key_Return, "\r"),
                     meanwhile([&] { asked = modalText(); }), press(Qt::Key_N, "n"),
                     release(Qt::Key_N, "n"), pause(200), press(Qt::Key_Escape),
                     release(Qt::Key_Escape)});
    EXPECT_TRUE(saveWindowWaits) << "the Save window waits for the player";
    EXPECT_TRUE(slotKeptWhileHeld);
    EXPECT_EQ(asked, "Resave this slot?");
    EXPECT_EQ(slotBytes(1), before);
    EXPECT_TRUE(form->isVisible()) << "the Save window closed without a save: back to the table";
}

TEST_P(HeldKeysTest, HeldEnterInTheSaveWindowAsksBeforeItResaves) {
    QFile slot(slotPath(1));
    ASSERT_TRUE(slot.open(QIODevice::WriteOnly));
    slot.write("[Poker]\r\nVersion=1.1\r\nCash=777\r\n");
    slot.close();
    const QByteArray before = slotBytes(1);
    QString asked;
    bool slotKeptWhileAsked = false, saveWindowBack = false;
    keys(std::vector{press(Qt::Key_F3, {}, Qt::ControlModifier),
                     release(Qt::Key_F3, {}, Qt::ControlModifier),
                     pause(50)} +  // the slots are listed
         heldEnter() +
         std::vector{meanwhile([&] {
                         asked = modalText();
                         slotKeptWhileAsked = slotBytes(1) == before;
                     }),
                     press(Qt::Key_N, "n"), release(Qt::Key_N, "n"),
                     pause(200),  // the box shows its button pressed
                     meanwhile([&] {
                         saveWindowBack =
                             qobject_cast<Form4*>(QApplication::activeModalWidget()) != nullptr;
                     }),
                     press(Qt::Key_Escape), release(Qt::Key_Escape)});
    EXPECT_EQ(asked, "Resave this slot?") << "the question waits for its own answer";
    EXPECT_TRUE(slotKeptWhileAsked);
    EXPECT_TRUE(saveWindowBack) << "No goes back to the Save window";
    EXPECT_EQ(slotBytes(1), before);
}

TEST_P(HeldKeysTest, HeldEnterOnACostlyDrawAsksOnceAndNeverAnswersTheQuestion) {
    form->findChild<QAction*>("Mnu_Warn")->trigger();
    arrange(deck, "Jh Jd 2h 3d 4c 3h 4d 5c");
    clickDeal();
    clickHold(0);
    clickHold(2);  // a Jack and a Two, not the Jacks
    deal()->setFocus();
    // Enter held on Deal asks when it comes up, and the question waits through a pause; Enter
    // held again in it answers it once, with Change holds, and the rest of that key does
    // nothing on the table.
    bool waitedForItsOwnKey = false, backAtTheHand = false;
    auto questionUp = [&] {
        waitedForItsOwnKey =
            qobject_cast<CostlyDrawBox*>(QApplication::activeModalWidget()) != nullptr;
    };
    auto questionGone = [&] { backAtTheHand = QApplication::activeModalWidget() == nullptr; };
    keys(heldEnter() + std::vector{pause(100), meanwhile(questionUp)} + heldEnter() +
         std::vector{pause(100), meanwhile(questionGone)});
    EXPECT_TRUE(waitedForItsOwnKey) << "the held Enter that asked did not answer";
    EXPECT_TRUE(backAtTheHand);
    EXPECT_FALSE(play.WaitingForDeal()) << "nothing drawn";
    EXPECT_EQ(play.cardsShown(), hand("Jh Jd 2h 3d 4c"));
    EXPECT_TRUE(hold(0)->Holded());
    EXPECT_TRUE(hold(2)->Holded());
    ASSERT_EQ(records.thisRun().mistakes().size(), 1u) << "one question, one answer";
    EXPECT_EQ(records.thisRun().mistakes().front().warning, DrawWarning::ChangedHolds);
}

TEST_P(HeldKeysTest, HeldKeysOnTheTableActOnce) {
    deal()->setFocus();
    keys(heldEnter());
    EXPECT_EQ(balance(), "1999") << "one deal";
    EXPECT_FALSE(play.WaitingForDeal());
    keys(heldKey(Qt::Key_1, "1", 6, detectable()));
    EXPECT_TRUE(hold(0)->Holded()) << "one toggle";
    keys(heldKey(Qt::Key_1, "1", 6, detectable()));
    EXPECT_FALSE(hold(0)->Holded());
}

TEST_P(HeldKeysTest, HeldBackspaceStillDeletesInTheBetBox) {
    betBox()->setFocus();
    betBox()->setText("100");
    betBox()->end(false);
    keys(heldKey(Qt::Key_Backspace, "\b", 2, detectable()));
    EXPECT_EQ(betBox()->text(), "") << "the key repeats as in any text box";
}

INSTANTIATE_TEST_SUITE_P(KeyPaths, HeldKeysTest,
                         ::testing::Values(KeyPath{false, false}, KeyPath{true, false},
                                           KeyPath{false, true}, KeyPath{true, true}));
}  // namespace

namespace {
using KeyGateTest = TableFixture;

TEST_F(KeyGateTest, AKeyWhoseReleaseWentAstrayIsLookedUpWhenTheTableHasTheKeyboardAgain) {
    // F2 goes down and asks; its release is lost, as when it reaches the table before the
    // question has the keyboard. Where held keys come as plain presses, the next F2 would be
    // taken for one, but for the window system's word that the key is up.
    bool f2Down = true;
    KeyGate::instance().setHeldKeysUnmarked(true, [&](quint32) { return f2Down; });
    auto pressF2 = [] {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier, 68, 0, 0);
        QApplication::sendEvent(QApplication::focusWidget(), &event);
    };
    auto first = answerNextMessage(QMessageBox::No);
    pressF2();
    ASSERT_TRUE(first->seen);
    f2Down = false;
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->isActiveWindow(); }, 2000));
    auto second = answerNextMessage(QMessageBox::No);
    pressF2();
    EXPECT_TRUE(second->seen);
    KeyGate::instance().setHeldKeysUnmarked(false);
}
}  // namespace
