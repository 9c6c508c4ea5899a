// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/BackDesigns.h"

#include <QPainter>
#include <QPainterPath>

namespace {
void lattice(QPainter& p, const QRectF& r, const QColor& ink, qreal step) {
    p.setPen(QPen(ink, 1.0));
    // Starting one field height left lets each 45-degree line reach the bottom-left corner: a
    // field 10 high from x 4 starts its first line at x -6; the clip trims what overhangs.
    for (qreal x = r.left() - r.height(); x < r.right(); x += step) {
        p.drawLine(QPointF(x, r.top()), QPointF(x + r.height(), r.bottom()));
        p.drawLine(QPointF(x + r.height(), r.top()), QPointF(x, r.bottom()));
    }
}

void stripes(QPainter& p, const QRectF& r, const QColor& ink, qreal step) {
    // The pen is a third of a step wide, so each stripe fills a third of its band.
    p.setPen(QPen(ink, step / 3));
    for (qreal x = r.left() - r.height(); x < r.right(); x += step) {
        p.drawLine(QPointF(x, r.bottom()), QPointF(x + r.height(), r.top()));
    }
}

void dots(QPainter& p, const QRectF& r, const QColor& ink, qreal step) {
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    int row = 0;
    for (qreal y = r.top() + step / 2; y < r.bottom(); y += step, ++row) {
        // Odd rows start half a step further right: at step 6, even rows start at left plus 3, odd
        // at left plus 6.
        for (qreal x = r.left() + (row % 2 ? step : step / 2); x < r.right(); x += step) {
            // A radius of a quarter step makes each dot half a step across.
            p.drawEllipse(QPointF(x, y), step / 4, step / 4);
        }
    }
}

void frames(QPainter& p, const QRectF& r, const QColor& ink, qreal step) {
    p.setPen(QPen(ink, 1.2));
    p.setBrush(Qt::NoBrush);
    for (QRectF f = r.adjusted(step / 2, step / 2, -step / 2, -step / 2);
         f.width() > step && f.height() > step; f.adjust(step, step, -step, -step)) {
        p.drawRoundedRect(f, 2, 2);
    }
}

void checks(QPainter& p, const QRectF& r, const QColor& ink, qreal step) {
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    int row = 0;
    for (qreal y = r.top(); y < r.bottom(); y += step, ++row) {
        int column = 0;
        for (qreal x = r.left(); x < r.right(); x += step, ++column) {
            // Squares with an odd row plus column take the ink; the rest stay the field colour.
            if ((row + column) % 2) p.drawRect(QRectF(x, y, step, step));
        }
    }
}
}  // namespace

void paintBackDesign(QPainter& p, int design, const QRectF& card) {
    struct Design {
        QColor field, ink;
        void (*pattern)(QPainter&, const QRectF&, const QColor&, qreal);
        qreal step;
    };
    static const Design kDesigns[] = {
        {QColor(0x1c, 0x3f, 0x94), QColor(0x9d, 0xb8, 0xf0), lattice, 6},
        {QColor(0xb0, 0x1c, 0x22), QColor(0xe8, 0x6a, 0x6a), stripes, 5},
        {QColor(0x1d, 0x6b, 0x3a), QColor(0xa8, 0xe0, 0xb0), dots, 6},
        {QColor(0x4b, 0x23, 0x7a), QColor(0xd2, 0xb8, 0xf2), frames, 5},
        {QColor(0xc2, 0x6a, 0x12), QColor(0x8a, 0x42, 0x08), checks, 5},
    };
    // Designs past 4 wrap around: design 7 paints design 2.
    const Design& d = kDesigns[design % 5];

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A half-pixel inset puts the one-pixel outline on pixel centres, so antialiasing keeps it
    // whole inside the card.
    const QRectF outline = card.adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1.0));
    p.setBrush(Qt::white);
    p.drawRoundedRect(outline, 4, 4);

    // The field stands 4 pixels in, leaving the white rim around it.
    const QRectF field = card.adjusted(4, 4, -4, -4);
    QPainterPath clip;
    clip.addRoundedRect(field, 2, 2);
    // The patterns run past the field, so the rounded clip keeps them inside its corners.
    p.setClipPath(clip);
    p.fillRect(field, d.field);
    d.pattern(p, field, d.ink, d.step);
    // A plain oval in the middle, as most backs carry.
    p.setClipping(false);
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(d.field);
    // Filled with the field colour, the oval covers the pattern; its radii are a fifth of the
    // width and a seventh of the height.
    p.drawEllipse(field.center(), field.width() / 5, field.height() / 7);
    // Restoring undoes the antialiasing, pen, brush and clip for the caller.
    p.restore();
}
