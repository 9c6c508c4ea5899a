// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/WildMark.h"

#include <QPainter>
#include <QPainterPath>

#include "art/DesignFonts.h"

namespace {
// The yellow of the court cards, and a darker edge for it on white.
const QColor kGold(0xFF, 0xD9, 0x0F);
const QColor kGoldEdge(0xB8, 0x86, 0x0B);
}  // namespace

void paintWildMark(QPainter& painter, const QRectF& card) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // A card is 71 x 96 pixels; the mark scales with it.
    const qreal unit = card.width() / 71.0;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kGold, 2.5 * unit));
    painter.drawRoundedRect(card.adjusted(2.5 * unit, 2.5 * unit, -2.5 * unit, -2.5 * unit),
                            3 * unit, 3 * unit);
    painter.setPen(QPen(kGoldEdge, 0.8 * unit));
    painter.drawRoundedRect(card.adjusted(4 * unit, 4 * unit, -4 * unit, -4 * unit), 2 * unit,
                            2 * unit);

    const QRectF tag(card.center().x() - 19 * unit, card.center().y() - 7 * unit, 38 * unit,
                     14 * unit);
    painter.setBrush(kGold);
    painter.setPen(QPen(Qt::black, 1 * unit));
    painter.drawRoundedRect(tag, 3 * unit, 3 * unit);
    QFont font = designFont("Tahoma", 8.25, true);
    font.setPixelSize(qRound(10 * unit));
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(tag, Qt::AlignCenter, QStringLiteral("WILD"));
    painter.restore();
}
