// SPDX-License-Identifier: GPL-3.0-or-later
#include "side/DropDownList.h"

void DropDownList::showPopup() {
    emit listOpened();
    QComboBox::showPopup();
}
