// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/FocusReturn.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "art/WindowSystem.h"

FocusReturn& FocusReturn::instance() {
    static QPointer<FocusReturn> focusReturn;
    if (!focusReturn) focusReturn = new FocusReturn(qApp);
    return *focusReturn;
}

FocusReturn::FocusReturn(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

void FocusReturn::activate(QWidget* window) {
    // The compositor gives the keyboard; where it takes no requests for it, Qt warns at one.
    if (onWayland()) return;
    const QWidget* active = QApplication::activeWindow();
    if (!window->isVisible() || (active && active->isVisible())) return;
    window->activateWindow();
}

bool FocusReturn::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Hide || !watched->isWidgetType()) return false;
    auto* closing = static_cast<QWidget*>(watched);
    if (!closing->isWindow() || closing->windowType() == Qt::Popup ||
        closing->windowType() == Qt::ToolTip || !closing->parentWidget()) {
        return false;
    }
    // Once the closing window is gone, and the window system has had its say. A modal window
    // that opened meanwhile (the Save window after "Save this game?") takes it instead.
    QPointer<QWidget> under = closing->parentWidget()->window();
    QTimer::singleShot(0, under, [under] {
        QWidget* modal = QApplication::activeModalWidget();
        activate(modal && modal->isVisible() ? modal : under.data());
    });
    return false;
}
