// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/KeyPreview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {
// The physical key where the platform names it, else the key code: a release can carry
// another key code than its press when a modifier changed in between.
quint64 keyIdentity(const QKeyEvent* event) {
    if (event->nativeScanCode() != 0) return (quint64(1) << 32) | event->nativeScanCode();
    return quint32(event->key());
}
}  // namespace

KeyPreview::KeyPreview(QWidget* window, Handler handler)
    : QObject(window), window_(window), handler_(std::move(handler)) {
    qApp->installEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowDeactivate && watched == window_) {
        pressed_.clear();  // their releases will go elsewhere
        return false;
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != window_) return false;
    // An unhandled key event travels up from the focused control through its parents, and
    // each step passes through here: only the first receiver counts.
    QWidget* focus = QApplication::focusWidget();
    QWidget* first = focus && focus->window() == window_ ? focus : window_;
    if (widget != first) return false;

    auto* key = static_cast<QKeyEvent*>(event);
    if (!key->isAutoRepeat()) {
        if (event->type() == QEvent::KeyPress) {
            pressed_.insert(keyIdentity(key));
        } else if (!pressed_.remove(keyIdentity(key))) {
            return true;
        }
    }
    return handler_(key);
}
