// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRectF>

class QPainter;

// Paints back design 0..4 into a card-sized rectangle: a white rim around a coloured field,
// each design with a pattern and colour of its own.
void paintBackDesign(QPainter& painter, int design, const QRectF& card);
