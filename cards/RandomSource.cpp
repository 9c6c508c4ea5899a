// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/RandomSource.h"

#include <bit>

namespace {
constexpr std::uint64_t kGolden = 0x9e3779b97f4a7c15ULL;

// The finaliser of splitmix64: a bijection that spreads every input bit over the output.
std::uint64_t mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
}  // namespace

void MixingRandom::reseed(float secondsSinceMidnight) {
    const auto reading =
        static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(secondsSinceMidnight));
    state_ = mix(state_ ^ (reading * kGolden));
}

double MixingRandom::next() {
    state_ += kGolden;
    return static_cast<double>(mix(state_) >> 11) * 0x1.0p-53;
}

int drawBelow(RandomSource& random, int count) {
    const int value = static_cast<int>(random.next() * count);
    // A faulty source returning 1.0 must still give a value in range.
    return value < 0 ? 0 : (value >= count ? count - 1 : value);
}

CardCode drawCard(RandomSource& random) {
    return static_cast<CardCode>(drawBelow(random, kCardCount) + 1);
}
