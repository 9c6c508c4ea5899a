// SPDX-License-Identifier: GPL-3.0-or-later
#include "side/DropDownList.h"

#include <QAbstractItemView>
#include <QStylePainter>

void DropDownList::showPopup() {
    // The signal goes out before the list opens, so a listener acts before the player sees it.
    emit listOpened();
    // The list's view takes the box's Button and ButtonText colours as its background and text, so
    // the open list matches the closed box.
    QPalette list = view()->palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window}) {
        list.setColor(role, palette().color(QPalette::Button));
    }
    list.setColor(QPalette::Text, palette().color(QPalette::ButtonText));
    view()->setPalette(list);
    QComboBox::showPopup();
}

void DropDownList::paintEvent(QPaintEvent* /*event*/) {
    // The box is painted here instead of by the style: a flat Button fill with a one-pixel Dark
    // border.
    QStylePainter painter(this);
    const QRect box = rect();
    painter.fillRect(box, palette().color(QPalette::Button));
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(box.adjusted(0, 0, -1, -1));

    // The arrow in a square at the right end, the text where the style puts it.
    QStyleOptionComboBox option;
    initStyleOption(&option);
    QStyleOption arrow;
    arrow.initFrom(this);
    // The arrow sits in a square as tall as the box, inset by a third on each side: a box 21 px
    // high gives a 7 px arrow at its right end.
    const int side = box.height();
    const int inset = side / 3;
    arrow.rect =
        QRect(box.right() + 1 - side, box.top(), side, side).adjusted(inset, inset, -inset, -inset);
    painter.drawPrimitive(QStyle::PE_IndicatorArrowDown, arrow);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The focus frame stops where the arrow's square begins.
        focus.rect = box.adjusted(2, 2, -side, -2);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
