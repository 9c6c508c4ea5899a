// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HeldKeys.h"

#include <QGuiApplication>

// After Qt: the X headers define names that clash with it.
#include <X11/XKBlib.h>

void reportHeldKeysOnce() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->display()) return;
    Bool supported = False;
    XkbSetDetectableAutoRepeat(x11->display(), True, &supported);
    XFlush(x11->display());
}
