// SPDX-License-Identifier: GPL-3.0-or-later
// The unit the layouts are written in: 15 twips make one pixel at 96 dots per inch. Qt scales
// pixels on high-DPI screens.
#pragma once

#include <QRect>

constexpr int twips(int value) { return value / 15; }
inline QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twips(left), twips(top), twips(width), twips(height));
}
