// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

// The rules window: an example hand for each combination.
class Form3 : public QDialog {
    Q_OBJECT
public:
    explicit Form3(QWidget* parent = nullptr);
};
