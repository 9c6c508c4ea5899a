// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

// Centres a window on the screen: its client area at once, and its frame once a window
// manager has put one round it, unless the player has moved the window by then. Under Wayland
// a client has no say in where its windows go, and the compositor places them.
class ScreenCentring : public QObject {
    Q_OBJECT
public:
    // Centres the window, and its frame when it has one, for as long as it lives.
    static void apply(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ScreenCentring(QWidget* window);
    void centreFrame();

    QWidget* window_;
    QPoint placed_;  // where the client was put; anywhere else, the player moved it
};
