// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/ucDeal.h"

#include <QKeyEvent>

#include "art/ClickArea.h"

ucDeal::ucDeal(QWidget* parent)
    : BevelButton(parent, {7815, QStringLiteral("Deal"), 14.25, {3592, 75}, {3607, 90}, 2415}) {
    setFocusPolicy(Qt::StrongFocus);
    setCaptionColour(0x00E0E0E0);
    connect(clickArea(), &ClickArea::pressed, this, &ucDeal::drawPressed);
    connect(clickArea(), &ClickArea::released, this, &ucDeal::drawRaised);
}

void ucDeal::keyReleaseEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || event->isAutoRepeat() || !isEnabled()) {
        event->ignore();
        return;
    }
    // The pressed look stays up while the handler runs, the double-up window included.
    drawPressed();
    emit Click();
    drawRaised();
}
