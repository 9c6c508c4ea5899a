// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/WindowSetUp.h"

#include <QApplication>

#include "Version.h"
#include "art/Accessible.h"
#include "art/DesignFonts.h"
#include "art/FocusReturn.h"
#include "art/KeyGate.h"
#include "art/TableStyle.h"

void setUpBeforeApplication() { QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar); }

void setUpWindows() {
    // Ties the windows to the installed desktop entry: its icon and name in the task bar.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(version::AppId));
    QApplication::setStyle(new TableStyle);
    // Every key passes the gate first: one press, one action, in the window that had it.
    KeyGate::instance();
    // Without a window manager, the keyboard comes back to the window under one that closes.
    FocusReturn::instance();
    registerDesignFonts();
    installAccessibleRoles();
    // Menus, tooltips and message boxes in the regular Tahoma the splash loads anyway.
    QApplication::setFont(designFont("Tahoma", 8.25, false));
}
