// SPDX-License-Identifier: GPL-3.0-or-later
// Units, colours and fonts of every window: layouts are written in twips and colours as
// &H00BBGGRR values, as the designs give them.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <cstdint>

class QLabel;
class QWidget;

// 15 twips make one pixel at 96 dots per inch. Qt scales pixels on high-DPI screens.
constexpr int twips(int value) { return value / 15; }
inline QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

// The product name, as the windows' titles and texts show it.
QString productName();

// A colour written &H00BBGGRR.
inline QColor bgr(std::uint32_t value) {
    return QColor(value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff);
}

// A font by its design family and point size, drawn at the pixel size that point size has at
// 96 dots per inch (8.25 pt is 11 px), so layouts in twips fit their text on every screen.
// Bold Tahoma and Impact come from stand-in faces that look and measure like them.
QFont designFont(const QString& family, double points, bool bold);

// Makes the fonts the designs name available: the regular Tahoma from the Wine fonts when
// they are installed.
void registerDesignFonts();

// A fixed-size tool window with a close box and no minimise or maximise box, not shown in
// the task bar; the client area in twips.
void makeToolWindow(QWidget* window, int widthTwips, int heightTwips);

// Background colour of a widget (its window role), painted by the widget itself.
void setBackground(QWidget* widget, const QColor& colour);
// Text colour of a widget in every state, enabled or not: the designs recolour captions
// themselves and a disabled control must not fall back to the style's grey.
void setTextColour(QWidget* widget, const QColor& colour);
QColor textColour(const QWidget* widget);
// Background of a text box, in every state.
void setBaseColour(QWidget* widget, const QColor& colour);

// Sizes a right-aligned label to its text, keeping its right edge (in pixels) where the
// design put it: a longer text grows to the left.
void fitRight(QLabel* label, int rightEdge);
