// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "cards/CardCode.h"

// The one source of uniform reals in [0, 1) that the shuffle, the choice of the back design
// and the double-up game draw from.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Folds a clock reading (seconds since midnight) into the running state.
    virtual void reseed(float secondsSinceMidnight) = 0;
    // The next value r, 0 <= r < 1.
    virtual double next() = 0;
};

// The generator the game uses. A re-seed mixes the reading into the state it already has, so
// re-seeding twice with the same reading never repeats a draw: the shuffle re-seeds before every
// draw, many times within one tick of the clock.
class MixingRandom final : public RandomSource {
public:
    explicit MixingRandom(std::uint64_t seed = 0x6f72766174ULL) : state_(seed) {}
    void reseed(float secondsSinceMidnight) override;
    double next() override;

private:
    std::uint64_t state_;
};

// The integer part of r * count, for r from the source: 0 .. count - 1.
int drawBelow(RandomSource& random, int count);
// A card drawn with equal chance: the integer part of r * 52, plus 1.
CardCode drawCard(RandomSource& random);
