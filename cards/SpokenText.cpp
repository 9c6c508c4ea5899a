// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/SpokenText.h"

#include "cards/NumberText.h"

std::string coinsText(double amount) {
    // Only exactly 1 takes the singular: 0 and 2.5 both say "coins".
    return shortestText(amount) + (amount == 1 ? " coin" : " coins");
}

std::string spokenHand(const Hand& hand) {
    std::string text;
    for (CardCode code : hand) {
        if (!text.empty()) text += ", ";
        text += cardAccessibleName(code);
    }
    return text;
}

std::string spokenHold(const Hand& dealt, int heldMask) {
    std::string text;
    int drawn = 0;
    for (int i = 0; i < int(dealt.size()); ++i) {
        // Bit i set means position i is held; every card not held is counted as drawn.
        if (!(heldMask >> i & 1)) {
            ++drawn;
            continue;
        }
        text += cardAccessibleName(dealt[i]) + ", ";
    }
    // Mask 0b00011 gives the first two cards' names, then "held, ", then "3 drawn".
    text += text.empty() ? "None held, " : "held, ";
    return text + (drawn == 0 ? std::string("none") : std::to_string(drawn)) + " drawn";
}

std::string spokenResult(PayoutRow row, double win) {
    // NoWin says no amount, whatever win is passed.
    if (row == PayoutRow::NoWin) return "No win";
    return std::string(kRowNames[rowIndex(row)]) + ", wins " + coinsText(win);
}

std::string spokenHand(const Hand& hand, const Game& game) {
    std::string text;
    for (CardCode code : hand) {
        if (!text.empty()) text += ", ";
        text += cardAccessibleName(code, false, game.marksWild(code));
    }
    return text;
}

std::string spokenResult(const Game& game, int row, double win) {
    // A negative row or one past the game's last is spoken as no win.
    if (row < 0 || row >= game.rowCount()) return "No win";
    return std::string(game.rows[row].name) + ", wins " + coinsText(win);
}
