// SPDX-License-Identifier: GPL-3.0-or-later
// Saves under real trouble: a process killed in the middle of a save, a folder the player
// cannot write, a file size limit and a full filesystem. Each runs in a child process, so the
// trouble stays there.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "TempFolder.h"
#include "saves/RecordFile.h"
#include "saves/SaveFile.h"
#include "saves/SaveFolder.h"

namespace {
// Game number n: its balance names it, its deck is turned by n, so every game's bytes differ.
StoredGame numberedGame(int n) {
    StoredGame game;
    game.balance = std::to_string(1000 + n);
    game.bet = std::to_string(1 + n % 100);
    game.currentCard = 1 + n % 53;
    auto& deck = game.deck.emplace(kCardCount);
    for (int p = 0; p < kCardCount; ++p) deck[p] = (p + n) % kCardCount + 1;
    return game;
}

std::size_t entriesIn(const std::string& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

// Whether a temporary file of a write is left in the folder.
bool temporaryLeftIn(const std::string& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".new") != std::string::npos) return true;
    }
    return false;
}

// Runs body in a child process and gives back the text it wrote, or none when the child did
// not finish normally; a child that exits with 77 could not set up its trouble here.
struct ChildResult {
    bool finished = false;
    bool unavailable = false;
    std::string text;
};
ChildResult inChild(const std::function<std::string()>& body) {
    int channel[2];
    if (::pipe(channel) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        const std::string text = body();
        ssize_t ignored = ::write(channel[1], text.data(), text.size());
        (void)ignored;
        ::_exit(0);
    }
    ::close(channel[1]);
    ChildResult result;
    char buffer[512];
    ssize_t n;
    while ((n = ::read(channel[0], buffer, sizeof buffer)) > 0) result.text.append(buffer, n);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    result.unavailable = WIFEXITED(status) && WEXITSTATUS(status) == 77;
    result.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}

// Root writes anywhere: the child takes the rights of an ordinary user first.
void becomePlainUser() {
    if (::geteuid() != 0) return;
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(77);
}

