// SPDX-License-Identifier: GPL-3.0-or-later
// The About window's own pictures, drawn at the screen's device pixel ratio.
#pragma once

#include <QPixmap>

// The title strip, 484 x 20: dark blue to red from left to right, edged in light grey, its
// ends slanted like the window's cut corners; the corners outside the slants are transparent.
QPixmap titleStripPicture(qreal devicePixelRatio);

// The close button, 16 x 14: a grey box with a black cross, raised, or sunken with the cross
// one pixel lower and further right when pressed.
QPixmap closeButtonPicture(bool pressed, qreal devicePixelRatio);
