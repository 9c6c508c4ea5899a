// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Asks the X server to report a key held down as repeated presses and one release when it
// comes up, instead of a release and a press for every repeat. The table, the double-up and
// the save windows act on releases, and a repeat's release must not count as the player
// letting go: holding a key gives one action. Elsewhere (Wayland, no display) it does nothing.
void reportHeldKeysOnce();
