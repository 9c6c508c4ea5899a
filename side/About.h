// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

// The About window: version, copyright, licence and the maker's web address.
class About : public QDialog {
    Q_OBJECT
public:
    explicit About(QWidget* parent = nullptr);
};
