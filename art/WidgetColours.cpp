// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/WidgetColours.h"

#include <QPalette>
#include <QWidget>

void setBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without auto-fill the Window colour is stored but not painted, and a child widget shows its
    // parent through.
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    // All three groups, so the colour holds in an unfocused window and on a disabled widget; Text
    // serves text boxes, WindowText labels.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::WindowText, colour);
        palette.setColor(group, QPalette::Text, colour);
    }
    widget->setPalette(palette);
}

QColor textColour(const QWidget* widget) {
    // Reads the Active group only; after setTextColour all groups agree.
    return widget->palette().color(QPalette::Active, QPalette::WindowText);
}

void setBaseColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, colour);
    }
    widget->setPalette(palette);
}
