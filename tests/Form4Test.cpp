// SPDX-License-Identifier: GPL-3.0-or-later
// The save/load window, on its own and opened from the card table.
#include <signal.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "TableFixture.h"
#include "art/Palette.h"
#include "art/WidgetColours.h"
#include "cards/NumberText.h"
#include "saves/Form4.h"
#include "saves/SaveFolder.h"

namespace {
// Fixture on top of the card table fixture. It reaches slot files in the temporary save folder and
// opens the save/load window either alone or through the table's own commands.
class Form4Test : public TableFixture {
protected:
    // Slots are numbered from 1, so list row r is slot r + 1. For example, row 2 is `Save3.psv`.
    QString slotPath(int n) const {
        return saveFolder.path() + QStringLiteral("/Save%1.psv").arg(n);
    }
    void putFile(int n, const QByteArray& bytes) const {
        QFile file(slotPath(n));
        // On a failed open, the ASSERT returns from this helper only, and the test goes on with
        // the failure recorded.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray fileBytes(int n) const {
        QFile file(slotPath(n));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }

    // A window of its own in one of the two modes, its list filled.
    std::unique_ptr<Form4> openWindow(const QString& mode, const QString& folder = {}) {
        // With no folder given, the save folder path with a trailing "/" is used. The window is a
        // child of the card table and works on the table's play.
        auto window = std::make_unique<Form4>(
            form->play(), (folder.isEmpty() ? saveFolder.path() + "/" : folder).toStdString(),
            form.get());
        // The title chooses the mode: "Save game" or "Load game".
        window->setWindowTitle(mode);
        window->show();
        // Right after `show`, the action button still has its placeholder caption. The list
        // reaches its ten slots only later, so the wait allows up to 2 s.
        EXPECT_EQ(button(*window, "Command1")->text(), "Command1") << "until the list is filled";
        EXPECT_TRUE(QTest::qWaitFor([&] { return list(*window)->count() == 10; }, 2000));
        return window;
    }
    // Acts on the save/load window the next command opens, once its list is filled.
    void whenForm4Opens(std::function<void(Form4&)> action) {
        // Runs `action` on the modal window named "Form4" that the next table command opens, after
        // its ten slots are listed.
        whenModalOpens(
            [action](QWidget* modal) {
                auto* window = qobject_cast<Form4*>(modal);
                ASSERT_NE(window, nullptr);
                ASSERT_TRUE(QTest::qWaitFor([&] { return list(*window)->count() == 10; }, 2000));
                action(*window);
                // After a failure the window is closed, so its modal loop ends and the command
                // that opened it returns instead of hanging.
                if (::testing::Test::HasFailure() && window->isVisible()) window->close();
            },
            "Form4");
    }
    static QListWidget* list(const Form4& w) { return w.findChild<QListWidget*>("List1"); }
    static QPushButton* button(const Form4& w, const char* name) {
        return w.findChild<QPushButton*>(name);
    }
    static QString shownCash(const Form4& w) { return w.findChild<QLabel*>("Label2")->text(); }
    static QString chosen(const Form4& w) { return w.findChild<QLineEdit*>("Text1")->text(); }
    // Plays one hand without a win: the balance loses the bet.
    void playALosingHand() {
        // Ten cards for the deal and the draw. The comment above says they make no win.
        arrange(deck, "3h 3d 4c 5s 9h 8d 9c Ts Qh Ad");
        clickDeal();
        clickDeal();
        auto* pause = form->findChild<QTimer*>("Timer1");
        // Restarting the table's pause timer at 0 lets the hand finish without waiting out the
        // pause.
        pause->start(0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !pause->isActive(); }, 2000));
        // Handles whatever the timer's end posted before the test goes on.
        QApplication::processEvents();
    }
    void triggerMenu(const char* name) const { form->findChild<QAction*>(name)->trigger(); }
    // Menu keys reach the table only while it is the active window again.
    void typeMenuKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const {
        // Menu shortcuts reach the table only while it is active, and the save/load window may
        // have taken activation.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QTest::keyClick(form.get(), key, modifiers);
    }

    // The deck as the table would store it, used to tell whether a load or failure changed the
    // game.
    std::vector<int> deckNow() const { return *form->play().storedGame().deck; }
};
}  // namespace

