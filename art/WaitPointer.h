// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCursor>

// The pointer over the splash while the table is built: the desktop cursor theme's wait
// pointer, as its first picture at the theme's size. The theme draws it as an animation of some
// sixty pictures at each size; reading them all and sending them to the X server held the first
// window back by about 2 ms, and the table replaces the splash long before the animation turns.
// Qt's own wait cursor where there is no X11 display or the theme has no wait pointer.
QCursor waitPointer();

// The same from the named theme (none: the default one) at the given size in pixels, found
// where the X cursor library looks for themes.
QCursor themeWaitPointer(const char* theme, int size);
