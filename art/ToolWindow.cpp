// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/ToolWindow.h"

#include <QWidget>

#include "art/Twips.h"

void makeToolWindow(QWidget* window, int widthTwips, int heightTwips) {
    // CustomizeWindowHint drops the default title-bar buttons, so only the title and close box
    // named here remain.
    window->setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint);
    window->setFixedSize(twips(widthTwips), twips(heightTwips));
}
