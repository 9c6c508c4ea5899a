// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/AboutPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

namespace {
// Makes a transparent pixmap of the logical size scaled by the ratio and rounded, with the ratio
// set so painting stays in logical units. For example, 484 x 20 at 1.5 gives 726 x 30 device
// pixels.
QPixmap blank(int width, int height, qreal devicePixelRatio) {
    QPixmap pixmap(qRound(width * devicePixelRatio), qRound(height * devicePixelRatio));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}
}  // namespace

QPixmap titleStripPicture(qreal devicePixelRatio) {
    constexpr int kWidth = 484, kHeight = 20;
    QPixmap pixmap = blank(kWidth, kHeight, devicePixelRatio);
    QPainter p(&pixmap);
    // The corner points sit on half pixels, so the antialiased one-pixel outline falls on whole
    // pixel rows and columns.
    p.setRenderHint(QPainter::Antialiasing);
    // The slants run at 45 degrees, as the window's top corners do.
    const QPolygonF strip({QPointF(19.5, 0.5), QPointF(kWidth - 20.5, 0.5),
                           QPointF(kWidth - 1.0, kHeight - 0.5), QPointF(0.5, kHeight - 0.5)});
    QLinearGradient gradient(0, 0, kWidth, 0);
    // The fill runs from left to right: dark blue, then purple at the middle, then red at the
    // right end.
    gradient.setColorAt(0.0, QColor(0x10, 0x10, 0x60));
    gradient.setColorAt(0.5, QColor(0x60, 0x10, 0x70));
    gradient.setColorAt(1.0, QColor(0xd0, 0x10, 0x10));
    p.setPen(QPen(QColor(0xd0, 0xd0, 0xd0), 1.0));
    p.setBrush(gradient);
    p.drawPolygon(strip);
    return pixmap;
}

// Draws a grey 16 x 14 bevelled button. Pressed, it swaps the light and dark edges, moves the
// inner shade to the top and left, and shifts the cross one pixel down and right.
QPixmap closeButtonPicture(bool pressed, qreal devicePixelRatio) {
    constexpr int kWidth = 16, kHeight = 14;
    QPixmap pixmap = blank(kWidth, kHeight, devicePixelRatio);
    QPainter p(&pixmap);
    p.fillRect(QRect(0, 0, kWidth, kHeight), QColor(0xc0, 0xc0, 0xc0));
    const QColor light = Qt::white, dark = Qt::black, shade(0x80, 0x80, 0x80);
    const QColor topLeft = pressed ? dark : light;
    const QColor bottomRight = pressed ? light : dark;
    // The edge: one pixel each way, with a grey inner shade on the shadowed sides.
    p.fillRect(QRect(0, 0, kWidth, 1), topLeft);
    p.fillRect(QRect(0, 0, 1, kHeight), topLeft);
    p.fillRect(QRect(0, kHeight - 1, kWidth, 1), bottomRight);
    p.fillRect(QRect(kWidth - 1, 0, 1, kHeight), bottomRight);
    if (pressed) {
        p.fillRect(QRect(1, 1, kWidth - 2, 1), shade);
        p.fillRect(QRect(1, 1, 1, kHeight - 2), shade);
    } else {
        p.fillRect(QRect(1, kHeight - 2, kWidth - 2, 1), shade);
        p.fillRect(QRect(kWidth - 2, 1, 1, kHeight - 2), shade);
    }
    // The cross: two strokes, two pixels wide, in an 8 x 7 box.
    const int dx = pressed ? 1 : 0, dy = pressed ? 1 : 0;
    for (int i = 0; i < 7; ++i) {
        // Step i paints a 2 x 1 dash at row 3 + i. One stroke runs from column 4 down to the
        // right, the other from column 10 down to the left, so seven rows span columns 4 to 11.
        p.fillRect(QRect(4 + i + dx, 3 + i + dy, 2, 1), Qt::black);
        p.fillRect(QRect(10 - i + dx, 3 + i + dy, 2, 1), Qt::black);
    }
    return pixmap;
}
