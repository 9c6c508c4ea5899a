// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

// The bet box: up to three digits, the whole text selected when it takes the focus, and a
// signal when the focus moves from it to another control of its window, which runs the bet
// validation.
class BetBox : public QLineEdit {
    Q_OBJECT
public:
    explicit BetBox(QWidget* parent = nullptr);

signals:
    void lostFocus();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool selectAllOnRelease_ = false;
};
