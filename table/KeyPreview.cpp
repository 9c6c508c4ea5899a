// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/KeyPreview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

KeyPreview::KeyPreview(QWidget* window, Handler handler)
    : QObject(window), window_(window), handler_(std::move(handler)) {
    qApp->installEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != window_) return false;
    // An unhandled key event travels up from the focused control through its parents, and
    // each step passes through here: only the first receiver counts.
    QWidget* focus = QApplication::focusWidget();
    QWidget* first = focus && focus->window() == window_ ? focus : window_;
    if (widget != first) return false;
    return handler_(static_cast<QKeyEvent*>(event));
}
