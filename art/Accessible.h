// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears of the game's own controls.
#pragma once

// The painted bevelled buttons (Hold and Deal) become buttons the reader can press (a Hold
// button toggles, checked while its card is held), and the card pictures graphics. Call once,
// after the application object exists.
void installAccessibleRoles();
