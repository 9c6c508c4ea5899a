// SPDX-License-Identifier: GPL-3.0-or-later
// Every window that closes gives the keyboard back to the window under it, as a window manager
// would; without one, nobody else does.
#include <QFile>
#include <QLabel>

#include "TableFixture.h"
#include "side/About.h"

namespace {
class KeyboardReturnTest : public TableFixture {
protected:
    // F1, typed as the keyboard types it: About opens over the table only if the table has
    // the keyboard.
    bool f1OpensAbout() {
        auto opened = closeNextDialog("About");
        // Let go once About has the keyboard, as a player's finger does.
        auto done = playKeys({press(Qt::Key_F1), pause(50), release(Qt::Key_F1)}, form.get());
        return QTest::qWaitFor([done] { return *done; }, 3000) &&
               QTest::qWaitFor([opened] { return *opened == "About"; }, 2500);
    }
    void trigger(const char* action) { form->findChild<QAction*>(action)->trigger(); }
};

TEST_F(KeyboardReturnTest, TheTableHasTheKeyboardBackAfterEachWindowCloses) {
    struct Case {
        const char* window;
        std::function<void()> open;
        std::function<void(QWidget*)> close;
    };
    auto escape = [](QWidget* window) {
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Escape);
    };
    auto click = [](const char* button) {
        return [button](QWidget* window) { window->findChild<QPushButton*>(button)->click(); };
    };
    const Case cases[] = {
        {"New game, answered No", [this] { trigger("Mnu_New"); },
         [](QWidget* box) { static_cast<QMessageBox*>(box)->button(QMessageBox::No)->click(); }},
        {"Rules", [this] { trigger("Mnu_Rules"); }, escape},
        {"About", [this] { trigger("Mnu_About"); }, escape},
        {"Statistics", [this] { trigger("Mnu_Statistics"); }, escape},
        {"Load game", [this] { trigger("Mnu_Load"); }, click("Command2")},
        {"Save game", [this] { trigger("Mnu_Save"); }, escape},
        {"Hint",
         [this] {
             clickDeal();
             trigger("Mnu_Hint");
         },
         escape},
        {"double-up",
         [this] {
             arrange(deck, "Jh Jd 2h 3d 4c");
             clickHold(0);
             clickHold(1);
             clickDeal();
         },
         click("Command3")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        whenModalOpens(c.close);
        c.open();
        EXPECT_TRUE(QTest::qWaitFor([this] { return form->isActiveWindow(); }, 2000));
        EXPECT_TRUE(f1OpensAbout()) << "F1 reaches the table";
    }
}

TEST_F(KeyboardReturnTest, TheSaveWindowHasTheKeyboardBackAfterNoToResave) {
    QFile slot(saveFolder.path() + "/Save1.psv");
    ASSERT_TRUE(slot.open(QIODevice::WriteOnly));
    slot.write("[Poker]\r\nCash=5\r\n");
    slot.close();
    bool backInSaveWindow = false, closedByEsc = false;
    whenModalOpens([&](QWidget* save) {
        auto* command = save->findChild<QPushButton*>("Command1");
        ASSERT_TRUE(QTest::qWaitFor([command] { return command->text() == "Save"; }, 2000));
        answerNextMessage(QMessageBox::No);
        command->click();
        backInSaveWindow = QTest::qWaitFor([save] { return save->isActiveWindow(); }, 2000);
        // Esc, as the keyboard sends it, to whichever window has the keyboard.
        auto done = playKeys({press(Qt::Key_Escape), release(Qt::Key_Escape)}, form.get());
        closedByEsc = QTest::qWaitFor([done] { return *done; }, 2000) && !save->isVisible();
        if (save->isVisible()) save->close();
    });
    trigger("Mnu_Save");
    EXPECT_TRUE(backInSaveWindow);
    EXPECT_TRUE(closedByEsc) << "Esc reaches the Save window";
    EXPECT_TRUE(QTest::qWaitFor([this] { return form->isActiveWindow(); }, 2000));
}
}  // namespace
