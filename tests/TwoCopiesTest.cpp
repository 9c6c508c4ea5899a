// SPDX-License-Identifier: GPL-3.0-or-later
// Two copies of the game on one account, as two real processes writing the same files at the
// same time: every save and every hand of both must land whole.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "TempFolder.h"
#include "WrittenCards.h"
#include "saves/RecordFile.h"
#include "saves/RecordKeeper.h"
#include "saves/SaveFile.h"

namespace {
constexpr int kRunning = -2;

// Starts body in a child process; its exit status is what body gives.
pid_t startCopy(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(body());
    return child;
}

int exitStatus(pid_t child) {
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// The copy's exit status once it has ended: false while it runs.
bool ended(pid_t child, int& status) {
    if (status != kRunning) return true;
    int raw = 0;
    if (::waitpid(child, &raw, WNOHANG) != child) return false;
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return true;
}

StoredGame gameNumbered(int n) {
    StoredGame game;
    game.balance = std::to_string(1000 + n);
    auto& deck = game.deck.emplace(kCardCount);
    for (int p = 0; p < kCardCount; ++p) deck[p] = (p + n) % kCardCount + 1;
    return game;
}
}  // namespace

TEST(TwoCopies, BothSaveIntoOneSlotAndEverySaveLandsWhole) {
    constexpr int kSaves = 150;
    TempFolder folder;
    const std::string slot = folder.file("Save1.psv");
    ASSERT_EQ(writeSlot(slot, gameNumbered(0)), "");
    // Each copy saves its own games over and over; a save that fails ends it with 1.
    auto saver = [&](int copy) {
        return [&, copy] {
            for (int k = 0; k < kSaves; ++k) {
                if (!writeSlot(slot, gameNumbered(copy * 1000 + k)).empty()) return 1;
            }
            return 0;
        };
    };
    const pid_t first = startCopy(saver(1));
    const pid_t second = startCopy(saver(2));
    // Meanwhile the slot always holds a whole game of one of them.
    int reads = 0, unsound = 0;
    int firstStatus = kRunning, secondStatus = kRunning;
    while (!ended(first, firstStatus) | !ended(second, secondStatus)) {
        ++reads;
        if (!readSlot(slot).sound()) ++unsound;
    }
    EXPECT_EQ(firstStatus, 0) << "every save of the first copy went through";
    EXPECT_EQ(secondStatus, 0) << "every save of the second copy went through";
    EXPECT_EQ(unsound, 0) << "of " << reads << " reads";
    const SlotRead last = readSlot(slot);
    ASSERT_TRUE(last.sound()) << last.problem;
    const int n = std::stoi(last.game.balance) - 1000;
    EXPECT_EQ(n % 1000, kSaves - 1) << "the last save of one copy";
    EXPECT_EQ(readBytes(slot), saveFileText(gameNumbered(n)));
}

TEST(TwoCopies, BothPlayIntoTheRecordAndNoHandIsLost) {
    constexpr int kHands = 60;
    TempFolder folder;
    const std::string path = folder.file("data/record.txt");
    // A copy plays its hands at its own bet; the record is written after each.
    auto player = [&](int bet) {
        return [&, bet] {
            RecordKeeper records(path);
            const Hand noWin = hand("3h 3d 4c 5s 9h");
            for (int h = 0; h < kHands; ++h) {
                records.handDealt(bet, 2000);
                records.handDrawn(noWin, 0, noWin, 0, 0, 2000 - bet);
                if (!records.writeProblem().empty()) return 1;
            }
            return 0;
        };
    };
    const pid_t first = startCopy(player(1));
    const pid_t second = startCopy(player(2));
    EXPECT_EQ(exitStatus(first), 0);
    EXPECT_EQ(exitStatus(second), 0);
    const RecordRead read = readRecordFile(path);
    ASSERT_EQ(read.status, RecordRead::Status::Read) << read.problem;
    EXPECT_EQ(read.record->handsPlayed(), 2 * kHands);
    EXPECT_EQ(read.record->coinsBet(), kHands * (1 + 2));
}
