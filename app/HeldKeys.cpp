// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HeldKeys.h"

#include <QGuiApplication>

#include "art/KeyGate.h"

// After Qt: the X headers define names that clash with it.
#include <X11/XKBlib.h>

void reportHeldKeysOnce() {
    // Only Qt's xcb plugin has an X connection. Under Wayland there is none, and no X call is
    // made: Qt repeats a held key itself there, and marks the repeats.
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->display()) return;
    Display* display = x11->display();
    Bool supported = False;
    XkbSetDetectableAutoRepeat(display, True, &supported);
    XFlush(display);
    if (!supported) return;
    // Qt gives the X key code as the scan code.
    KeyGate::instance().setHeldKeysUnmarked(true, [display](quint32 keyCode) {
        char keys[32] = {};
        XQueryKeymap(display, keys);
        return keyCode < 256 && (keys[keyCode / 8] >> (keyCode % 8) & 1) != 0;
    });
}
