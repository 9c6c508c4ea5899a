// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

// A font by its design family and point size, drawn at the pixel size that point size has at
// 96 dots per inch (8.25 pt is 11 px), so layouts in twips fit their text on every screen.
// Bold Tahoma and Impact come from stand-in faces that look and measure like them.
QFont designFont(const QString& family, double points, bool bold);

// Makes the fonts the designs name available: the regular Tahoma from the Wine fonts when
// they are installed.
void registerDesignFonts();
