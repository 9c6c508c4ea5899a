// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>

#include "cards/Sounds.h"

// The game's sounds through libcanberra, to the desktop's sound server (PulseAudio, or PipeWire
// in its place). The window's thread never waits on it: the first request starts a thread of
// the player's own, which connects and starts each sound in turn. Without a server, without a
// device or without the files the game stays silent, and says nothing about it.
class CanberraSounds final : public Sounds {
public:
    // The folder of the sound files; empty for none.
    explicit CanberraSounds(std::string folder);

    void play(Sound sound) override;

private:
    void run(std::stop_token stop);

    const std::string folder_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Sound> waiting_;
    // Made at the first sound. Last, so that it stops and is joined before the rest goes.
    std::jthread worker_;
};
