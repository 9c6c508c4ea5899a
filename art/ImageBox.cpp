// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/ImageBox.h"

#include <QPainter>

ImageBox::ImageBox(QWidget* parent, const QString& name, const QRect& geometry)
    : ClickArea(parent) {
    setObjectName(name);
    setGeometry(geometry);
}

void ImageBox::setPicture(const Picture& picture) {
    picture_ = picture;
    update();
}

void ImageBox::paintEvent(QPaintEvent*) {
    // With no picture set, nothing is painted and the area stays see-through.
    if (picture_.pixmap.isNull()) return;
    QPainter painter(this);
    // The pixmap is drawn unscaled from the top left corner; anything larger is clipped to the
    // box.
    painter.drawPixmap(0, 0, picture_.pixmap);
}
