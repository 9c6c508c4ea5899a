// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/ucButton.h"

#include <QAccessible>

#include "art/ClickArea.h"
#include "art/Palette.h"
#include "art/WidgetColours.h"

ucButton::ucButton(QWidget* parent)
    : BevelButton(parent, {1335, QStringLiteral("Hold"), 9.75, {457, 127}, {472, 142}, 495}) {
    // Stored defaults: disabled, not held; the grey caption is the design colour.
    setEnabled(false);
    setCaptionColour(palette::captionColour(false));
    // Held and let go again quickly: each click counts.
    clickArea()->setDoubleClickIsClick(true);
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
