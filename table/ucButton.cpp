// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/ucButton.h"

#include "art/Look.h"

ucButton::ucButton(QWidget* parent)
    : BevelButton(parent, {1335, QStringLiteral("Hold"), 9.75, {457, 127}, {472, 142}, 495}) {
    // Stored defaults: disabled, not held; the grey caption is the design colour.
    setEnabled(false);
    setCaptionColour(0x00808080);
}

void ucButton::Holded(bool New_Holded) {
    holded_ = New_Holded;
    if (New_Holded) {
        setBackground(this, bgr(0x000054FF));
        drawPressed();
        setCaptionColour(0x0000FFFF);
    } else {
        setBackground(this, bgr(0x00404040));
        drawRaised();
        setCaptionColour(isEnabled() ? 0x00E0E0E0 : 0x00808080);
    }
}