TEST_F(Form4Test, ControlsStandWhereTheDesignPutsThem) {
    auto w = openWindow("Save game");
    EXPECT_EQ(w->size(), QSize(273, 172));
    EXPECT_TRUE(w->windowFlags() & Qt::Tool);
    EXPECT_EQ(w->palette().color(QPalette::Window), bgr(0x00000000));
    struct Place {
        const char* name;
        QRect rect;
    };
    const Place places[] = {
        {"Text1", QRect(8, 8, 169, 19)},      {"List1", QRect(8, 32, 169, 134)},
        {"Command1", QRect(184, 16, 81, 25)}, {"Command2", QRect(184, 40, 81, 25)},
        {"Label2", QRect(184, 88, 81, 17)},
    };
    for (const Place& p : places) {
        QWidget* control = w->findChild<QWidget*>(p.name);
        ASSERT_NE(control, nullptr) << p.name;
        EXPECT_EQ(control->geometry(), p.rect) << p.name;
    }
    // "Command2" is left out of this loop. Its caption is checked separately as "Cancel".
    for (const char* name : {"Text1", "List1", "Command1", "Label2"}) {
        EXPECT_EQ(w->findChild<QWidget*>(name)->font().pixelSize(), 11) << name;  // 8.25 pt
        EXPECT_TRUE(w->findChild<QWidget*>(name)->font().bold()) << name;
    }
    auto* cash = w->findChild<QLabel*>("Label1");
    EXPECT_EQ(cash->text(), "Cash:");
    EXPECT_EQ(cash->pos(), QPoint(184, 72));
    EXPECT_EQ(textColour(cash), bgr(0x00E0E0E0));
    auto* box = w->findChild<QLineEdit*>("Text1");
    EXPECT_TRUE(box->isReadOnly());
    EXPECT_EQ(box->palette().color(QPalette::Base), bgr(0x00E0E0E0));
    EXPECT_EQ(button(*w, "Command2")->text(), "Cancel");
    EXPECT_TRUE(button(*w, "Command1")->isDefault());
    // Tab order is list first, then the slot box.
    EXPECT_TRUE(list(*w)->hasFocus()) << "the list comes first";
    QTest::keyClick(list(*w), Qt::Key_Tab);
    EXPECT_TRUE(box->hasFocus()) << "the slot box next";
}

TEST_F(Form4Test, ButtonStatesInBothModes) {
    struct Case {
        const char* mode;
        bool slot3Filled;
        const char* caption;
        bool atOpening, onSlot3, onSlot4;
    };
    // Load is enabled only on a filled slot. Save is enabled on every slot, filled or empty.
    const Case cases[] = {
        {"Load game", false, "Load", false, false, false},
        {"Load game", true, "Load", false, true, false},
        {"Save game", false, "Save", true, true, true},
        {"Save game", true, "Save", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.slot3Filled ? ", slot 3 filled" : ", no files"));
        // Clears slot 3 from the previous case before this case decides whether to fill it.
        QFile::remove(slotPath(3));
        // A minimal file: enough for the slot to count as filled and for its cash to be shown.
        if (c.slot3Filled) putFile(3, "[Poker]\r\nCash=2150\r\n");
        auto w = openWindow(c.mode);
        QPushButton* action = button(*w, "Command1");
        EXPECT_EQ(action->text(), c.caption);
        EXPECT_EQ(action->isEnabled(), c.atOpening);
        EXPECT_EQ(chosen(*w), "Save1");
        EXPECT_EQ(shownCash(*w), "");
        for (int row = 0; row < 10; ++row) {
            const bool filled = c.slot3Filled && row == 2;
            // For example, row 2 reads "Slot Save3" when filled and "Slot Save3 (Empty)"
            // otherwise.
            EXPECT_EQ(list(*w)->item(row)->text(),
                      QStringLiteral("Slot Save%1%2").arg(row + 1).arg(filled ? "" : " (Empty)"));
        }
        list(*w)->setCurrentRow(2);
        EXPECT_EQ(chosen(*w), "Save3");
        EXPECT_EQ(action->isEnabled(), c.onSlot3);
        // The cash shown is read from the chosen slot's file. An empty slot shows nothing.
        EXPECT_EQ(shownCash(*w), c.slot3Filled ? "2150" : "");
        QTest::keyClick(list(*w), Qt::Key_Down);
        EXPECT_EQ(chosen(*w), "Save4") << "chosen by keyboard";
        EXPECT_EQ(action->isEnabled(), c.onSlot4);
        EXPECT_EQ(shownCash(*w), "");
    }
}

