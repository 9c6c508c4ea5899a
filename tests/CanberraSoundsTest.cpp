// SPDX-License-Identifier: GPL-3.0-or-later
// The program's sounds through the real libcanberra, on a machine with no sound server to reach.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "TempFolder.h"
#include "TestDoubles.h"
#include "app/CanberraSounds.h"
#include "cards/PlayRecord.h"
#include "cards/SoundSwitch.h"
#include "table/HandPlay.h"

namespace {
// While it lives, whatever the process writes to its standard output and error goes to a file.
class CapturedOutput {
public:
    explicit CapturedOutput(const std::string& path) {
        std::fflush(nullptr);
        const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        for (int fd : {1, 2}) {
            saved_[fd - 1] = ::dup(fd);
            ::dup2(file, fd);
        }
        ::close(file);
    }
    ~CapturedOutput() {
        std::fflush(nullptr);
        for (int fd : {1, 2}) {
            ::dup2(saved_[fd - 1], fd);
            ::close(saved_[fd - 1]);
        }
    }
    CapturedOutput(const CapturedOutput&) = delete;
    CapturedOutput& operator=(const CapturedOutput&) = delete;

private:
    int saved_[2] = {-1, -1};
};

TEST(CanberraSoundsTest, WithoutASoundServerTheGamePlaysOnAndSaysNothing) {
    // No server where the client looks for one, none to be started for it, and no display
    // that could name one.
    TempFolder runtime;
    writeBytes(runtime.file("client.conf"), "autospawn = no\n");
    ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    ::setenv("PULSE_SERVER", ("unix:" + runtime.file("no-server")).c_str(), 1);
    ::setenv("PULSE_CLIENTCONFIG", runtime.file("client.conf").c_str(), 1);
    ::unsetenv("DISPLAY");

    constexpr int kHands = 40;
    int handsPlayed = 0;
    std::string balance;
    {
        // The checks wait until the output is back: a failure would go to the file too.
        CapturedOutput output(runtime.file("printed"));
        // The player goes last: its thread plays what was asked for, then stops and is
        // joined, before the output is given back.
        CanberraSounds player(ORVAT_BUILT_SOUNDS);
        SoundSwitch sounds(player);
        sounds.setOn(true);
        MixingRandom random{3};
        FrozenClock clock;
        Deck deck;
        PlayRecord record;
        HandPlay play(deck, random, clock, sounds);
        play.setRecord(&record);
        play.sMix();
        for (int hand = 0; hand < kHands; ++hand) {
            play.dealClicked();
            play.holdClicked(0);
            play.holdClicked(1);
            play.holdClicked(1);  // held and let go
            play.dealClicked();
            play.pauseEnded();
        }
        handsPlayed = record.handsPlayed();
        balance = play.balance();
    }
    EXPECT_EQ(handsPlayed, kHands);
    EXPECT_NE(balance, "") << "the table paid as usual";
    EXPECT_EQ(readBytes(runtime.file("printed")), "") << "the game says nothing of the sound";
}
}  // namespace