// Starts a child that writes over and over (write(k) for k = 0, 1, ...; false stops it) and
// kills it: before its first write is through, or after one to three whole writes, at a random
// moment up to a millisecond later, which may fall inside the next. Waiting for whole writes
// rather than for a time makes both outcomes come up however fast or loaded this machine is.
void killWhileWriting(const std::function<bool(int)>& write, std::mt19937& random) {
    int done[2];
    ASSERT_EQ(::pipe(done), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(done[0]);
        for (int k = 0;; ++k) {
            if (!write(k)) ::_exit(3);
            const char written = 1;
            if (::write(done[1], &written, 1) != 1) ::_exit(4);
        }
    }
    ::close(done[1]);
    const int wholeWrites = std::uniform_int_distribution<int>(0, 3)(random);
    char written;
    for (int i = 0; i < wholeWrites && ::read(done[0], &written, 1) == 1; ++i) {
    }
    ::usleep(std::uniform_int_distribution<useconds_t>(0, 1000)(random));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(done[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writing child stopped by itself, status " << status;
}
}  // namespace

TEST(SaveCrash, AKilledSaveLeavesTheOldGameOrTheNewOneWhole) {
    constexpr int kKills = 400;
    TempFolder folder;
    const std::string slot = folder.file("Save1.psv");
    ASSERT_EQ(writeSlot(slot, numberedGame(0)), "");
    std::mt19937 random(2026);
    int keptOld = 0, tookNew = 0;
    for (int round = 1; round <= kKills; ++round) {
        const std::string before = readBytes(slot);
        // Saves new games over the slot until it is killed.
        killWhileWriting(
            [&](int k) { return writeSlot(slot, numberedGame(round * 1000 + k % 1000)).empty(); },
            random);
        if (HasFatalFailure()) return;

        const std::string after = readBytes(slot);
        const SlotRead read = readSlot(slot);
        ASSERT_TRUE(read.sound()) << "round " << round << ": " << read.problem;
        if (after == before) {
            ++keptOld;
            continue;
        }
        const int n = std::stoi(read.game.balance) - 1000;
        ASSERT_EQ(n / 1000, round) << "a game of another round";
        ASSERT_EQ(after, saveFileText(numberedGame(n))) << "round " << round << " game " << n;
        ++tookNew;
    }
    std::cout << "killed " << kKills << " saves: " << keptOld << " kept the old game, " << tookNew
              << " held a new one" << std::endl;
    RecordProperty("kills", kKills);
    // Both outcomes came up, or the rounds never tested what they claim.
    EXPECT_GT(keptOld, 0) << "no kill came before a save had gone through";
    EXPECT_GT(tookNew, 0) << "no save went through before its kill";
    // A temporary file may stay from the last kill; the next save clears it.
    EXPECT_LE(entriesIn(folder.path()), 2u);
    ASSERT_EQ(writeSlot(slot, numberedGame(7)), "");
    EXPECT_EQ(entriesIn(folder.path()), 1u);
}

// Record number n: a long record with a last hand dealt at a bet of n, which names it.
PlayRecord numberedRecord(const PlayRecord& base, int n) {
    PlayRecord record = base;
    record.handDealt(n, 1000);
    return record;
}

// The record of all runs is written after every hand, so a kill lands in a write sooner or
// later: the file then holds the old record or a new one, whole.
TEST(SaveCrash, AKilledRecordWriteLeavesTheOldRecordOrTheNewOneWhole) {
    constexpr int kKills = 300;
    TempFolder folder;
    const std::string path = folder.file("record.txt");
    // Long enough that a write takes a while: the chart full, holds waiting.
    PlayRecord base;
    std::mt19937 deals(7);
    double balance = 2000;
    for (int h = 0; h < 1900; ++h) {
        std::array<int, 52> pack{};
        for (int i = 0; i < 52; ++i) pack[i] = i + 1;
        std::shuffle(pack.begin(), pack.end(), deals);
        const Hand dealt{CardCode(pack[0]), CardCode(pack[1]), CardCode(pack[2]), CardCode(pack[3]),
                         CardCode(pack[4])};
        base.handDealt(1, balance);
        balance += h % 5 == 0 ? 3 : -1;
        base.handDrawn(dealt, h % 32, dealt, 0, 0, balance);
    }
    ASSERT_EQ(writeRecordFile(path, numberedRecord(base, 0)), "");
    std::mt19937 random(2026);
    int keptOld = 0, tookNew = 0;
    for (int round = 1; round <= kKills; ++round) {
        const std::string before = readBytes(path);
        killWhileWriting(
            [&](int k) {
                return writeRecordFile(path, numberedRecord(base, round * 1000 + k % 1000)).empty();
            },
            random);
        if (HasFatalFailure()) return;

        const std::string after = readBytes(path);
        const RecordRead read = readRecordFile(path);
        ASSERT_EQ(read.status, RecordRead::Status::Read)
            << "round " << round << ": " << read.problem;
        if (after == before) {
            ++keptOld;
            continue;
        }
        const int n = int(read.record->contents().bet);
        ASSERT_EQ(n / 1000, round) << "a record of another round";
        ASSERT_EQ(after, recordFileText(numberedRecord(base, n))) << "round " << round;
        ++tookNew;
    }
    std::cout << "killed " << kKills << " record writes: " << keptOld << " kept the old record, "
              << tookNew << " held a new one" << std::endl;
    EXPECT_GT(keptOld, 0) << "no kill came before a write had gone through";
    EXPECT_GT(tookNew, 0) << "no write went through before its kill";
    EXPECT_LE(entriesIn(folder.path()), 2u);
}

TEST(SaveFaults, ASaveThatCannotBeWrittenGivesItsReasonAndKeepsTheOldGame) {
    struct Case {
        const char* name;
        // Makes the trouble inside the child, around the folder the slot is in.
        std::function<void(const std::string& folder)> trouble;
        const char* reason;
    };
    const Case cases[] = {
        {"a Save folder the player cannot write",
         [](const std::string& folder) {
             ::chmod(folder.c_str(), 0555);
             becomePlainUser();
         },
         "Permission denied"},
        {"a file size limit below the size of a save",
         [](const std::string&) {
             ::signal(SIGXFSZ, SIG_IGN);
             const rlimit limit{64, 64};
             if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(77);
         },
         "File too large"},
        {"a full filesystem",
         [](const std::string& folder) {
             // A private 16 KiB filesystem over the folder, filled up but for the old save.
             if (::unshare(CLONE_NEWNS) != 0) ::_exit(77);
             if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) ::_exit(77);
             if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=16k") != 0) ::_exit(77);
             writeBytes(folder + "/Save1.psv", saveFileText(numberedGame(0)));
             writeBytes(folder + "/filler", std::string(64 * 1024, 'f'));
         },
         "No space left on device"},
    };
    int unavailable = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        ::chmod(folder.path().c_str(), 0755);
        const std::string slot = folder.file("Save1.psv");
        const std::string old = saveFileText(numberedGame(0));
        writeBytes(slot, old);
        ::chmod(slot.c_str(), 0644);
        const ChildResult result = inChild([&] {
            c.trouble(folder.path());
            const std::string reason = writeSlot(slot, numberedGame(5));
            const bool kept = readBytes(slot) == old;
            const bool noTemporary = !temporaryLeftIn(folder.path());
            return reason + "|" + (kept ? "kept" : "changed") + "|" +
                   (noTemporary ? "clean" : "temporary left");
        });
        if (result.unavailable) {
            std::cout << c.name << ": cannot be set up here" << std::endl;
            ++unavailable;
            continue;
        }
        ASSERT_TRUE(result.finished);
        EXPECT_EQ(result.text, std::string(c.reason) + "|kept|clean");
    }
    if (unavailable > 0) GTEST_SKIP() << unavailable << " of the faults cannot be made here";
}

