// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/ClickArea.h"

#include <QMouseEvent>

ClickArea::ClickArea(QWidget* parent) : QWidget(parent) {}

void ClickArea::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    pressedInside_ = true;
    secondPressOfDoubleClick_ = false;
    emit pressed();
}

void ClickArea::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // Qt sends the second press of a double click as this event; it still looks pressed,
    // but its release is a click only where every click counts.
    pressedInside_ = true;
    secondPressOfDoubleClick_ = !doubleClickIsClick_;
    emit pressed();
}

void ClickArea::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressedInside_) return;
    pressedInside_ = false;
    emit released();
    const bool isClick = !secondPressOfDoubleClick_ && rect().contains(event->position().toPoint());
    secondPressOfDoubleClick_ = false;
    if (isClick) emit Click();
}
