// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// A transparent area that reports clicks: a press and a release of the left button on it.
// The second press of a double click is no click, unless the area counts every click (a card
// held and let go again quickly is two clicks) and the first press was its own too: a double
// click whose first click closed a window over the area is no click on it.
class ClickArea : public QWidget {
    Q_OBJECT
public:
    explicit ClickArea(QWidget* parent = nullptr);

    void setDoubleClickIsClick(bool counts) { doubleClickIsClick_ = counts; }

signals:
    void Click();
    void pressed();
    void released();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool pressedInside_ = false;
    quint64 lastPressTime_ = 0;  // the event time of the area's last press; 0 for none yet
    bool secondPressOfDoubleClick_ = false;
    bool doubleClickIsClick_ = false;
};
