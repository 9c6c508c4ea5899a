// SPDX-License-Identifier: GPL-3.0-or-later
#include <malloc.h>

#include <QApplication>
#include <random>

#include "Version.h"
#include "app/HeldKeys.h"
#include "art/FontSetup.h"
#include "art/Look.h"
#include "art/TableStyle.h"
#include "cards/Deck.h"
#include "cards/Standart.h"
#include "cards/SystemClock.h"
#include "table/Accessible.h"
#include "table/HandPlay.h"
#include "table/StartingForm.h"

int main(int argc, char* argv[]) {
    // One heap for every thread: the game's threads are the toolkit's helpers and the font
    // reader, which allocate little, and a heap of their own each costs memory pages.
    mallopt(M_ARENA_MAX, 1);
    FontSetup fonts;  // read while the application connects to the display
    QApplication app(argc, argv);
    fonts.install();
    // Ties the windows to the installed desktop entry: its icon and name in the task bar.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(version::AppId));
    QApplication::setStyle(new TableStyle);
    reportHeldKeysOnce();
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
