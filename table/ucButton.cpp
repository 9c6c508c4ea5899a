// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/ucButton.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>

#include "art/ClickArea.h"
#include "art/Palette.h"
#include "art/WidgetColours.h"

ucButton::ucButton(QWidget* parent)
    : BevelButton(parent, {1335, QStringLiteral("Hold"), 9.75, {457, 127}, {472, 142}, 495}) {
    setCaption(tr("Hold"));
    // Stored defaults: disabled, not held; the grey caption is the design colour.
    setEnabled(false);
    setCaptionColour(palette::captionColour(false));
    // Held and let go again quickly: each click counts.
    clickArea()->setDoubleClickIsClick(true);
    // The keyboard only: a click keeps the focus where it was.
    setFocusPolicy(Qt::TabFocus);
}

void ucButton::Holded(bool New_Holded) {
    holded_ = New_Holded;
    if (New_Holded) {
        setBackground(this, bgr(palette::kOrange));
        drawPressed();
        setCaptionColour(palette::kYellow);
    } else {
        setBackground(this, bgr(palette::kDarkGrey));
        drawRaised();
        setCaptionColour(palette::captionColour(isEnabled()));
    }
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void ucButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!event->isAutoRepeat()) keyDown_ = event->key();
            return;
        case Qt::Key_Left:
        case Qt::Key_Up:
            focusNextPrevChild(false);
            return;
        case Qt::Key_Right:
        case Qt::Key_Down:
            focusNextPrevChild(true);
            return;
        default:
            event->ignore();
    }
}

void ucButton::keyReleaseEvent(QKeyEvent* event) {
    if (event->isAutoRepeat() || event->key() != keyDown_ || !isEnabled()) {
        event->ignore();
        return;
    }
    keyDown_ = 0;
    if (event->key() == Qt::Key_Space) {
        emit Click();
    } else {
        emit enterReleased();
    }
}

// The one mark of the keyboard's place: the caption underlined, only while the Tab or arrow
// keys have brought the focus here.
void ucButton::focusInEvent(QFocusEvent* event) {
    BevelButton::focusInEvent(event);
    underlineCaption(true);
}

void ucButton::focusOutEvent(QFocusEvent* event) {
    keyDown_ = 0;
    underlineCaption(false);
    BevelButton::focusOutEvent(event);
}

void ucButton::underlineCaption(bool underlined) {
    QFont font = caption()->font();
    font.setUnderline(underlined);
    caption()->setFont(font);
}

void ucButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) setCaption(tr("Hold"));
    BevelButton::changeEvent(event);
}
