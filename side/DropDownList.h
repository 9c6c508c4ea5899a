// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>

// A drop-down list in one flat colour, its box and its list alike (its palette's Button
// colour), where the desktop's style would shade it as a button; it tells when the player
// opens its list.
class DropDownList : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;

    void showPopup() override;

signals:
    void listOpened();

protected:
    void paintEvent(QPaintEvent* event) override;
};
