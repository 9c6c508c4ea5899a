// SPDX-License-Identifier: GPL-3.0-or-later
#include "side/About.h"

#include "art/Look.h"

About::About(QWidget* parent) : QDialog(parent) {
    setObjectName("About");
    setWindowTitle("About");
    makeToolWindow(this, 7920, 5535);
    setBackground(this, bgr(0x00202020));
}
