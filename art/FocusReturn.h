// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

// Hands the keyboard back to the window under one that closes, and gives it to a window when
// it first appears. A window manager does that itself; without one nobody does, and the
// table's menu keys (F1, F2, Ctrl+F3 ...) stay dead until it is clicked. Under Wayland the
// compositor alone decides where the keyboard goes, and nothing is asked of it.
class FocusReturn : public QObject {
    Q_OBJECT
public:
    // The one instance of the application, installed on it the first time it is asked for.
    static FocusReturn& instance();

    // Gives the window the keyboard unless one of ours has it already.
    static void activate(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FocusReturn(QObject* parent);
};
