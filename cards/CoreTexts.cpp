// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/CoreTexts.h"

#include <QCoreApplication>
#include <string>

namespace {
// The context the translations keep them under.
constexpr const char* kContext = "CoreTexts";

// clang-format off
constexpr const char* kTexts[] = {
    // The table's own game's rows: the design's own words.
    QT_TRANSLATE_NOOP("CoreTexts", "Royal flash"),
    QT_TRANSLATE_NOOP("CoreTexts", "Street flash"),
    QT_TRANSLATE_NOOP("CoreTexts", "Four of a kind"),
    QT_TRANSLATE_NOOP("CoreTexts", "Full house"),
    QT_TRANSLATE_NOOP("CoreTexts", "Flash"),
    QT_TRANSLATE_NOOP("CoreTexts", "Street"),
    QT_TRANSLATE_NOOP("CoreTexts", "Three of a kind"),
    QT_TRANSLATE_NOOP("CoreTexts", "Double pair"),
    QT_TRANSLATE_NOOP("CoreTexts", "Two of a kind"),
    // The other games' rows, whole and as the card table shortens them.
    QT_TRANSLATE_NOOP("CoreTexts", "Royal flush"),
    QT_TRANSLATE_NOOP("CoreTexts", "Straight flush"),
    QT_TRANSLATE_NOOP("CoreTexts", "Flush"),
    QT_TRANSLATE_NOOP("CoreTexts", "Straight"),
    QT_TRANSLATE_NOOP("CoreTexts", "Two pair"),
    QT_TRANSLATE_NOOP("CoreTexts", "Jacks or better"),
    QT_TRANSLATE_NOOP("CoreTexts", "Kings or better"),
    QT_TRANSLATE_NOOP("CoreTexts", "Four aces"),
    QT_TRANSLATE_NOOP("CoreTexts", "Four 2s-4s"),
    QT_TRANSLATE_NOOP("CoreTexts", "Four 5s-Ks"),
    QT_TRANSLATE_NOOP("CoreTexts", "Four aces with a 2, 3 or 4"),
    QT_TRANSLATE_NOOP("CoreTexts", "Four aces + 2-4"),
    QT_TRANSLATE_NOOP("CoreTexts", "Four 2s-4s with an A, 2, 3 or 4"),
    QT_TRANSLATE_NOOP("CoreTexts", "Four 2-4s + A-4"),
    QT_TRANSLATE_NOOP("CoreTexts", "Natural royal flush"),
    QT_TRANSLATE_NOOP("CoreTexts", "Natural royal"),
    QT_TRANSLATE_NOOP("CoreTexts", "Four deuces"),
    QT_TRANSLATE_NOOP("CoreTexts", "Wild royal flush"),
    QT_TRANSLATE_NOOP("CoreTexts", "Five of a kind"),
    // The games.
    QT_TRANSLATE_NOOP("CoreTexts", "The table's own game"),
    QT_TRANSLATE_NOOP("CoreTexts", "Jacks or Better 9/6"),
    QT_TRANSLATE_NOOP("CoreTexts", "Bonus Poker 8/5"),
    QT_TRANSLATE_NOOP("CoreTexts", "Double Double Bonus 9/6"),
    QT_TRANSLATE_NOOP("CoreTexts", "Deuces Wild"),
    QT_TRANSLATE_NOOP("CoreTexts", "Joker Poker (Kings or better)"),
    // Their rules, and the double-up's.
    QT_TRANSLATE_NOOP("CoreTexts", "A pair of Jacks or better pays. The Ace is high only: A-2-3-4-5 is no straight."),
    QT_TRANSLATE_NOOP("CoreTexts", "A pair of Jacks or better pays. A-2-3-4-5 is a straight."),
    QT_TRANSLATE_NOOP("CoreTexts", "As Jacks or Better, but four of a kind pays more for Aces, and for Twos to Fours."),
    QT_TRANSLATE_NOOP("CoreTexts", "Four Aces, and four Twos to Fours, pay more, and more again with an Ace, Two, Three or Four as the fifth card. Two pair pays only the bet back."),
    QT_TRANSLATE_NOOP("CoreTexts", "The four Twos are wild: each stands for whatever card makes the best hand. Three of a kind is the least hand that pays."),
    QT_TRANSLATE_NOOP("CoreTexts", "53 cards: the joker is wild and stands for whatever card makes the best hand. A pair of Kings or better pays."),
    QT_TRANSLATE_NOOP("CoreTexts", "Double-up: the hidden card comes from a plain deck of 52 cards in every game, so the joker never comes up there and a Two is a Two."),
    // Why a slot could not be read.
    QT_TRANSLATE_NOOP("CoreTexts", "the file is gone"),
    QT_TRANSLATE_NOOP("CoreTexts", "the file is far larger than a saved game"),
    QT_TRANSLATE_NOOP("CoreTexts", "the file is not a saved game"),
    QT_TRANSLATE_NOOP("CoreTexts", "the file names no game"),
};
// clang-format on
}  // namespace

QString coreText(std::string_view text) {
    const std::string source(text);
    return QCoreApplication::translate(kContext, source.c_str());
}

std::span<const char* const> coreTexts() { return kTexts; }
