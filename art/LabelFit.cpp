// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/LabelFit.h"

#include <QLabel>

void fitRight(QLabel* label, int rightEdge) {
    label->adjustSize();
    // The label is moved after sizing, because adjustSize keeps its left edge.
    label->move(rightEdge - label->width(), label->y());
}
