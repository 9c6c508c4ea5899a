// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/ClickArea.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

ClickArea::ClickArea(QWidget* parent) : QWidget(parent) {}

void ClickArea::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    pressedInside_ = true;
    secondPressOfDoubleClick_ = false;
    lastPressTime_ = event->timestamp();
    emit pressed();
}

void ClickArea::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // Qt sends the second press of a double click as this event; it still looks pressed,
    // but its release is a click only where every click counts.
    const quint64 interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    const bool firstPressHere =
        lastPressTime_ != 0 && event->timestamp() - lastPressTime_ <= interval;
    pressedInside_ = true;
    secondPressOfDoubleClick_ = !doubleClickIsClick_ || !firstPressHere;
    lastPressTime_ = event->timestamp();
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
