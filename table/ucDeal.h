// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "art/BevelButton.h"

// The wide Deal button. It looks pressed while the mouse button is down on it, and while the
// handler of a Click raised by the Enter key runs.
class ucDeal : public BevelButton {
    Q_OBJECT
public:
    explicit ucDeal(QWidget* parent = nullptr);

    // As Enter released on it: the pressed look while the Click's handler runs.
    void clickByKey();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // Enter went down here: only then does its release act.
    bool enterPressed_ = false;
};
