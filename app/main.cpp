// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <random>

#include "app/HeldKeys.h"
#include "art/FontThread.h"
#include "art/WindowSetUp.h"
#include "cards/Deck.h"
#include "cards/PlayRecord.h"
#include "cards/Standart.h"
#include "cards/SystemClock.h"
#include "table/HandPlay.h"
#include "table/StartingForm.h"

int main(int argc, char* argv[]) {
    FontThread fonts;
    setUpBeforeApplication();
    QApplication app(argc, argv);
    fonts.join();
    setUpWindows();
    reportHeldKeysOnce();

    // The services, the play of a hand and its record live for the whole run; the windows
    // show them.
    std::random_device entropy;
    MixingRandom random((std::uint64_t(entropy()) << 32) | entropy());
    SystemClock clock;
    Deck deck;
    Standart pictures(app.devicePixelRatio());
    HandPlay play(deck, random, clock);
    PlayRecord record;
    play.setRecord(&record);

    auto* splash = new StartingForm({random, clock, deck, pictures}, play, record);
    splash->show();
    return app.exec();
}
