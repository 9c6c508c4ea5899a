// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/GameTitle.h"

#include "art/ProductName.h"
#include "cards/CoreTexts.h"
#include "cards/Game.h"

QString gameTitle(const Game& game) {
    // The table's own game takes the product's name. Every other game's name goes through
    // coreText.
    if (game.id == GameId::Table) return productName();
    return coreText(game.name);
}

QString rowName(const Game& game, int row) { return coreText(game.rows[row].name); }

QString shortRowName(const Game& game, int row) {
    // `row` must be below rowCount(). tableName() falls back to the full name, and the game's key
    // is passed to tableText along with it.
    return tableText(game.rows[row].tableName(), game.key);
}
