// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/TableStyle.h"

QIcon TableStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                               const QWidget* widget) const {
    // An empty icon for both overflow arrows; every other icon comes from the desktop style
    // unchanged.
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) {
        return {};
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}
