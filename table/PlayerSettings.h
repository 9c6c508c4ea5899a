// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The choices of the ? menu that outlast a run, in the player's own settings
// (~/.config/orvat-poker/orvat-poker.conf). Both are off until the player turns them on.
class PlayerSettings {
public:
    static bool warnBeforeCostlyDraw();
    static void setWarnBeforeCostlyDraw(bool on);
    static bool sound();
    static void setSound(bool on);
};