TEST_F(Form4Test, SaveNewGameThenLoadBringsTheGameBack) {
    playALosingHand();
    // Marks the game as changed, so the save can be seen to clear the flag.
    form->play().GameChanged = true;
    const std::vector<int> savedDeck = deckNow();
    const int savedPosition = deck.CurrentCard;
    const int backsBefore = visibleBacks();

    whenForm4Opens([](Form4& w) {
        EXPECT_EQ(w.windowTitle(), "Save game");
        button(w, "Command1")->click();
    });
    // Ctrl+F3 opens the save window, which starts on "Save1", so the click writes slot 1.
    typeMenuKey(Qt::Key_F3, Qt::ControlModifier);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the window closed";
    EXPECT_FALSE(form->play().GameChanged);
    // After the lost hand of bet 1, the cash is 1999 and the rate is 1.
    EXPECT_TRUE(fileBytes(1).startsWith("[Poker]\r\nVersion=1.1\r\nCash=1999\r\nRate=1\r\n"));

    // F2 asks a question first. Yes lets it go on, and the deck then differs from the saved one.
    auto yes = answerNextMessage(QMessageBox::Yes);
    typeMenuKey(Qt::Key_F2);
    ASSERT_TRUE(yes->seen);
    ASSERT_NE(deckNow(), savedDeck);

    whenForm4Opens([](Form4& w) {
        EXPECT_EQ(w.windowTitle(), "Load game");
        EXPECT_EQ(list(w)->item(0)->text(), "Slot Save1");
        EXPECT_EQ(shownCash(w), "1999");
        QTest::keyClick(list(w), Qt::Key_Return);  // Enter presses Load
    });
    // Ctrl+F2 opens the load window. Slot 1 is chosen, and Enter triggers the default Load button.
    typeMenuKey(Qt::Key_F2, Qt::ControlModifier);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(balance(), "1999");
    EXPECT_EQ(betBox()->text(), "1");
    EXPECT_EQ(deckNow(), savedDeck);
    EXPECT_EQ(deck.CurrentCard, savedPosition);
    // The backs shown are the cards left to deal, 46 − position, never below 0. For example,
    // position 10 gives 36.
    EXPECT_EQ(visibleBacks(), std::max(0, 46 - savedPosition));
    EXPECT_LE(visibleBacks(), backsBefore) << "the rebuild shows no more than dealing left";
    EXPECT_FALSE(form->play().GameChanged);
}

// Slot 1 already holds a version 1 file. No to the resave question must leave it byte for byte.
TEST_F(Form4Test, ResaveAskedAndNoThenCancelLeavesNothingToSave) {
    putFile(1, "[Poker]\r\nVersion=1\r\nCash=5\r\nCard1=0\r\n");
    playALosingHand();
    ASSERT_TRUE(form->play().GameChanged);
    std::shared_ptr<Answered> no;
    whenForm4Opens([&](Form4& w) {
        no = answerNextMessage(QMessageBox::No);
        button(w, "Command1")->click();
        EXPECT_TRUE(w.isVisible()) << "No keeps the window open";
        button(w, "Command2")->click();
    });
    triggerMenu("Mnu_Save");
    // The question must come from a real click on Save, with this exact text, title and icon.
    ASSERT_TRUE(no && no->seen);
    EXPECT_EQ(no->text, "Resave this slot?");
    EXPECT_EQ(no->title, ".orvat Poker");
    EXPECT_EQ(no->icon, QMessageBox::Question);
    EXPECT_EQ(fileBytes(1), "[Poker]\r\nVersion=1\r\nCash=5\r\nCard1=0\r\n");
    // As the test name says, after No and Cancel from the menu there is nothing left to save, so
    // closing the table asks nothing.
    EXPECT_FALSE(form->play().GameChanged);
    form->close();
    EXPECT_FALSE(form->isVisible()) << "closed without asking";
}

