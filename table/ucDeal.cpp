// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/ucDeal.h"

#include <QKeyEvent>

#include "art/ClickArea.h"
#include "art/Palette.h"

ucDeal::ucDeal(QWidget* parent)
    : BevelButton(parent, {7815, QStringLiteral("Deal"), 14.25, {3592, 75}, {3607, 90}, 2415}) {
    setCaption(tr("Deal"));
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
    clickByKey();
}

void ucDeal::clickByKey() {
    if (!isEnabled()) return;
    // The pressed look stays up while the handler runs, the double-up window included.
    drawPressed();
    emit Click();
    drawRaised();
}

// Turned off with the keyboard on it, for the pause after a hand, Deal keeps the keyboard
// instead of handing it to the next control (the bet box) and taking it back at the end of
// the pause: the player's focus stays where it was, and a screen reader says nothing of it.
// Keys reach the table meanwhile, as the number keys do.
bool ucDeal::focusNextPrevChild(bool next) {
    if (!isEnabled()) return true;
    return BevelButton::focusNextPrevChild(next);
}

void ucDeal::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) setCaption(tr("Deal"));
    BevelButton::changeEvent(event);
}
