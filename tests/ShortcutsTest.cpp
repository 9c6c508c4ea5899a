// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <vector>

#include "side/Shortcuts.h"

namespace fs = std::filesystem;
using namespace shortcuts;

namespace {
// The program used by most tests. It has no theme icon, so programEntry's Icon is the .svg beside
// the executable, as TheProgramsEntryAndTheWebEntry checks.
const Program kProgram{".orvat Poker", "/opt/orvat", "orvat-poker", "https://orvat.example.org/",
                       "", {}};

// Reads the whole file as bytes, so line ends are compared exactly. A file that cannot be opened
// reads as an empty string.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The keys of a desktop entry's one group, values as written.
std::map<std::string, std::string> keys(const std::string& entry) {
    // The first line must be the group header. Each further line is split at its first '=', so a
    // value may itself hold '=', and a later duplicate key replaces an earlier one. A line with no
    // '=' fails the check and is then stored with the whole line as both key and value, since npos
    // + 1 wraps to 0.
    std::map<std::string, std::string> found;
    std::istringstream lines(entry);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "[Desktop Entry]");
    while (std::getline(lines, line)) {
        const auto eq = line.find('=');
        EXPECT_NE(eq, std::string::npos) << line;
        found[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return found;
}

// What desktop-file-validate says of a file; empty when the file passes without a remark.
std::string validate(const fs::path& file) {
    // The path goes in single quotes so a space keeps it one argument, and 2>&1 sends the tool's
    // stderr into the pipe, so its warnings are read back with the rest.
    const std::string command = "desktop-file-validate '" + file.string() + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return "could not run desktop-file-validate";
    std::string said;
    char buffer[1024];
    while (fgets(buffer, sizeof buffer, pipe)) said += buffer;
    const int status = pclose(pipe);
    // Without this, a tool that exits non-zero without a word would read as a pass.
    if (status != 0 && said.empty()) said = "desktop-file-validate failed";
    return said;
}

void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}
}  // namespace

// fileStem removes the leading dot. The desktop file, the menu folder and the menu's own launcher
// are named by that stem, while the web launcher has a fixed name inside the menu folder.
TEST(ShortcutNames, FileAndFolderNamesDropTheLeadingDot) {
    EXPECT_EQ(fileStem(".orvat Poker"), "orvat Poker");
    EXPECT_EQ(fileStem("Plain"), "Plain");
    EXPECT_EQ(fileStem(""), "");
    const Folders folders{"/home/p/Desktop", "/home/p/.local/share/applications"};
    EXPECT_EQ(desktopShortcut(folders, ".orvat Poker"), "/home/p/Desktop/orvat Poker.desktop");
    EXPECT_EQ(startMenuFolder(folders, ".orvat Poker"),
              "/home/p/.local/share/applications/orvat Poker");
    EXPECT_EQ(startMenuShortcut(folders, ".orvat Poker"),
              "/home/p/.local/share/applications/orvat Poker/orvat Poker.desktop");
    EXPECT_EQ(webShortcut(folders, ".orvat Poker"),
              "/home/p/.local/share/applications/orvat Poker/Web Site.desktop");
}

// executablePath joins folder and name with exactly one slash, whether the folder ends in one or
// is the root. The Path key still holds the folder unchanged, trailing slash included.
TEST(ShortcutNames, ExecutablePathGetsOneSeparator) {
    struct Case {
        const char* dir;
        const char* path;
    };
    for (const Case c : {Case{"/opt/orvat", "/opt/orvat/orvat-poker"},
                         {"/opt/orvat/", "/opt/orvat/orvat-poker"},
                         {"/", "/orvat-poker"}}) {
        Program program = kProgram;
        program.appDir = c.dir;
        EXPECT_EQ(executablePath(program), c.path) << c.dir;
        EXPECT_EQ(keys(programEntry(program))["Path"], c.dir) << "the directory as it is";
    }
}