TEST_F(Form4Test, ResaveYesReplacesTheFileWhole) {
    putFile(1, "[Poker]\r\nVersion=1\r\nCash=5\r\nCard1=3\r\nCard2=4\r\n");
    whenForm4Opens([](Form4& w) {
        answerNextMessage(QMessageBox::Yes);
        button(w, "Command1")->click();
    });
    triggerMenu("Mnu_Save");
    const QByteArray bytes = fileBytes(1);
    // Six CRLF-ended lines: the new file replaces every old line rather than merging with it.
    EXPECT_EQ(bytes.count("\r\n"), 6);
    EXPECT_FALSE(bytes.contains("Card1")) << "the version 1 keys are gone";
    // No side files are left in the folder after the rewrite.
    EXPECT_EQ(QDir(saveFolder.path()).entryList(QDir::Files), QStringList{"Save1.psv"});
}

TEST_F(Form4Test, TheCloseQuestionSavesTheGameInTheMiddleOfAHand) {
    // Closing in the middle of a hand: the question is answered Yes, then row 4, slot 5, is saved.
    clickDeal();
    auto yes = answerNextMessage(QMessageBox::Yes);
    whenForm4Opens([](Form4& w) {
        EXPECT_EQ(w.windowTitle(), "Save game");
        w.findChild<QListWidget*>("List1")->setCurrentRow(4);
        button(w, "Command1")->click();
    });
    const std::vector<int> inPlay = deckNow();
    form->close();
    ASSERT_TRUE(yes->seen);
    EXPECT_FALSE(form->isVisible());
    const QByteArray bytes = fileBytes(5);
    // The bet taken at the deal is returned to the saved cash, 2000.
    EXPECT_TRUE(bytes.contains("\r\nCash=2000\r\n")) << "the bet back";
    EXPECT_TRUE(bytes.contains("\r\nCurrentCard=1\r\n")) << "the hand's first card next";
    QByteArray cards;
    // Each card code is stored as one byte, the code plus 128. For example, code 6 becomes byte
    // 134.
    for (int code : inPlay) cards += static_cast<char>(code + 128);
    EXPECT_TRUE(bytes.endsWith("Cards=" + cards + "\r\n"));
}

