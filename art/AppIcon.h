// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

// The program's icon, two fanned cards with a red heart (art/icon.svg), at the sizes a window
// needs. Its pixels are rendered from the SVG when the program is built, so the start spends
// neither the SVG icon engine nor a drawing on it.
QIcon appIcon();
