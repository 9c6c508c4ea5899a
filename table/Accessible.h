// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears of the game's own controls.
#pragma once

#include <QString>

// A card as the reader names it: its English name face up ("Queen of hearts"), "Face down
// card" for a code that is no card, and ", held" after either when the card is held.
QString cardAccessibleName(int code, bool held = false);

// The painted Hold and Deal buttons become buttons the reader can press (the Hold buttons
// toggle, checked while their card is held), and the card pictures graphics. Call once, after
// the application object exists.
void installAccessibleRoles();
