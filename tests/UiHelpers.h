// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for the window tests: modal windows, message boxes, colours and places.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

// Readable QStrings in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// A double click as the window system delivers it: a press and its release, then the second
// press as a double-click event and its release, each a few milliseconds after the one before
// (QTest's own clicks are spaced by the double-click time, so that they never make one).
inline void doubleClick(QWidget* widget) {
    const QPoint at = widget->rect().center();
    auto send = [&](QEvent::Type type, Qt::MouseButtons down) {
        QTest::lastMouseTimestamp += 20;
        QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, down, Qt::NoModifier);
        event.setTimestamp(QTest::lastMouseTimestamp);
        QApplication::sendEvent(widget, &event);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    send(QEvent::MouseButtonDblClick, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    QTest::lastMouseTimestamp += QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

// Acts on the next modal window (of this class, when one is named) once it is up; the test
// fails if none comes within 2 s. Queue it before the command that opens the window.
inline void whenModalOpens(std::function<void(QWidget*)> action, const char* className = nullptr) {
    auto* clock = new QElapsedTimer;
    clock->start();
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, clock, className, action = std::move(action)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && className && !modal->inherits(className)) modal = nullptr;
        if (!modal && clock->elapsed() < 2000) return;
        poll->stop();
        poll->deleteLater();
        delete clock;
        if (!modal) {
            ADD_FAILURE() << "no modal window opened within 2 s";
            return;
        }
        action(modal);
    });
    poll->start(10);
}

// Answers the next message box with a button, and keeps what it said.
struct Answered {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool seen = false;
};
inline std::shared_ptr<Answered> answerNextMessage(QMessageBox::StandardButton button) {
    auto seen = std::make_shared<Answered>();
    whenModalOpens(
        [seen, button](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr)
                << "expected a message box, got " << modal->metaObject()->className();
            *seen = {box->windowTitle(), box->text(), box->icon(), true};
            box->button(button)->click();
        },
        "QMessageBox");
    return seen;
}

// Answers the message boxes that come one after another, each once the one before is
// answered: a box that is still closing is never taken for the next.
inline std::vector<std::shared_ptr<Answered>> answerMessagesInTurn(
    std::vector<QMessageBox::StandardButton> buttons) {
    std::vector<std::shared_ptr<Answered>> seen;
    for (std::size_t i = 0; i < buttons.size(); ++i) seen.push_back(std::make_shared<Answered>());
    // Built from the last box back, each step queuing the next before it clicks.
    std::function<void()> next = [] {};
    for (std::size_t i = buttons.size(); i-- > 0;) {
        next = [answered = seen[i], button = buttons[i], then = next] {
            whenModalOpens(
                [answered, button, then](QWidget* modal) {
                    auto* box = qobject_cast<QMessageBox*>(modal);
                    ASSERT_NE(box, nullptr);
                    *answered = {box->windowTitle(), box->text(), box->icon(), true};
                    then();
                    box->button(button)->click();
                },
                "QMessageBox");
        };
    }
    next();
    return seen;
}

// Closes the next modal dialog, keeping its caption.
inline std::shared_ptr<QString> closeNextDialog(const char* className = nullptr) {
    auto caption = std::make_shared<QString>();
    whenModalOpens(
        [caption](QWidget* modal) {
            *caption = modal->windowTitle();
            modal->close();
        },
        className);
    return caption;
}

// Records every dialog that opens while it lives and closes it at once, so an action that
// wrongly asks or opens a window shows up in the list instead of blocking the test.
class DialogWatch : public QObject {
public:
    DialogWatch() { qApp->installEventFilter(this); }
    ~DialogWatch() override { qApp->removeEventFilter(this); }
    std::vector<QString> opened;  // captions, or texts of message boxes

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* dialog = qobject_cast<QDialog*>(watched)) {
                auto* box = qobject_cast<QMessageBox*>(dialog);
                opened.push_back(box ? box->text() : dialog->windowTitle());
                QTimer::singleShot(0, dialog, &QDialog::reject);
            }
        }
        return false;
    }
};

// One key press or release as the window system delivers it, with its native scan code and
// text, to the widget that has the keyboard focus (or to the one given).
inline void sendKey(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
                    const QString& text = {}, quint32 scanCode = 0, bool autoRepeat = false,
                    QWidget* target = nullptr) {
    if (!target) target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr) << "no widget has the keyboard focus";
    QKeyEvent event(type, key, modifiers, scanCode, 0, 0, text, autoRepeat);
    QApplication::sendEvent(target, &event);
}
// A press and its release.
inline void strikeKey(int key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {},
                      quint32 scanCode = 0, QWidget* target = nullptr) {
    sendKey(QEvent::KeyPress, key, modifiers, text, scanCode, false, target);
    sendKey(QEvent::KeyRelease, key, modifiers, text, scanCode, false, target);
}

