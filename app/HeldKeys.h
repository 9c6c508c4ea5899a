// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Asks the X server to report a key held down as repeated presses and one release when it
// comes up, instead of a release and a press for every repeat, which Qt can only tell from a
// real release by looking for the next press in time. The key gate then tells the repeats from
// new presses itself. Elsewhere (Wayland, no display) it does nothing.
void reportHeldKeysOnce();
