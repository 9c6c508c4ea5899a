// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/LineControl.h"

#include <QPainter>
#include <algorithm>

#include "art/Palette.h"
#include "art/Twips.h"

LineControl::LineControl(QWidget* parent, const QString& name, int x1, int y1, int x2, int y2,
                         std::uint32_t colourBgr)
    : QWidget(parent) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The fill covers every pixel, so Qt need not paint what lies behind.
    setAttribute(Qt::WA_OpaquePaintEvent);
    place(x1, y1, x2, y2);
    setColour(bgr(colourBgr));
}

void LineControl::place(int x1, int y1, int x2, int y2) {
    const int px1 = twips(x1), py1 = twips(y1), px2 = twips(x2), py2 = twips(y2);
    QRect rect;
    if (py1 == py2) {
        // Pixels from x1 towards x2, x2 itself left out.
        const int left = px1 <= px2 ? px1 : px2 + 1;
        // Equal ends still give one pixel, so the widget is never empty.
        rect = QRect(left, py1, std::max(1, std::abs(px2 - px1)), 1);
    } else {
        // Ends in different rows make a vertical line at px1, with a reversed line mirrored the
        // same way.
        const int top = py1 <= py2 ? py1 : py2 + 1;
        rect = QRect(px1, top, 1, std::max(1, std::abs(py2 - py1)));
    }
    setGeometry(rect);
}

void LineControl::setColour(const QColor& colour) {
    if (colour == colour_) return;
    colour_ = colour;
    update();
}

void LineControl::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), colour_); }
