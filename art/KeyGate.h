// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEvent>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QKeyEvent;
class QWidget;

// Every key event of the program passes here first: one press of a key gives at most one
// action, in the window that had the press.
//
// A key held down comes again and again as presses: marked as repeats, or, where the X server
// is asked to report held keys as such, unmarked. The gate lets none of them reach a window,
// but for the keys that edit and move the cursor, which repeat as usual in the window that had
// their first press. A release acts only in the window its press went to: when a question box
// closes on the press of Enter, the release (and any repeat) lands on the window below and
// must not act there too.
//
// A window may see its own keys before its controls do (its key preview): the gate hands each
// press and release that it lets through to the window's handler first.
//
// While a screen reader listens on the accessibility bus, Qt's bridge to it takes every press
// and release out of the way, asks the screen reader about it and hands a copy in when it has
// answered, with a shortcut check of its own; the first shortcut check of the press has come
// meanwhile. That check went ahead of its press: the copy's check is the same press again.

// A key preview for a window that Esc closes when it comes up, so a held Esc closes it once
// and its press never reaches the dialog's own Esc handling, which acts on the press. True
// for Esc: the control with the focus never sees it.
bool escClosesOnRelease(QWidget* window, const QKeyEvent* key);

class KeyGate : public QObject {
    Q_OBJECT
public:
    // Returning true keeps the event from the control that has the focus.
    using Preview = std::function<bool(QKeyEvent*)>;
    // Whether the key of this scan code is down now, as the window system knows it.
    using KeyIsDown = std::function<bool(quint32 scanCode)>;

    // The one gate of the application, installed on it the first time it is asked for.
    static KeyGate& instance();

    // The window's key preview, for as long as the window lives.
    void setPreview(QWidget* window, Preview preview);

    // Whether the window system repeats a held key as plain presses. A release can go astray
    // (to a window a modal one blocks, which passes it to nobody), so then, each time a window
    // of ours takes the keyboard, the keys still thought down are looked up again.
    void setHeldKeysUnmarked(bool unmarked, KeyIsDown keyIsDown = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit KeyGate(QObject* parent);

    // A key that went down and has not come up yet.
    struct Down {
        quint32 scanCode;  // 0 where the platform gives none
        int key;
        QPointer<QWidget> window;  // where its press went
        // Only its shortcut check has come; the press may be held back by the screen reader's
        // bridge, and then comes again with a check of its own.
        bool onlyChecked = false;
    };
    Down* find(const QKeyEvent* key);
    void forget(const Down* down);
    bool admit(QEvent::Type type, QKeyEvent* key, QWidget* window);
    bool admitPress(QKeyEvent* key, QWidget* window, bool announced);
    void forgetChecksAheadOf(const QKeyEvent* key);
    void forgetKeysUp();

    std::vector<Down> down_;
    // The key of a shortcut check just let through: the press that follows it, if no shortcut
    // takes it, is the same press.
    int pendingPress_ = 0;
    bool heldKeysUnmarked_ = false;
    KeyIsDown keyIsDown_;
    QHash<QWidget*, Preview> previews_;
};
