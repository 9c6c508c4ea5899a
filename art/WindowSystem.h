// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether the windows are Wayland surfaces (Qt's "wayland" plugins, "wayland-egl" and the
// like). There the compositor alone places windows and hands out the keyboard: a client gets
// no say in either, and asking is pointless.
bool onWayland();
