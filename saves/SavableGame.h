// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "saves/StoredGame.h"

// The game in play as the save window sees it: the game to keep, a kept game to take back,
// and whether anything was played since the last save or load.
class SavableGame {
public:
    virtual ~SavableGame() = default;

    // The game as it stands.
    virtual StoredGame storedGame() const = 0;
    // Takes a kept game back; false, changing nothing, for a game with a problem().
    virtual bool restore(const StoredGame& game) = 0;
    // The save window's action button was pressed: whatever it then did or did not do,
    // closing the program asks no more to save what was played before.
    virtual void markUnchanged() = 0;
};
