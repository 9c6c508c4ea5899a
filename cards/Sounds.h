// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// What the game makes a sound for.
enum class Sound : std::uint8_t {
    Deal,
    Hold,     // a card held
    Release,  // a held card let go
    Draw,
    Win,
    BigWin,  // Four of a kind and above
    GuessWon,
    GuessLost,
    CoinsTaken,  // the double-up window closed with coins
};
inline constexpr int kSoundCount = 9;
// Each sound's file, without ".wav", in the order of the enum.
inline constexpr std::array<std::string_view, kSoundCount> kSoundNames{
    "deal", "hold", "release", "draw", "win", "big-win", "guess-won", "guess-lost", "coins-taken"};
constexpr std::string_view soundName(Sound sound) {
    return kSoundNames[static_cast<int>(sound)];
}

// Where the game's sounds go. A request never waits for the sound to be heard, and a player
// that cannot play stays silent.
class Sounds {
public:
    virtual ~Sounds() = default;
    virtual void play(Sound sound) = 0;
};
