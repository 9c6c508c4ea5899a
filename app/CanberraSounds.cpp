// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CanberraSounds.h"

#include <canberra.h>

#include "Version.h"

namespace {
// Sounds that wait longer than this many others are old news by the time they would play.
constexpr std::size_t kMostWaiting = 4;

constexpr const char* kDescriptions[kSoundCount] = {
    "Cards dealt",    "Card held",       "Card let go",        "Cards drawn", "Win",
    "Big win",        "Double-up won",   "Double-up lost",     "Coins taken"};
}  // namespace

CanberraSounds::CanberraSounds(std::string folder) : folder_(std::move(folder)) {}

void CanberraSounds::play(Sound sound) {
    if (folder_.empty()) return;
    {
        std::lock_guard lock(mutex_);
        if (waiting_.size() >= kMostWaiting) return;
        waiting_.push_back(sound);
        if (!worker_.joinable()) {
            worker_ = std::jthread([this](std::stop_token stop) { run(stop); });
        }
    }
    wake_.notify_one();
}

void CanberraSounds::run(std::stop_token stop) {
    ca_context* context = nullptr;
    if (ca_context_create(&context) != CA_SUCCESS) return;
    // PulseAudio's protocol only, which PipeWire speaks too: the ALSA driver would write its
    // complaints to the terminal where there is no device.
    ca_context_set_driver(context, "pulse");
    ca_context_change_props(context, CA_PROP_APPLICATION_NAME, version::ProductName,
                            CA_PROP_APPLICATION_ID, version::AppId,
                            CA_PROP_APPLICATION_ICON_NAME, version::AppId, nullptr);
    for (;;) {
        Sound sound;
        {
            std::unique_lock lock(mutex_);
            if (!wake_.wait(lock, stop, [this] { return !waiting_.empty(); })) break;
            sound = waiting_.front();
            waiting_.pop_front();
        }
        const std::string name(soundName(sound));
        const std::string file = folder_ + "/" + name + ".wav";
        const std::string event = "orvat-poker-" + name;
        // Opens the connection the first time, and tries again after a failure: a server
        // may come later. Either way the result changes nothing in the game.
        ca_context_play(context, 0, CA_PROP_EVENT_ID, event.c_str(), CA_PROP_EVENT_DESCRIPTION,
                        kDescriptions[static_cast<int>(sound)], CA_PROP_MEDIA_FILENAME,
                        file.c_str(), nullptr);
    }
    ca_context_destroy(context);
}
