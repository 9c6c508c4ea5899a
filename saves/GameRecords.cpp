// SPDX-License-Identifier: GPL-3.0-or-later
#include "saves/GameRecords.h"

#include <filesystem>

#include "cards/Games.h"

GameRecords::GameRecords(std::string tableFile) : tableFile_(std::move(tableFile)) {}

std::string GameRecords::pathOf(const Game& game) const {
    // The table's own game, and every game when no file is named, uses tableFile_ itself; others
    // add their key before the extension: /x/record.txt with key deuces-wild gives
    // /x/record-deuces-wild.txt.
    if (tableFile_.empty() || game.id == GameId::Table) return tableFile_;
    std::filesystem::path file(tableFile_);
    file.replace_filename(file.stem().string() + "-" + std::string(game.key) +
                          file.extension().string());
    return file.string();
}

void GameRecords::keepIn(std::string tableFile) {
    tableFile_ = std::move(tableFile);
    for (const Game& game : Games::all()) {
        // Only keepers already made are moved; the rest take the new path when of first makes
        // them.
        if (auto& keeper = keepers_[static_cast<int>(game.id)]) keeper->keepIn(pathOf(game));
    }
}

RecordKeeper& GameRecords::of(const Game& game) {
    auto& keeper = keepers_[static_cast<int>(game.id)];
    // Made on the first ask and kept for the object's life, so later calls return the same keeper.
    if (!keeper) keeper = std::make_unique<RecordKeeper>(pathOf(game), game);
    return *keeper;
}

bool GameRecords::opened(const Game& game) const {
    return keepers_[static_cast<int>(game.id)] != nullptr;
}
