// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "art/BevelButton.h"

// The "Hold" button under a card. A held card shows it pressed, orange, with a yellow caption.
// It starts disabled and not held.
class ucButton : public BevelButton {
    Q_OBJECT
public:
    explicit ucButton(QWidget* parent = nullptr);

    bool Holded() const { return holded_; }
    // Stores the flag and draws the held or the normal look, on every write.
    void Holded(bool New_Holded);

    bool checkable() const override { return true; }
    bool checked() const override { return holded_; }

private:
    bool holded_ = false;
};