// The program's folder can be written, its Save folder cannot: the games are there, and the
// player's data folder would hide them.
TEST(SaveFaults, AReadOnlySaveFolderBesideTheProgramIsStillTheOneUsed) {
    TempFolder program;
    ::chmod(program.path().c_str(), 0777);
    const std::string folder = program.file("Save");
    std::filesystem::create_directory(folder);
    writeBytes(folder + "/Save1.psv", saveFileText(numberedGame(3)));
    ::chmod(folder.c_str(), 0555);
    const ChildResult result = inChild([&] {
        becomePlainUser();
        const std::string chosen = saveFolder(program.path(), program.file("data"));
        const bool listed = slotFilled(chosen + "Save1.psv");
        return chosen + "|" + (listed ? "listed" : "not listed") + "|" +
               writeSlot(chosen + "Save2.psv", numberedGame(4));
    });
    ::chmod(folder.c_str(), 0755);
    if (result.unavailable) GTEST_SKIP() << "no plain user to become here";
    ASSERT_TRUE(result.finished);
    EXPECT_EQ(result.text, folder + "/|listed|Permission denied");
}

// A slot replaced by a named pipe after it was listed: refused at once, not read until some
// other program writes to it. A watchdog opens the pipe's other end should the read hang.
TEST(SaveFaults, ASlotThatIsNoRegularFileIsRefusedWithoutWaiting) {
    TempFolder folder;
    const std::string slot = folder.file("Save1.psv");
    ASSERT_EQ(::mkfifo(slot.c_str(), 0600), 0);
    std::atomic<bool> done{false}, hadToWrite{false};
    std::thread watchdog([&] {
        for (int i = 0; i < 500 && !done; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (done) return;
        hadToWrite = true;
        const int writer = ::open(slot.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) ::close(writer);
    });
    const SlotRead read = readSlot(slot);
    done = true;
    watchdog.join();
    EXPECT_FALSE(hadToWrite) << "the read waited for a writer";
    EXPECT_FALSE(read.sound());
    EXPECT_NE(read.problem.find("not a regular file"), std::string::npos) << read.problem;
}
