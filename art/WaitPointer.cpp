// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/WaitPointer.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>

// After Qt's headers: Xlib's macros would clash with their names.
#include <X11/Xcursor/Xcursor.h>

QCursor themeWaitPointer(const char* theme, int size) {
    // The names Qt looks up for its wait cursor, in its order.
    for (const char* name : {"wait", "watch"}) {
        XcursorImage* picture = XcursorLibraryLoadImage(name, theme, size);
        if (!picture) continue;
        // Premultiplied ARGB, one 32-bit word a pixel, as Qt's format of that name.
        const QImage image =
            QImage(reinterpret_cast<const uchar*>(picture->pixels), int(picture->width),
                   int(picture->height), QImage::Format_ARGB32_Premultiplied)
                .copy();
        const int hotX = int(picture->xhot);
        const int hotY = int(picture->yhot);
        XcursorImageDestroy(picture);
        return QCursor(QPixmap::fromImage(image), hotX, hotY);
    }
    return QCursor(Qt::WaitCursor);
}

QCursor waitPointer() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display) return QCursor(Qt::WaitCursor);
    // The theme and size Qt's own cursors use: the X resources, the environment, or the
    // desktop's settings that Qt has passed on.
    return themeWaitPointer(XcursorGetTheme(display), XcursorGetDefaultSize(display));
}