// One step of a key script: a key event as the window system sends it, or something the
// player does meanwhile.
struct KeyStroke {
    QEvent::Type type = QEvent::None;  // KeyPress or KeyRelease; None: run `action`
    int key = 0;
    QString text;
    bool autoRepeat = false;
    Qt::KeyboardModifiers modifiers{};
    std::function<void()> action;
    int pauseMs = 5;                        // before the next stroke
    std::function<bool()> ready = nullptr;  // the script waits here until it holds
};
inline KeyStroke press(int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {}) {
    return {QEvent::KeyPress, key, text, false, modifiers, {}};
}
inline KeyStroke release(int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {}) {
    return {QEvent::KeyRelease, key, text, false, modifiers, {}};
}
inline KeyStroke meanwhile(std::function<void()> action) {
    return {QEvent::None, 0, {}, false, {}, std::move(action)};
}
// Time for the windows to do what takes a while, such as a message box showing its button
// pressed before it closes.
inline KeyStroke pause(int ms) {
    return {QEvent::None, 0, {}, false, {}, [] {}, ms};
}
// The script goes on once this holds.
inline KeyStroke waitUntil(std::function<bool()> ready) {
    KeyStroke stroke = meanwhile([] {});
    stroke.ready = std::move(ready);
    return stroke;
}
// A key held down through `repeats` repeats, then let go. Where the X server is asked for
// detectable auto-repeat (as the game asks it), each repeat is one more plain press; without,
// a release and a press, both marked as repeats.
inline std::vector<KeyStroke> heldKey(int key, const QString& text, int repeats, bool detectable) {
    std::vector<KeyStroke> strokes{press(key, text)};
    for (int n = 0; n < repeats; ++n) {
        if (detectable) {
            strokes.push_back(press(key, text));
        } else {
            strokes.push_back({QEvent::KeyRelease, key, text, true, {}, {}});
            strokes.push_back({QEvent::KeyPress, key, text, true, {}, {}});
        }
    }
    strokes.push_back(release(key, text));
    return strokes;
}
inline std::vector<KeyStroke> operator+(std::vector<KeyStroke> a, const std::vector<KeyStroke>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Plays the strokes a few milliseconds apart, each through the window system's own way in (the
// shortcut check, then the window with the keyboard), so a window that one stroke opens gets
// the next, as it would from the keyboard. Where no window has the keyboard, the keys go to
// the top window on the screen, as an X server without a window manager sends them to the
// window under the pointer. The flag turns true after the last stroke.
class KeyPlayer : public QObject {
public:
    KeyPlayer(std::vector<KeyStroke> strokes, QWidget* bottom)
        : strokes_(std::move(strokes)), bottom_(bottom) {
        QTimer::singleShot(0, this, [this] { next(); });
    }
    std::shared_ptr<bool> done = std::make_shared<bool>(false);

private:
    void next() {
        if (index_ == strokes_.size()) {
            *done = true;
            deleteLater();
            return;
        }
        if (const KeyStroke& waiting = strokes_[index_]; waiting.ready && !waiting.ready()) {
            QTimer::singleShot(waiting.pauseMs, this, [this] { next(); });
            return;
        }
        const KeyStroke& stroke = strokes_[index_++];
        // The next one is queued first: this one may open a modal window and run its loop.
        QTimer::singleShot(stroke.pauseMs, this, [this] { next(); });
        if (stroke.type == QEvent::None) {
            stroke.action();
            return;
        }
        QWindow* target = QGuiApplication::focusWindow();
        if (!target) {
            QWidget* top = QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                             : bottom_.data();
            target = top ? top->windowHandle() : nullptr;
        }
        if (target) {
            qt_handleKeyEvent(target, stroke.type, stroke.key, stroke.modifiers, stroke.text,
                              stroke.autoRepeat);
        }
    }

    std::vector<KeyStroke> strokes_;
    std::size_t index_ = 0;
    QPointer<QWidget> bottom_;
};
inline std::shared_ptr<bool> playKeys(std::vector<KeyStroke> strokes, QWidget* bottom) {
    return (new KeyPlayer(std::move(strokes), bottom))->done;
}

// Qt's bridge to the accessibility bus while a screen reader listens there: it takes each key
// press and release from the window system out of the way, asks the screen reader, and posts a
// copy to the same window once the answer comes, in order. Qt then checks the copy of a press
// for shortcuts once more, after the window system's own check of it. Installed last, it sees
// the keys first, as the bridge does.
class ScreenReaderKeys : public QObject {
public:
    explicit ScreenReaderKeys(int answerMs) : answerMs_(answerMs) {
        qApp->installEventFilter(this);
    }
    ~ScreenReaderKeys() override {
        qApp->removeEventFilter(this);
        for (auto& held : held_) delete held.second;
    }
    // No key is waiting for the screen reader's answer.
    bool answered() const { return held_.empty(); }

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (!event->spontaneous() ||
            (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        held_.emplace_back(
            target, new QKeyEvent(key->type(), key->key(), key->modifiers(), key->nativeScanCode(),
                                  key->nativeVirtualKey(), key->nativeModifiers(), key->text(),
                                  key->isAutoRepeat(), key->count()));
        QTimer::singleShot(answerMs_, this, [this] {
            auto [window, copy] = held_.front();
            held_.erase(held_.begin());
            if (window) {
                QCoreApplication::postEvent(window, copy);
            } else {
                delete copy;
            }
        });
        return true;
    }

private:
    int answerMs_;
    std::vector<std::pair<QPointer<QObject>, QKeyEvent*>> held_;
};

// Waits until the keyboard focus is in this window; false if it does not come within 2 s.
inline bool waitForKeyboardIn(QWidget* window) {
    window->activateWindow();
    return QTest::qWaitFor(
        [window] {
            QWidget* focus = QApplication::focusWidget();
            return focus && focus->window() == window;
        },
        2000);
}
