// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRectF>

class QPainter;

// Marks a card face as wild, over the face in a card-sized rectangle: a gold frame inside its
// edge and a gold "WILD" tag across its middle, where a Two's face is empty.
void paintWildMark(QPainter& painter, const QRectF& card);
