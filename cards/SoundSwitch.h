// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cards/Sounds.h"

// The player's Sound item in front of the sounds: while it is off, no request reaches them.
class SoundSwitch final : public Sounds {
public:
    explicit SoundSwitch(Sounds& output) : output_(output) {}

    bool on() const { return on_; }
    void setOn(bool on) { on_ = on; }
    void play(Sound sound) override {
        if (on_) output_.play(sound);
    }

private:
    Sounds& output_;
    bool on_ = false;
};
