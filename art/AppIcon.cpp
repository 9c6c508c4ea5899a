// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/AppIcon.h"

#include <QImage>
#include <QPixmap>

namespace {
struct IconPixels {
    int size;
    const unsigned int* argb;  // premultiplied, row by row
};
#include "art/AppIconPixels.inc"
}  // namespace

QIcon appIcon() {
    QIcon icon;
    // Each entry adds one square pixmap; the icon picks among them by the size asked for.
    for (const IconPixels& p : kIconSizes) {
        // The format matches the table's premultiplied pixels, so they are read as they stand.
        const QImage image(reinterpret_cast<const uchar*>(p.argb), p.size, p.size,
                           QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
