// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of a widget, set through its palette.
#pragma once

#include <QColor>

class QWidget;

// Background colour of a widget (its window role), painted by the widget itself.
void setBackground(QWidget* widget, const QColor& colour);
// Text colour of a widget in every state, enabled or not: the designs recolour captions
// themselves and a disabled control must not fall back to the style's grey.
void setTextColour(QWidget* widget, const QColor& colour);
QColor textColour(const QWidget* widget);
// Background of a text box, in every state.
void setBaseColour(QWidget* widget, const QColor& colour);
