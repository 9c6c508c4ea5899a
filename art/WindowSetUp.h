// SPDX-License-Identifier: GPL-3.0-or-later
// How the game's windows start, in the program and in its tests alike.
#pragma once

// Before the application object is made: the menu bar stays in the table's window, where its
// layout puts it, also on desktops that gather menus in a bar of their own (nor does the start
// wait on the session bus to ask whether the desktop has one).
void setUpBeforeApplication();

// Once the application object exists: the desktop entry the windows belong to, the style, the
// key gate and the keyboard's return, the design fonts, the screen reader's roles for the
// game's own controls, and the font of menus, tooltips and message boxes.
void setUpWindows();
