// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QString>

// A card-sized picture and the name it carries (the card's Russian name for a face).
struct Picture {
    QPixmap pixmap;
    QString name;
};
