// SPDX-License-Identifier: GPL-3.0-or-later
#include "saves/Form4.h"

#include "art/Look.h"

Form4::Form4(QWidget* parent) : QDialog(parent) {
    setObjectName("Form4");
    setWindowTitle("Form4");
    makeToolWindow(this, 4095, 2580);
    setBackground(this, bgr(0x00000000));
}
