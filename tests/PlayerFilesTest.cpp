// SPDX-License-Identifier: GPL-3.0-or-later
// The player's own files: the folders they are kept in, byte for byte as the environment names
// them; the settings, of which only the values the game writes count; and writes that fail,
// which are told once while play goes on.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "TempFolder.h"
#include "WrittenCards.h"
#include "cards/PlayerFolders.h"
#include "saves/PlayerSettings.h"
#include "saves/RecordFile.h"
#include "saves/RecordKeeper.h"

namespace {
// Sets environment variables for the length of a test, and puts back what was there.
class Environment {
public:
    ~Environment() {
        for (auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }
    void set(const std::string& name, const char* value) {
        if (!saved_.contains(name)) {
            const char* old = std::getenv(name.c_str());
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) {
            ::setenv(name.c_str(), value, 1);
        } else {
            ::unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

const Hand kHand = hand("Jh Jd 2h 3d 4c");
}  // namespace

TEST(PlayerFolders, FollowTheEnvironmentByteForByte) {
    TempFolder top;
    // A home folder of a Latin-1 name: "Jörg" with the o-umlaut as the single byte 0xF6.
    const std::string home = top.file("J\xf6rg");
    struct Case {
        const char* name;
        const char* dataHome;
        const char* configHome;
        std::string data, config;
    };
    const Case cases[] = {
        {"no XDG folders", nullptr, nullptr, home + "/.local/share/orvat-poker",
         home + "/.config/orvat-poker"},
        {"relative XDG folders count as unset", "data", "", home + "/.local/share/orvat-poker",
         home + "/.config/orvat-poker"},
        {"absolute XDG folders", "/x/d\xe9j\xe0", "/y", "/x/d\xe9j\xe0/orvat-poker",
         "/y/orvat-poker"},
    };
    Environment environment;
    environment.set("HOME", home.c_str());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        environment.set("XDG_DATA_HOME", c.dataHome);
        environment.set("XDG_CONFIG_HOME", c.configHome);
        EXPECT_EQ(playerFolders::home(), home);
        EXPECT_EQ(playerFolders::data(), c.data);
        EXPECT_EQ(playerFolders::config(), c.config);
    }
    environment.set("HOME", nullptr);
    EXPECT_FALSE(playerFolders::home().empty()) << "the account's home folder";
}

// The record and the settings land in the home folder of a name that is not UTF-8.
TEST(PlayerFolders, FilesGoIntoAHomeFolderWhoseNameIsNotUtf8) {
    TempFolder top;
    const std::string home = top.file("J\xf6rg");
    std::filesystem::create_directory(home);
    Environment environment;
    environment.set("HOME", home.c_str());
    environment.set("XDG_DATA_HOME", nullptr);
    environment.set("XDG_CONFIG_HOME", nullptr);
    {
        RecordKeeper records(playerFolders::data() + "/record.txt");
        records.handDealt(1, 2000);
        records.handDrawn(kHand, 0, kHand, 1, 1, 2000);
        EXPECT_EQ(records.writeProblem(), "");
        PlayerSettings settings(playerFolders::config() + "/" + PlayerSettings::kFileName);
        EXPECT_EQ(settings.setSound(true), "");
    }
    EXPECT_EQ(readRecordFile(home + "/.local/share/orvat-poker/record.txt").status,
              RecordRead::Status::Read);
    EXPECT_TRUE(PlayerSettings(home + "/.config/orvat-poker/orvat-poker.conf").sound());
    // Nothing anywhere else under the folder the home folder is in.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(top.path()), {}), 1);
}

TEST(PlayerSettings, OnlyTheValuesTheGameWritesTurnAnItemOn) {
    TempFolder folder;
    const std::string path = folder.file("orvat-poker.conf");
    struct Case {
        const char* value;
        bool on;
    };
    for (const Case c : {Case{"true", true},
                         {"false", false},
                         {"banana", false},
                         {"2", false},
                         {"-1", false},
                         {"1", false},
                         {"TRUE", false},
                         {"", false}}) {
        SCOPED_TRACE(c.value);
        writeBytes(path, std::string("[General]\nsound=") + c.value +
                             "\nwarnBeforeCostlyDraw=" + c.value + "\n");
        const PlayerSettings settings(path);
        EXPECT_EQ(settings.sound(), c.on);
        EXPECT_EQ(settings.warnBeforeCostlyDraw(), c.on);
    }
    // What the game writes reads back, and keeps the rest of the file.
    writeBytes(path, "[General]\nsound=true\n[Other]\nkept=1\n");
    PlayerSettings settings(path);
    EXPECT_EQ(settings.setWarnBeforeCostlyDraw(true), "");
    EXPECT_EQ(settings.setSound(false), "");
    EXPECT_EQ(readBytes(path),
              "[General]\nsound=false\nwarnBeforeCostlyDraw=true\n[Other]\nkept=1\n");
}

// The language chosen in the ? menu: a code the game has, or "en"; anything else (a language
// without a translation, a locale name, a typo) is the desktop's language, and reads back as
// none.
TEST(PlayerSettings, OnlyALanguageTheGameHasIsAChoice) {
    TempFolder folder;
    const std::string path = folder.file("orvat-poker.conf");
    struct Case {
        const char* value;
        const char* language;
    };
    for (const Case c : {Case{"de", "de"},
                         {"ru", "ru"},
                         {"en", "en"},
                         {"it", ""},
                         {"de_DE", ""},
                         {"DE", ""},
                         {"", ""}}) {
        SCOPED_TRACE(c.value);
        writeBytes(path, std::string("[General]\nlanguage=") + c.value + "\n");
        EXPECT_EQ(PlayerSettings(path).language(), c.language);
    }
    PlayerSettings settings(path);
    EXPECT_EQ(settings.setLanguage("fr"), "");
    EXPECT_EQ(PlayerSettings(path).language(), "fr");
    EXPECT_EQ(settings.setLanguage("xx"), "");
    EXPECT_EQ(settings.language(), "");
    EXPECT_EQ(readBytes(path), "[General]\nlanguage=\n");
}

// A named pipe where the settings file should be: the start neither waits on it nor reads it,
// the items are off, and nothing writes over it.
TEST(PlayerSettings, ASettingsFileThatIsNoRegularFileIsLeftAlone) {
    TempFolder folder;
    const std::string path = folder.file("orvat-poker.conf");
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    PlayerSettings settings(path);
    EXPECT_FALSE(settings.sound());
    EXPECT_FALSE(settings.warnBeforeCostlyDraw());
    EXPECT_EQ(settings.setSound(true), "it is not a regular file");
    EXPECT_TRUE(settings.sound()) << "the choice holds for this run";
    EXPECT_TRUE(std::filesystem::is_fifo(path));
}

// Writes that cannot be made, whoever runs the test (root writes through permissions, but not
// past a file size limit or into a file in a folder's place): each says why.
TEST(WritesThatFail, SayWhy) {
    TempFolder folder;
    const std::string blocked = folder.file("data");
    writeBytes(blocked, "a file where the settings folder should be");
    PlayerSettings settings(blocked + "/orvat-poker.conf");
    EXPECT_EQ(settings.setSound(true), "Not a directory");
    EXPECT_TRUE(settings.sound()) << "the choice holds for this run";
}

// The disk takes no more for a while (a file size limit stands in for a full disk): the
// record's first failed write is told once, play goes on, and the hands are written once the
// file can be written again. In a child process, which the limit stays in.
TEST(WritesThatFail, TheRecordsFirstIsToldOnceAndItsHandsAreWrittenLater) {
    TempFolder folder;
    const std::string path = folder.file("record.txt");
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit small{64, limit.rlim_max};
        if (::setrlimit(RLIMIT_FSIZE, &small) != 0) ::_exit(77);
        RecordKeeper records(path);
        int failures = 0;
        for (int hand = 0; hand < 3; ++hand) {
            records.handDealt(1, 2000);
            records.handDrawn(kHand, 0, kHand, 1, 1, 2000);
            failures += records.writeProblem() == "File too large";
        }
        const std::string notice = records.takeNotice();
        const bool toldOnce = notice.find(path) != std::string::npos &&
                              notice.find("File too large") != std::string::npos &&
                              records.takeNotice().empty();
        const bool shown = records.allRuns().handsPlayed() == 3;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        records.handDealt(1, 2000);
        records.handDrawn(kHand, 0, kHand, 1, 1, 2000);
        const bool written = records.writeProblem().empty();
        if (failures != 3) ::_exit(2);
        if (!toldOnce) ::_exit(3);
        if (!shown) ::_exit(4);
        ::_exit(written ? 0 : 5);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no file size limit here";
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "2: a write went through, 3: not told once, 4: hands not shown, 5: not written later";
    const RecordRead read = readRecordFile(path);
    ASSERT_EQ(read.status, RecordRead::Status::Read) << read.problem;
    EXPECT_EQ(read.record->handsPlayed(), 4) << "the hands that could not be written too";
}
