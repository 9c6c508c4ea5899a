// SPDX-License-Identifier: GPL-3.0-or-later
#include "side/Form3.h"

#include "art/Look.h"

Form3::Form3(QWidget* parent) : QDialog(parent) {
    setObjectName("Form3");
    setWindowTitle("Rules");
    makeToolWindow(this, 6120, 2025);
    setBackground(this, bgr(0x00202020));
}
