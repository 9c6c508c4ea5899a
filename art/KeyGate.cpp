// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/KeyGate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace {
// Keys that move the cursor or the selection, and Backspace and Delete: held down they repeat,
// as everywhere on the desktop. No window of the game acts on their press.
bool movesOrDeletes(int key) {
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
            return true;
        default:
            return false;
    }
}

// Whether a repeated press may go on to the control: an editing key, or a character typed
// into a box that takes text.
bool repeatsAsTyping(const QKeyEvent* key, const QWidget* focus) {
    if (movesOrDeletes(key->key())) return true;
    const auto* box = qobject_cast<const QLineEdit*>(focus);
    return box && !box->isReadOnly() && !key->text().isEmpty() && key->text().front().isPrint();
}
}  // namespace

bool escClosesOnRelease(QWidget* window, const QKeyEvent* key) {
    if (key->key() != Qt::Key_Escape) return false;
    if (key->type() == QEvent::KeyRelease && !key->isAutoRepeat()) window->close();
    return true;
}

KeyGate& KeyGate::instance() {
    static QPointer<KeyGate> gate;
    if (!gate) gate = new KeyGate(qApp);
    return *gate;
}

KeyGate::KeyGate(QObject* parent) : QObject(parent) {
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* window) {
        if (window) forgetKeysUp();
    });
}

void KeyGate::setPreview(QWidget* window, Preview preview) {
    if (!previews_.contains(window)) {
        connect(window, &QObject::destroyed, this, [this, window] { previews_.remove(window); });
    }
    previews_.insert(window, std::move(preview));
}

void KeyGate::setHeldKeysUnmarked(bool unmarked, KeyIsDown keyIsDown) {
    heldKeysUnmarked_ = unmarked;
    keyIsDown_ = std::move(keyIsDown);
}

void KeyGate::forgetKeysUp() {
    if (!heldKeysUnmarked_ || !keyIsDown_) return;
    // A key the window system does not name cannot be looked up, and goes too.
    std::erase_if(down_,
                  [this](const Down& d) { return d.scanCode == 0 || !keyIsDown_(d.scanCode); });
}

KeyGate::Down* KeyGate::find(const QKeyEvent* key) {
    for (Down& down : down_) {
        // The physical key where both name it: a release can carry another key code than its
        // press when a modifier changed in between.
        const bool scanned = down.scanCode != 0 && key->nativeScanCode() != 0;
        if (scanned ? down.scanCode == key->nativeScanCode() : down.key == key->key()) {
            return &down;
        }
    }
    return nullptr;
}

void KeyGate::forget(const Down* down) { down_.erase(down_.begin() + (down - down_.data())); }

void KeyGate::forgetChecksAheadOf(const QKeyEvent* key) {
    // A copy's check carries no scan code: the key code tells the key.
    std::erase_if(down_, [key](const Down& d) { return d.onlyChecked && d.key == key->key(); });
}

bool KeyGate::admitPress(QKeyEvent* key, QWidget* window, bool announced) {
    Down* down = find(key);
    if (down && announced) {
        // The press its own shortcut check announced.
        if (down->scanCode == 0) down->scanCode = key->nativeScanCode();
        down->onlyChecked = false;
        return true;
    }
    // A plain press is a new press, unless the window system repeats held keys that way.
    const bool repeat = key->isAutoRepeat() || (down && heldKeysUnmarked_);
    if (!repeat) {
        if (down) forget(down);  // its release went astray
        const bool check = key->type() == QEvent::ShortcutOverride && key->spontaneous();
        down_.push_back({key->nativeScanCode(), key->key(), window, check});
        return true;
    }
    // A repeat of a key that went down before any window here had the keyboard, or in another
    // window, does nothing; in its own window, only the editing keys repeat.
    return down && down->window == window && repeatsAsTyping(key, window->focusWidget());
}

bool KeyGate::admit(QEvent::Type type, QKeyEvent* key, QWidget* window) {
    // The shortcut check of a press comes first, then the press itself unless a shortcut (a
    // menu command) took it.
    const bool announced = std::exchange(pendingPress_, 0) == key->key();
    switch (type) {
        case QEvent::ShortcutOverride: {
            // Qt checks a press handed in by another (the screen reader's bridge, or a test)
            // for shortcuts again: the checks that went ahead of it were this press.
            if (!key->spontaneous()) forgetChecksAheadOf(key);
            if (!admitPress(key, window, false)) {
                // Held: no shortcut, and the press that follows goes nowhere either.
                key->accept();
                return false;
            }
            pendingPress_ = key->key();
            return true;
        }
        case QEvent::KeyPress:
            return admitPress(key, window, announced);
        case QEvent::KeyRelease: {
            Down* down = find(key);
            if (key->isAutoRepeat() || !down) return false;  // still held, or never pressed here
            const bool here = down->window == window;
            forget(down);
            return here;
        }
        default:
            return true;
    }
}

bool KeyGate::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress &&
        type != QEvent::KeyRelease) {
        return false;
    }
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    QWidget* window = widget->window();
    // A key event travels from the control with the window's focus up through its parents,
    // and each step passes through here: only the first counts.
    QWidget* first = window->focusWidget() ? window->focusWidget() : window;
    if (widget != first) return false;

    auto* key = static_cast<QKeyEvent*>(event);
    if (!admit(type, key, window)) return true;
    if (type == QEvent::ShortcutOverride) return false;
    const auto preview = previews_.constFind(window);
    return preview != previews_.constEnd() && (*preview)(key);
}
