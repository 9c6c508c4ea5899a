// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/ucDeal.h"

#include <QKeyEvent>

#include "art/ClickArea.h"
#include "art/Palette.h"

ucDeal::ucDeal(QWidget* parent)
    : BevelButton(parent, {7815, QStringLiteral("Deal"), 14.25, {3592, 75}, {3607, 90}, 2415}) {
    setFocusPolicy(Qt::StrongFocus);
    setCaptionColour(palette::captionColour(true));
    connect(clickArea(), &ClickArea::pressed, this, &ucDeal::drawPressed);
    connect(clickArea(), &ClickArea::released, this, &ucDeal::drawRaised);
}

namespace {
bool isEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}
}  // namespace

void ucDeal::keyPressEvent(QKeyEvent* event) {
    if (isEnter(event) && !event->isAutoRepeat()) enterPressed_ = true;
    event->ignore();
}

void ucDeal::focusOutEvent(QFocusEvent* event) {
    enterPressed_ = false;
    BevelButton::focusOutEvent(event);
}

void ucDeal::keyReleaseEvent(QKeyEvent* event) {
    if (!isEnter(event) || event->isAutoRepeat() || !isEnabled() || !enterPressed_) {
        event->ignore();
        return;
    }
    enterPressed_ = false;
    // The pressed look stays up while the handler runs, the double-up window included.
    drawPressed();
    emit Click();
    drawRaised();
}
