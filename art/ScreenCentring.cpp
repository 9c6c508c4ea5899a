// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/ScreenCentring.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "art/WindowSystem.h"

namespace {
// Where a window goes, its frame included: a window's position is its frame's.
QPoint centredOn(const QScreen* screen, const QSize& size, const QMargins& frame) {
    return screen->availableGeometry().center() - QRect(QPoint(), size.grownBy(frame)).center();
}
}  // namespace

void ScreenCentring::apply(QWidget* window) {
    // Under Wayland the compositor places the window where it likes.
    if (onWayland()) return;
    new ScreenCentring(window);
}

ScreenCentring::ScreenCentring(QWidget* window) : QObject(window), window_(window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        window->move(centredOn(screen, window->size(), {}));
    }
    placed_ = window->pos();
    window->installEventFilter(this);
    if (window->windowHandle()) window->windowHandle()->installEventFilter(this);
}

bool ScreenCentring::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Show && window_->windowHandle()) {
        window_->windowHandle()->installEventFilter(this);
    } else if (event->type() == QEvent::Expose && watched == window_->windowHandle() &&
               window_->windowHandle()->isExposed()) {
        centreFrame();
    }
    return false;
}

void ScreenCentring::centreFrame() {
    // A window manager frames a window once it is mapped, before it is first drawn.
    const QMargins frame = window_->windowHandle()->frameMargins();
    if (frame.isNull()) return;
    window_->windowHandle()->removeEventFilter(this);
    window_->removeEventFilter(this);
    if (window_->pos() != placed_) return;
    if (const QScreen* screen = window_->screen()) {
        window_->move(centredOn(screen, window_->size(), frame));
    }
}
