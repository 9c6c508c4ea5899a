// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <memory>
#include <string>

#include "cards/Game.h"
#include "saves/RecordKeeper.h"

// The records of every game, each in a file of its own beside the table's own game's: that one
// is the file named (record.txt), and each other game's adds its key to the name
// (record-deuces-wild.txt), so an older copy of the program only ever reads the table's own.
// A game's record is read when it is first asked for: the games not played are never read.
class GameRecords {
public:
    // The records kept beside tableFile; with no file named, in memory only.
    explicit GameRecords(std::string tableFile = {});
    // Keeps the records beside tableFile from now on: the records already asked for read
    // theirs. Before any hand is played.
    void keepIn(std::string tableFile);
    GameRecords(const GameRecords&) = delete;
    GameRecords& operator=(const GameRecords&) = delete;

    RecordKeeper& of(const Game& game);
    // Whether the game's record has been read in this run.
    bool opened(const Game& game) const;
    // The file a game's record is kept in: "" for a record in memory.
    std::string pathOf(const Game& game) const;

private:
    std::string tableFile_;
    std::array<std::unique_ptr<RecordKeeper>, kGameCount> keepers_;
};
