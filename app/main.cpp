// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <random>

#include "Version.h"
#include "app/HeldKeys.h"
#include "art/DesignFonts.h"
#include "art/FocusReturn.h"
#include "art/FontThread.h"
#include "art/KeyGate.h"
#include "art/TableStyle.h"
#include "cards/Deck.h"
#include "cards/Standart.h"
#include "cards/SystemClock.h"
#include "table/Accessible.h"
#include "table/HandPlay.h"
#include "table/StartingForm.h"

int main(int argc, char* argv[]) {
    FontThread fonts;
    // The menu bar belongs in the table's window, where its layout puts it, also on desktops
    // that gather menus in a bar of their own; nor does the start wait on the session bus to
    // ask whether the desktop has one.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication app(argc, argv);
    fonts.join();
    // Ties the windows to the installed desktop entry: its icon and name in the task bar.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(version::AppId));
    QApplication::setStyle(new TableStyle);
    // Every key passes the gate first: one press, one action, in the window that had it.
    KeyGate::instance();
    reportHeldKeysOnce();
    // Without a window manager, the keyboard comes back to the window under one that closes.
    FocusReturn::instance();
    registerDesignFonts();
    installAccessibleRoles();
    // Menus, tooltips and message boxes in the regular Tahoma the splash loads anyway.
    QApplication::setFont(designFont("Tahoma", 8.25, false));

    std::random_device entropy;
    MixingRandom random((std::uint64_t(entropy()) << 32) | entropy());
    SystemClock clock;
    Deck deck;
    Standart pictures(app.devicePixelRatio());
    // The game outlives its windows: the card table is built by the splash and shows it.
    HandPlay play(deck, random, clock);

    auto* splash = new StartingForm({random, clock, deck, pictures}, play);
    splash->show();
    return app.exec();
}
