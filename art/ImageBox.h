// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "art/ClickArea.h"
#include "art/Picture.h"

// A card-sized picture on a window; it can be clicked like a ClickArea.
class ImageBox : public ClickArea {
    Q_OBJECT
public:
    ImageBox(QWidget* parent, const QString& name, const QRect& geometry);

    void setPicture(const Picture& picture);
    const Picture& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Picture picture_;
};
