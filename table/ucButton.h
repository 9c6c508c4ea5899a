// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "art/BevelButton.h"

// The "Hold" button under a card. A held card shows it pressed, orange, with a yellow caption.
// It starts disabled and not held. While enabled the keyboard reaches it by Tab and the arrow
// keys: Space holds or lets go as a click does, Enter is the player's Enter on Deal.
class ucButton : public BevelButton {
    Q_OBJECT
public:
    explicit ucButton(QWidget* parent = nullptr);

    bool Holded() const { return holded_; }
    // Stores the flag and draws the held or the normal look, on every write.
    void Holded(bool New_Holded);

    bool checkable() const override { return true; }
    bool checked() const override { return holded_; }

signals:
    void enterReleased();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void underlineCaption(bool underlined);

    bool holded_ = false;
    int keyDown_ = 0;  // Space or Enter went down here: only then does its release act
};
