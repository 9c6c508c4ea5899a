// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

// The program's icon, two fanned cards with a red heart, drawn at the sizes a window needs.
// The same design ships as art/icon.svg for the desktop; drawing it here spares the start the
// SVG icon engine and the large renders it would make.
QIcon appIcon();
