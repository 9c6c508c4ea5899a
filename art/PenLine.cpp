// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/PenLine.h"

#include <QPainter>

// The bounding box of the two points, grown by the pen width on every side, so square caps and
// thick slanted strokes are not clipped.
PenLine::PenLine(QWidget* parent, const QString& name, QPoint from, QPoint to, int width,
                 const QColor& colour)
    : QWidget(parent), from_(from), to_(to), width_(width), colour_(colour) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(QRect(from, to).normalized().adjusted(-width, -width, width, width));
}

void PenLine::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(colour_, width_, Qt::SolidLine, Qt::SquareCap));
    // The points are in parent coordinates, shifted here into the widget's own.
    p.drawLine(from_ - pos(), to_ - pos());
}
