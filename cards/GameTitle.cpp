// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/GameTitle.h"

#include "art/ProductName.h"
#include "cards/Game.h"

QString gameTitle(const Game& game) {
    if (game.id == GameId::Table) return productName();
    return QString::fromUtf8(game.name.data(), qsizetype(game.name.size()));
}

QString rowName(const Game& game, int row) {
    const std::string_view name = game.rows[row].name;
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

QString shortRowName(const Game& game, int row) {
    const std::string_view name = game.rows[row].tableName();
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}