// The cases trace how XDG_DESKTOP_DIR is read. No file gives home/Desktop, and so does a bare
// Desktop. A later line beats an earlier one, and a CR before the line end is dropped. $HOME is
// replaced only as a whole name, so $HOMEWORK falls back. Backslash escapes keep a quote and a
// dollar literally. An unquoted value after leading spaces is accepted. An unclosed quote, a
// commented line or a longer variable name leave the fallback.
TEST(ShortcutNames, TheDesktopIsTheFolderTheUserDirsFileNames) {
    const struct {
        const char* userDirs;
        const char* desktop;
    } cases[] = {
        {"", "/home/p/Desktop"},
        {"# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
         "XDG_MUSIC_DIR=\"$HOME/Musik\"\n",
         "/home/p/Schreibtisch"},
        {"XDG_DESKTOP_DIR=\"/data/desk top\"\r\n", "/data/desk top"},
        {"XDG_DESKTOP_DIR=\"$HOME/One\"\nXDG_DESKTOP_DIR=\"$HOME/Two\"\n", "/home/p/Two"},
        {"XDG_DESKTOP_DIR=\"$HOME/\"", "/home/p/"},
        {"XDG_DESKTOP_DIR=\"$HOME/a \\\"b\\\" \\$c\"\n", "/home/p/a \"b\" $c"},
        {"  XDG_DESKTOP_DIR=$HOME/Bare\n", "/home/p/Bare"},
        {"XDG_DESKTOP_DIR=\"Desktop\"\n", "/home/p/Desktop"},
        {"XDG_DESKTOP_DIR=\"$HOMEWORK/x\"\n", "/home/p/Desktop"},
        {"XDG_DESKTOP_DIR=\"$HOME/unclosed\n", "/home/p/Desktop"},
        {"#XDG_DESKTOP_DIR=\"$HOME/Commented\"\nMY_XDG_DESKTOP_DIR=\"/x\"\n", "/home/p/Desktop"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(desktopFolder(c.userDirs, "/home/p"), c.desktop) << c.userDirs;
    }
}

// An XDG folder that is empty or relative is ignored and the home-based default used instead. For
// example, rel/data gives /home/p/.local/share/applications.
TEST(ShortcutNames, FoldersFollowXdgConfigAndDataHome) {
    EXPECT_EQ(userDirsFile("/x/config", "/home/p"), "/x/config/user-dirs.dirs");
    EXPECT_EQ(userDirsFile("", "/home/p"), "/home/p/.config/user-dirs.dirs");
    EXPECT_EQ(userDirsFile("rel", "/home/p"), "/home/p/.config/user-dirs.dirs");
    EXPECT_EQ(programsFolder("/x/data", "/home/p"), "/x/data/applications");
    EXPECT_EQ(programsFolder("", "/home/p"), "/home/p/.local/share/applications");
    EXPECT_EQ(programsFolder("rel/data", "/home/p"), "/home/p/.local/share/applications");
}

TEST(DesktopEntry, ExecQuotesReservedCharacters) {
    // The argument as the launcher must see it, and as the Exec key must hold it once string
    // escapes are applied as well.
    struct Case {
        std::string path, argument, value;
    };
    for (const Case& c : std::vector<Case>{
             {"/opt/orvat/orvat-poker", "/opt/orvat/orvat-poker", "/opt/orvat/orvat-poker"},
             {"/my games/orvat", R"("/my games/orvat")", R"("/my games/orvat")"},
             {R"(/a"b)", R"("/a\"b")", R"("/a\\"b")"},
             {R"(/a\b)", R"("/a\\b")", R"("/a\\\\b")"},
             {"/a$b", R"("/a\$b")", R"("/a\\$b")"},
             {"/a`b", R"("/a\`b")", R"("/a\\`b")"},
             {"/it's", R"("/it's")", R"("/it's")"},
             {"/100%", "/100%%", "/100%%"},
         }) {
        EXPECT_EQ(execArgument(c.path), c.argument) << c.path;
        EXPECT_EQ(escapeValue(execArgument(c.path)), c.value) << c.path;
    }
}

TEST(DesktopEntry, TheProgramsEntryAndTheWebEntry) {
    auto program = keys(programEntry(kProgram));
    EXPECT_EQ(program["Type"], "Application");
    EXPECT_EQ(program["Name"], ".orvat Poker") << "the player sees the dot";
    EXPECT_EQ(program["Comment"], "Five-card draw video poker: hold, draw and double up");
    EXPECT_EQ(program["Exec"], "/opt/orvat/orvat-poker");
    EXPECT_EQ(program["Icon"], "/opt/orvat/orvat-poker.svg");
    EXPECT_EQ(program["Path"], "/opt/orvat");
    Program installed = kProgram;
    installed.themeIcon = "org.example.orvat.poker";
    EXPECT_EQ(keys(programEntry(installed))["Icon"], "org.example.orvat.poker")
        << "an installed program's icon by its theme name";

    // An application entry, which every menu lists, that opens the address.
    auto web = keys(webEntry(kProgram));
    EXPECT_EQ(web["Type"], "Application");
    EXPECT_EQ(web["Exec"], "xdg-open https://orvat.example.org/");
    EXPECT_EQ(web["Name"], "Web Site");
    Program odd = kProgram;
    // The address is quoted because of its space, and its % is doubled, by the same rules as a
    // path.
    odd.webAddress = "https://orvat.example.org/a b?x=100%";
    EXPECT_EQ(keys(webEntry(odd))["Exec"], R"(xdg-open "https://orvat.example.org/a b?x=100%%")");
}

class ShortcutFiles : public ::testing::Test {
public:  // the failure cases reach in from outside the test body
    // mkdtemp replaces the XXXXXX in place and creates the folder, which is why the pattern is a
    // writable std::string. The desktop and applications folders inside it are not created, so
    // each test starts with neither.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "orvat-shortcuts-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        folders = {root / "Desktop", root / ".local/share/applications"};
    }
    void TearDown() override { fs::remove_all(root); }

    // Runs refreshMenu on a copy of the given states, both enabled by default, and returns it, so
    // a test can feed an earlier result back in.
    MenuItems refreshed(MenuItems items = {true, true}) const {
        refreshMenu(folders, kProgram.productName, items);
        return items;
    }
    fs::path desktopFile() const { return desktopShortcut(folders, kProgram.productName); }
    fs::path menuFolder() const { return startMenuFolder(folders, kProgram.productName); }
    fs::path menuFile() const { return startMenuShortcut(folders, kProgram.productName); }
    fs::path webFile() const { return webShortcut(folders, kProgram.productName); }

    fs::path root;
    Folders folders;
};

TEST_F(ShortcutFiles, WithNoShortcutsBothCommandsStayEnabled) {
    EXPECT_EQ(refreshed(), (MenuItems{true, true}));
    EXPECT_FALSE(fs::exists(folders.desktop)) << "a refresh writes nothing";
}

// make returns no error on success. The shortcut holds exactly programEntry's text and has the
// owner's execute bit set.
TEST_F(ShortcutFiles, TheDesktopShortcutDisablesOnlyItsCommand) {
    EXPECT_EQ(make(kDesktop, folders, kProgram), std::nullopt);
    ASSERT_TRUE(fs::is_regular_file(desktopFile()));
    EXPECT_EQ(readFile(desktopFile()), programEntry(kProgram));
    EXPECT_NE(fs::status(desktopFile()).permissions() & fs::perms::owner_exec, fs::perms::none);
    EXPECT_EQ(refreshed(), (MenuItems{false, true}));
    EXPECT_FALSE(fs::exists(menuFolder()));
}

TEST_F(ShortcutFiles, TheStartMenuShortcutMakesItsFolderAndTheWebShortcut) {
    EXPECT_EQ(make(kStartMenu, folders, kProgram), std::nullopt)
        << "the missing applications folder is made too";
    EXPECT_EQ(readFile(menuFile()), programEntry(kProgram));
    EXPECT_EQ(readFile(webFile()), webEntry(kProgram));
    EXPECT_EQ(refreshed(), (MenuItems{true, false}));
    EXPECT_FALSE(fs::exists(desktopFile()));
}

// Files in the menu folder other than the program's launcher do not disable the menu command. The
// folder's other contents survive a make, while both launchers are rewritten.
TEST_F(ShortcutFiles, AnExistingFolderIsReusedAndTheWebShortcutWrittenAnew) {
    fs::create_directories(menuFolder());
    writeFile(menuFolder() / "keep.txt", "mine");
    writeFile(webFile(), "old");
    EXPECT_EQ(refreshed(), (MenuItems{true, true}))
        << "the folder and the web shortcut do not count, only the program's shortcut";
    ASSERT_EQ(make(kStartMenu, folders, kProgram), std::nullopt);
    EXPECT_EQ(readFile(webFile()), webEntry(kProgram));
    EXPECT_EQ(readFile(menuFolder() / "keep.txt"), "mine");
    writeFile(webFile(), "changed");
    writeFile(menuFile(), "changed");
    ASSERT_EQ(make(kStartMenu, folders, kProgram), std::nullopt);
    EXPECT_EQ(readFile(webFile()), webEntry(kProgram));
    EXPECT_EQ(readFile(menuFile()), programEntry(kProgram)) << "an old shortcut is rewritten";
}

// After both commands are greyed out, deleting both shortcuts and refreshing with the earlier
// states keeps them greyed out.
TEST_F(ShortcutFiles, ARefreshNeverEnablesACommandAgain) {
    ASSERT_EQ(make(kDesktop, folders, kProgram), std::nullopt);
    ASSERT_EQ(make(kStartMenu, folders, kProgram), std::nullopt);
    MenuItems items = refreshed();
    EXPECT_EQ(items, (MenuItems{false, false}));
    fs::remove(desktopFile());
    fs::remove(menuFile());
    EXPECT_EQ(refreshed(items), (MenuItems{false, false}));
}

TEST_F(ShortcutFiles, OtherIndicesWriteNothing) {
    // Indices other than the two shortcut kinds are ignored without error and create nothing under
    // root.
    for (int index : {-1, 2, 32767}) {
        EXPECT_EQ(make(index, folders, kProgram), std::nullopt) << index;
    }
    EXPECT_TRUE(fs::is_empty(root));
}

TEST_F(ShortcutFiles, FailuresAreReportedWithThePath) {
    // Each blocks a write in a way that fails for root too: a regular file where a folder
    // belongs, or a folder where the file belongs.
    struct Case {
        const char* what;
        int index;
        // block puts an obstacle in place before make runs, and named gives the path the error
        // text must mention.
        std::function<void(ShortcutFiles&)> block;
        std::function<fs::path(ShortcutFiles&)> named;
    };
    const Case cases[] = {
        {"the desktop is a file", kDesktop,
         [](ShortcutFiles& t) { writeFile(t.folders.desktop, "x"); },
         [](ShortcutFiles& t) { return t.folders.desktop; }},
        {"a folder in the shortcut's place", kDesktop,
         [](ShortcutFiles& t) { fs::create_directories(t.desktopFile()); },
         [](ShortcutFiles& t) { return t.desktopFile(); }},
        {"a file in the menu folder's place", kStartMenu,
         [](ShortcutFiles& t) {
             // The applications folder exists, so the obstacle is the file at the menu folder's
             // path, and the error must name the launcher inside it.
             fs::create_directories(t.folders.programs);
             writeFile(t.menuFolder(), "x");
         },
         [](ShortcutFiles& t) { return t.menuFile(); }},
        {"the applications folder's parent is a file", kStartMenu,
         [](ShortcutFiles& t) {
             // Only the grandparent of the applications folder is made, and the parent is a file,
             // so the applications folder itself cannot be created and the error names it.
             fs::create_directories(t.folders.programs.parent_path().parent_path());
             writeFile(t.folders.programs.parent_path(), "x");
         },
         [](ShortcutFiles& t) { return t.folders.programs; }},
        {"a folder in the web shortcut's place", kStartMenu,
         [](ShortcutFiles& t) { fs::create_directories(t.webFile()); },
         [](ShortcutFiles& t) { return t.webFile(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty root, so no obstacle from the previous case remains.
        fs::remove_all(root);
        fs::create_directories(root);
        c.block(*this);
        const auto error = make(c.index, folders, kProgram);
        ASSERT_TRUE(error.has_value());
        EXPECT_NE(error->find(c.named(*this).string()), std::string::npos) << *error;
    }
}

TEST_F(ShortcutFiles, TheFilesPassDesktopFileValidate) {
    Program awkward = kProgram;
    // The folder name packs a single quote, double quotes, a dollar, a backslash, backticks,
    // spaces and a percent sign into one path: the characters the Exec quoting cases cover.
    awkward.appDir = root.string() + R"(/it's "my" $HOME\ `games` 100%)";
    for (const Program& program : {kProgram, awkward}) {
        SCOPED_TRACE(program.appDir);
        ASSERT_EQ(make(kDesktop, folders, program), std::nullopt);
        ASSERT_EQ(make(kStartMenu, folders, program), std::nullopt);
        for (const fs::path& file : {desktopFile(), menuFile(), webFile()}) {
            EXPECT_EQ(validate(file), "") << file;
        }
    }
}
