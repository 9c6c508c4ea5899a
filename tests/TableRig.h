// SPDX-License-Identifier: GPL-3.0-or-later
// A card table's services wired as the program wires them, with stand-ins where a test or a
// benchmark must have the say: the random source, the clock and the deck are its own, the
// sounds are recorded, and the settings and the record of all runs are kept where it says
// (in memory when it names no file).
#pragma once

#include <memory>
#include <string>

#include "TestDoubles.h"
#include "cards/Games.h"
#include "cards/SoundSwitch.h"
#include "cards/Standart.h"
#include "saves/GameRecords.h"
#include "saves/PlayerSettings.h"
#include "saves/RecordKeeper.h"
#include "table/Form1.h"
#include "table/GameServices.h"
#include "table/HandPlay.h"

struct TableRig {
    TableRig(RandomSource& random, const Clock& clock, Deck& deck, std::string recordFile = {},
             std::string settingsFile = {})
        : settings(std::move(settingsFile)),
          services{random, clock, deck, pictures, sounds, settings},
          play(deck, random, clock, sounds),
          games(std::move(recordFile)),
          records(games.of(Games::table())) {
        play.setRecords(&games);
    }
    TableRig(const TableRig&) = delete;
    TableRig& operator=(const TableRig&) = delete;

    // The card table, made as the splash makes it (not shown).
    std::unique_ptr<Form1> table() { return std::make_unique<Form1>(services, play, games); }

    Standart pictures{1.0};
    RecordingSounds heard;  // what got past the Sound item
    SoundSwitch sounds{heard};
    PlayerSettings settings;
    GameServices services;
    HandPlay play;          // outlives the window, as in the program
    GameRecords games;      // each game's record beside the table's own game's file
    RecordKeeper& records;  // the table's own game's
};
