// SPDX-License-Identifier: GPL-3.0-or-later
#include <stdlib.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <filesystem>
#include <system_error>

#include "TableFixture.h"
#include "side/ShortcutMenu.h"

namespace {
// A card table whose player has a home, data and config folders of the test's own.
class ShortcutMenuTest : public TableFixture {
protected:
    // Points HOME and both XDG folders into the temporary home before the table opens, so every
    // shortcut the code writes lands there. The table itself waits for start(), which lets a test
    // lay out files first. PATH is saved here too because some tests empty it.
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "PATH"}) {
            // Keeps whether each variable was set as well as its value, since an unset variable
            // and one set to an empty string must be restored differently.
            saved.emplace_back(name, qgetenv(name), qEnvironmentVariableIsSet(name));
        }
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
    }
    void TearDown() override {
        // Only a test that reached start() has a table to tear down, and form tells which.
        if (form) TableFixture::TearDown();
        for (const auto& [name, value, set] : saved) {
            if (set)
                qputenv(name, value);
            else
                qunsetenv(name);
        }
    }
    // Opens the table, which refreshes the commands.
    void start() { TableFixture::SetUp(); }

    // Finds a link command by its object name, as the tests use them: Mnu_Link(0) for the desktop
    // shortcut and Mnu_Link(1) for the start menu one. It returns null when no such action exists.
    QAction* item(int i) const {
        return form->findChild<QAction*>(QStringLiteral("Mnu_Link(%1)").arg(i));
    }
    // Where the game's desktop shortcut is expected. The product name's leading dot is dropped in
    // the file name, and Desktop is the folder used when no user-dirs file names another.
    QString desktopFile(const QString& folder = "Desktop") const {
        return home.path() + "/" + folder + "/orvat Poker.desktop";
    }
    QString menuFolder() const { return home.path() + "/data/applications/orvat Poker"; }
    // Makes the parent folders first, so a test can put a file at any depth under the temporary
    // home, including where the code expects a folder.
    void writeFile(const QString& path, const QByteArray& text = "x") const {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // Writes the user-dirs file under XDG_CONFIG_HOME with one desktop line. The value is quoted
    // as given, so $HOME/Schreibtisch stays for the code to expand.
    void userDirs(const QByteArray& desktop) const {
        writeFile(home.path() + "/config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"" + desktop + "\"\n");
    }

    QTemporaryDir home;
    std::vector<std::tuple<const char*, QByteArray, bool>> saved;
};
}  // namespace

TEST_F(ShortcutMenuTest, WithNoShortcutsBothEnabledAndTheDesktopOneGreysOutOnceMade) {
    start();
    EXPECT_TRUE(item(0)->isEnabled());
    EXPECT_TRUE(item(1)->isEnabled());
    // Triggering the desktop command writes the shortcut at once, and the refresh that follows
    // greys out only that command.
    item(0)->trigger();
    EXPECT_TRUE(QFile::exists(desktopFile()));
    EXPECT_FALSE(item(0)->isEnabled());
    EXPECT_TRUE(item(1)->isEnabled());
    // Deleting the desktop shortcut before the next command shows that the refresh after it does
    // not enable the desktop command again.
    QFile::remove(desktopFile());
    item(1)->trigger();
    EXPECT_TRUE(QFile::exists(menuFolder() + "/orvat Poker.desktop"));
    EXPECT_TRUE(QFile::exists(menuFolder() + "/Web Site.desktop"));
    EXPECT_FALSE(item(1)->isEnabled());
    EXPECT_FALSE(item(0)->isEnabled()) << "a deleted shortcut leaves its command greyed out";
}

TEST_F(ShortcutMenuTest, ShortcutsMadeEarlierGreyOutTheirCommandsAtStart) {
    writeFile(desktopFile());
    writeFile(menuFolder() + "/orvat Poker.desktop");
    start();
    EXPECT_FALSE(item(0)->isEnabled());
    EXPECT_FALSE(item(1)->isEnabled());
}

TEST_F(ShortcutMenuTest, TheDesktopIsWhereTheUserDirsSay) {
    userDirs("$HOME/Schreibtisch");
    qputenv("PATH", "");  // read from the file, not asked of a helper program
    start();
    item(0)->trigger();
    EXPECT_TRUE(QFile::exists(desktopFile("Schreibtisch")));
    EXPECT_FALSE(QFile::exists(desktopFile()));
}

TEST_F(ShortcutMenuTest, WithoutAUserDirsFileTheDesktopIsHomeDesktop) {
    // No helper program is asked: an empty PATH changes nothing.
    qputenv("PATH", "");
    start();
    item(0)->trigger();
    EXPECT_TRUE(QFile::exists(desktopFile()));
    EXPECT_FALSE(item(0)->isEnabled());
}

TEST_F(ShortcutMenuTest, AFailureIsShownAndLeavesTheCommandsAsTheyWere) {
    writeFile(home.path() + "/Desktop");  // a file where the folder belongs
    writeFile(menuFolder());
    start();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // Each round arms an answer for the next message box and then triggers one command. Both
        // fail because the desktop and menu folders are regular files.
        auto said = answerNextMessage(QMessageBox::Ok);
        item(i)->trigger();
        ASSERT_TRUE(said->seen) << "the player hears of it";
        EXPECT_EQ(said->title, ".orvat Poker");
        EXPECT_EQ(said->icon, QMessageBox::Warning);
        EXPECT_TRUE(said->text.contains(home.path())) << said->text.toStdString();
        EXPECT_TRUE(item(i)->isEnabled());
        EXPECT_TRUE(form->isVisible());
    }
}

TEST_F(ShortcutMenuTest, TheMenuCommandGreysOutWhenOnlyTheWebLauncherFails) {
    QDir().mkpath(menuFolder() + "/Web Site.desktop");  // a folder where the file belongs
    start();
    auto said = answerNextMessage(QMessageBox::Ok);
    item(1)->trigger();
    ASSERT_TRUE(said->seen);
    EXPECT_TRUE(said->text.contains("Web Site.desktop")) << said->text.toStdString();
    EXPECT_TRUE(QFile::exists(menuFolder() + "/orvat Poker.desktop"));
    EXPECT_FALSE(item(1)->isEnabled()) << "the game's own launcher is there";
}

TEST(ThisProgram, IsTheRunningExecutable) {
    const shortcuts::Program program = thisProgram();
    EXPECT_EQ(program.productName, ".orvat Poker");
    // The launcher starts the very file this process runs, as the kernel names it.
    const std::string launched = shortcuts::executablePath(program);
    std::error_code error;
    // Both sides are resolved, so a symlink or a relative part in either path does not make the
    // same file compare unequal. weakly_canonical also accepts a path whose tail does not exist.
    const std::filesystem::path running = std::filesystem::read_symlink("/proc/self/exe", error);
    ASSERT_FALSE(error) << error.message();
    EXPECT_EQ(std::filesystem::weakly_canonical(launched).string(),
              std::filesystem::canonical(running).string());
    EXPECT_TRUE(QFileInfo(QString::fromStdString(launched)).isExecutable());
    // The tests have no icon file beside them, as an installed program has none.
    EXPECT_EQ(shortcuts::iconPath(program), "org.example.orvat.poker");
}
