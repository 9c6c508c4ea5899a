// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Clock;
class Deck;
class PlayerSettings;
class RandomSource;
class SoundSwitch;
class Standart;

// What the windows of the table share for the whole run: the random source, the clock, the
// deck, the picture store, the sounds behind the player's Sound item and the player's settings.
// main() owns them; tests bring their own.
struct GameServices {
    RandomSource& random;
    const Clock& clock;
    Deck& deck;
    Standart& pictures;
    SoundSwitch& sounds;
    PlayerSettings& settings;
};
