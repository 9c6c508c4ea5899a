// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/AppIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {
// The design is drawn on a 64 x 64 grid, as in icon.svg.
void paintIcon(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);

    p.save();
    p.translate(23, 33);
    p.rotate(-12);
    p.translate(-23, -33);
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(QColor(0x1c, 0x3f, 0x94));
    p.drawRoundedRect(QRectF(6, 10, 34, 46), 4, 4);
    p.restore();

    p.save();
    p.translate(39, 29);
    p.rotate(10);
    p.translate(-39, -29);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(22, 6, 34, 46), 4, 4);
    QPainterPath heart;
    heart.moveTo(39, 18);
    heart.cubicTo(33, 12, 25, 20, 31, 27);
    heart.lineTo(39, 36);
    heart.lineTo(47, 27);
    heart.cubicTo(53, 20, 45, 12, 39, 18);
    heart.closeSubpath();
    const QColor red(0xd0, 0x18, 0x18);
    p.fillPath(heart, red);
    // The corner's "A", stroked rather than set in a font: no font needs loading for it.
    p.setPen(QPen(red, 1.8, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(26, 21), QPointF(29.5, 12.5), QPointF(33, 21)}));
    p.drawLine(QPointF(27.4, 17.8), QPointF(31.6, 17.8));
    p.restore();
}
}  // namespace

QIcon appIcon() {
    QIcon icon;
    // 128 for task bars on a screen scaled twice.
    for (int size : {16, 24, 32, 48, 64, 128}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.scale(size / 64.0, size / 64.0);
        paintIcon(painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