TEST_F(Form4Test, DamagedOrVanishedSlotsAreRefusedAndTheGameStays) {
    struct Case {
        const char* name;
        QByteArray file;  // "<gone>": removed after the list was made
        const char* says;
    };
    QByteArray junk;
    // 300 bytes, each i·13 cut to a char, so the file has no key/value form.
    for (int i = 0; i < 300; ++i) junk += static_cast<char>(i * 13);
    const Case cases[] = {
        {"binary junk", junk, "not a saved game"},
        {"Version 3", "[Poker]\r\nVersion=3\r\n", "version \"3\""},
        {"a game this program does not know", "[Poker]\r\nVersion=2\r\nGame=blackjack\r\n",
         "game \"blackjack\" is not one this program knows"},
        {"a deck of 53 cards in Jacks or Better",
         "[Poker]\r\nVersion=2\r\nGame=jacks\r\nCards=" + QByteArray(53, char(129)) + "\r\n",
         "53 cards, not 52"},
        {"CurrentCard 99", "[Poker]\r\nCurrentCard=99\r\n", "CurrentCard"},
        {"a card code of 60", "[Poker]\r\nVersion=1\r\nCard1=60\r\n", "Card1"},
        {"vanished", "<gone>", "gone"},
        {"Cash below 0", "[Poker]\r\nCash=-5\r\n", "balance \"-5\""},
        {"Cash of 301 digits", "[Poker]\r\nCash=" + QByteArray(301, '9') + "\r\n", "balance"},
        {"Rate not whole", "[Poker]\r\nRate=2.5\r\n", "bet \"2.5\""},
    };
    playALosingHand();
    form->play().GameChanged = true;
    const std::vector<int> before = deckNow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // For "<gone>", a valid header is written so the slot lists as filled. It is removed only
        // after it is chosen.
        putFile(2, c.file == "<gone>" ? QByteArray("[Poker]\r\n") : c.file);
        auto w = openWindow("Load game");
        list(*w)->setCurrentRow(1);
        if (c.file == "<gone>") QFile::remove(slotPath(2));
        auto warning = answerNextMessage(QMessageBox::Ok);
        button(*w, "Command1")->click();
        // Each refusal must be a warning naming the slot and its reason. The window stays open,
        // and the balance, deck and changed flag stay untouched.
        ASSERT_TRUE(warning->seen);
        EXPECT_EQ(warning->icon, QMessageBox::Warning);
        EXPECT_TRUE(warning->text.contains("Save2")) << warning->text.toStdString();
        EXPECT_TRUE(warning->text.contains(c.says)) << warning->text.toStdString();
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(balance(), "1999");
        EXPECT_EQ(deckNow(), before);
        EXPECT_TRUE(form->play().GameChanged);
    }
}

