// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "app/CanberraSounds.h"
#include "app/HeldKeys.h"
#include "art/FontThread.h"
#include "art/StartTrace.h"
#include "art/Translations.h"
#include "art/WindowSetUp.h"
#include "art/WindowSystem.h"
#include "cards/Deck.h"
#include "cards/LanguageChoice.h"
#include "cards/PlayerFolders.h"
#include "cards/SoundFolder.h"
#include "cards/SoundSwitch.h"
#include "cards/Standart.h"
#include "cards/SystemClock.h"
#include "saves/GameRecords.h"
#include "saves/PlayerSettings.h"
#include "table/HandPlay.h"
#include "table/StartingForm.h"

namespace {
// One run of the game: the services, the play of a hand and its records live as long as it;
// the windows show them, and go first. The record of all runs of each game is kept in the
// player's data folder, beside the Save folder of a system-wide install; only the game played
// has its record read.
int runGame(QApplication& app) {
    std::random_device entropy;
    MixingRandom random((std::uint64_t(entropy()) << 32) | entropy());
    SystemClock clock;
    // Seeded once here, from the system's entropy and the clock, for everything the run
    // draws: the back design, the shuffles and the double-up cards.
    random.reseed(clock.secondsSinceMidnight());
    Deck deck;
    Standart pictures(app.devicePixelRatio());
    // Connects to the sound server only at the first sound, once the player has turned the
    // sounds on.
    CanberraSounds player(soundFolder(playerFolders::program()));
    SoundSwitch sounds(player);
    // The settings name the game the table is laid out for, so they are read before it is
    // built (a file of a few lines); the record of all runs is read once the table is drawn:
    // it shows none of it.
    PlayerSettings settings(playerFolders::config() + "/" + PlayerSettings::kFileName);
    // The windows speak the player's language from the first: the splash's word too.
    translations::use(QString::fromStdString(
        chosenLanguage(settings.language(), LanguageEnvironment::current(), kGameLanguages)));
    traceStart("translations installed");
    HandPlay play(deck, random, clock, sounds);
    GameRecords records;
    play.useGame(settings.game());
    play.setRecords(&records);
    traceStart("services made");

    auto* splash =
        new StartingForm({random, clock, deck, pictures, sounds, settings}, play, records);
    splash->readAfterTableDrawn(
        [&records] { records.keepIn(playerFolders::data() + "/record.txt"); });
    traceStart("splash built");
    splash->show();
    traceStart("splash shown");
    const int status = app.exec();
    // A window still there (the run ended from the lose question) goes before the game it
    // shows; the windows it opened go with it.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->parentWidget()) delete window;
    }
    return status;
}
}  // namespace

int main(int argc, char* argv[]) {
    traceStart("main");
    FontThread fonts;
    setUpBeforeApplication();
    QApplication app(argc, argv);
    traceStart("application connected to the display");
    fonts.join();
    traceStart("font configuration read");
    setUpWindows();
    reportHeldKeysOnce();
    traceStart("windows set up");

    const int status = runGame(app);
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    // Qt 6.4's Wayland plugin, taking its connection down, can wait for good for its event
    // thread, which waits for a read that never comes: the game's own work is done and its
    // files are written by now, so the run ends here instead.
    if (onWayland()) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
#endif
    return status;
}
