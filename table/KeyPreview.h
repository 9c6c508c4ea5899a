// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSet>
#include <functional>

class QKeyEvent;
class QWidget;

// Lets a window see each key event of its own before the focused control does. The handler
// sees every press and release once; returning true keeps the event from the control.
//
// A release whose press went to another window is dropped before the handler and the
// control see it: when a question box closes on the press of Enter, the release that follows
// lands here and must not act a second time.
class KeyPreview : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<bool(QKeyEvent*)>;
    KeyPreview(QWidget* window, Handler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    Handler handler_;
    QSet<quint64> pressed_;  // keys pressed in this window and not yet released
};