TEST_F(Form4Test, AFailedSaveIsReportedAndTheOldFileStays) {
    playALosingHand();
    const std::vector<int> deckBefore = deckNow();
    const QString plainFile = saveFolder.path() + "/plain";
    // A plain file, so a folder path under it cannot be created.
    QFile(plainFile).open(QIODevice::WriteOnly);
    struct Case {
        const char* name;
        QString folder;
        std::function<void()> prepare;
        bool resaveAsked;
        const char* says;
        std::function<void()> undo = [] {};
    };
    const Case cases[] = {
        {"a folder that cannot be made", plainFile + "/Save/", [] {}, false, "Not a directory"},
        {"a slot that is a folder",
         {},
         [this] { QDir(saveFolder.path()).mkdir("Save1.psv"); },
         false,
         "Is a directory"},
        {"a read-only slot file",
         {},
         [this] {
             putFile(1, "[Poker]\r\nCash=7\r\n");
             QFile::setPermissions(slotPath(1), QFileDevice::ReadOwner);
         },
         true,
         "read-only"},
        // A full disk, as far as this process can tell: writes past 64 bytes fail.
        {"a full disk",
         {},
         [this] {
             putFile(1, "[Poker]\r\nCash=7\r\n");
             ::signal(SIGXFSZ, SIG_IGN);
             // The soft limit is 64 bytes, and the hard limit stays unlimited, so the undo can
             // lift it again.
             const rlimit limit{64, RLIM_INFINITY};
             ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
         },
         true,
         "File too large",
         [] {
             const rlimit none{RLIM_INFINITY, RLIM_INFINITY};
             ::setrlimit(RLIMIT_FSIZE, &none);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        const QByteArray old = fileBytes(1);
        form->play().GameChanged = true;
        auto w = openWindow("Save game", c.folder);
        // Yes to "Resave this slot?" where it is asked, then the warning.
        const auto answers = c.resaveAsked
                                 ? answerMessagesInTurn({QMessageBox::Yes, QMessageBox::Ok})
                                 : answerMessagesInTurn({QMessageBox::Ok});
        button(*w, "Command1")->click();
        // Undone straight after the click, before any ASSERT can leave the test with the limit
        // still set.
        c.undo();
        ASSERT_TRUE(answers.back()->seen);
        const Answered& said = *answers.back();
        EXPECT_EQ(said.icon, QMessageBox::Warning);
        EXPECT_TRUE(said.text.contains("Save1")) << said.text.toStdString();
        EXPECT_TRUE(said.text.contains(saveFolder.path())) << "names the folder";
        EXPECT_TRUE(said.text.contains(c.says)) << said.text.toStdString();
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(form->play().GameChanged) << "closing still offers to save";
        EXPECT_EQ(balance(), "1999") << "the game in play stays";
        EXPECT_EQ(deckNow(), deckBefore);
        // Slot 1 must still hold what it held before the attempt, or still be absent.
        EXPECT_EQ(fileBytes(1), old);
        // Cleans up each kind of slot 1: a folder, a read-only file, or a plain file.
        QDir(slotPath(1)).removeRecursively();
        QFile::setPermissions(slotPath(1), QFileDevice::WriteOwner | QFileDevice::ReadOwner);
        QFile::remove(slotPath(1));
    }
}

// The box shows the bet that is played, and the play takes the bet the box shows.
TEST_F(Form4Test, ALoadedBetIsShownAsItIsPlayed) {
    struct Case {
        const char* rate;
        const char* shown;
    };
    // The box shows the rate as loaded, except where `numberOr0` would read it differently. For
    // example, "1e2" shows "100", while "05" stays "05" because both mean 5.
    for (const Case c : {Case{"5.0", "5"}, {"1e2", "100"}, {"+7", "7"}, {"05", "05"}}) {
        SCOPED_TRACE(c.rate);
        putFile(3, QByteArray("[Poker]\r\nCash=2000\r\nRate=") + c.rate + "\r\n");
        auto w = openWindow("Load game");
        list(*w)->setCurrentRow(2);
        button(*w, "Command1")->click();
        ASSERT_FALSE(w->isVisible());
        EXPECT_EQ(betBox()->text(), c.shown);
        // "Label2(8)" shows the bet as a number. For example, "5.0" gives 5.
        EXPECT_EQ(child<QLabel>("Label2(8)")->text(), QString::number(numberOr0(c.rate)));
        arrangeNoWin(deck);
        clickDeal();
        // The deal takes exactly the number shown. For example, "1e2" leaves 2000 − 100 = 1900.
        EXPECT_EQ(balance(), QString::number(2000 - numberOr0(c.rate)));
        clickDeal();
        endPause();
    }
}

TEST_F(Form4Test, SlotsLiveBesideTheProgramWhenThatFolderCanBeMadeThere) {
    const std::string program = saveFolder.path().toStdString();
    // When the program folder can hold a "Save" folder, `saveFolder` returns it with a trailing
    // "/" and creates it.
    EXPECT_EQ(::saveFolder(program, "/data"), program + "/Save/");
    EXPECT_TRUE(QDir(saveFolder.path() + "/Save").exists());
    // A program folder that cannot hold a folder: the player's data folder instead.
    const QString plainFile = saveFolder.path() + "/program";
    // A plain file as the "program folder" cannot hold a folder, so the second argument's folder
    // is used instead.
    QFile(plainFile).open(QIODevice::WriteOnly);
    EXPECT_EQ(::saveFolder(plainFile.toStdString(), program + "/data"), program + "/data/Save/");
}

TEST_F(Form4Test, EscOnItsReleaseOrCancelCloseWithoutTouchingTheGame) {
    form->play().GameChanged = true;
    auto w = openWindow("Load game");
    QTest::keyPress(list(*w), Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible()) << "nothing on the press";
    // A release flagged as auto-repeat must be ignored, like the press.
    QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, "", true);
    QApplication::sendEvent(list(*w), &repeat);
    EXPECT_TRUE(w->isVisible()) << "nor on an auto-repeat";
    QTest::keyRelease(list(*w), Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());

    w = openWindow("Save game");
    button(*w, "Command2")->click();
    EXPECT_FALSE(w->isVisible());
    // Cancel leaves the changed flag set, so the table still offers to save when it closes.
    EXPECT_TRUE(form->play().GameChanged) << "only the action button clears it";
    // Cancel in save mode writes no file.
    EXPECT_TRUE(QDir(saveFolder.path()).entryList(QDir::Files).isEmpty());
}
