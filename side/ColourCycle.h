// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The link colour's walk round the colour wheel: red, yellow, green, cyan, blue, magenta and
// back to red, six phases of 51 steps of 5, so 306 steps a turn.
class ColourCycle {
public:
    struct Rgb {
        std::uint8_t r, g, b;
        bool operator==(const Rgb&) const = default;
    };
    static constexpr int kPhases = 6;

    // One step; returns the new colour. The first step of a fresh cycle gives (255, 5, 0).
    Rgb step();

    int ColorPhase() const { return phase_; }
    Rgb colour() const { return {r_, g_, b_}; }

private:
    int phase_ = 0;
    std::uint8_t r_ = 0, g_ = 0, b_ = 0;
};
