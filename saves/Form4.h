// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

// The save/load window. Its caption, set by the opener before it is shown, says which of the
// two it does: "Load game" or "Save game".
class Form4 : public QDialog {
    Q_OBJECT
public:
    explicit Form4(QWidget* parent = nullptr);
};
