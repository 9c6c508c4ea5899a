// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Clock;
class Deck;
class RandomSource;
class SoundSwitch;
class Standart;

// What the windows of the table share for the whole run: the random source, the clock, the
// deck, the picture store and the sounds behind the player's Sound item. main() owns them;
// tests bring their own.
struct GameServices {
    RandomSource& random;
    const Clock& clock;
    Deck& deck;
    Standart& pictures;
    SoundSwitch& sounds;
};
