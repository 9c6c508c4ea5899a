// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// The desktop's widget style, less one icon: the menu bar builds an overflow button at its
// creation and asks for its arrow picture, which reads every image plugin from disk. The
// card table's two menus always fit, so the button never shows, and the start is spared that
// work and memory.
class TableStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
