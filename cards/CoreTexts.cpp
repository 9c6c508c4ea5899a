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
    QT_TRANSLATE_NOOP("CoreTexts", "the game %1 is not one this program knows"),
    QT_TRANSLATE_NOOP("CoreTexts", "the file is of version %1, which this program cannot read"),
    QT_TRANSLATE_NOOP("CoreTexts", "CurrentCard %1 is not a deck position from 1 to %2"),
    QT_TRANSLATE_NOOP("CoreTexts", "%1 %2 is not a card from 1 to 52"),
    QT_TRANSLATE_NOOP("CoreTexts", "the deck holds %1 cards, not %2"),
    QT_TRANSLATE_NOOP("CoreTexts", "the balance %1 is not a whole number of coins from 0 to %2"),
    QT_TRANSLATE_NOOP("CoreTexts", "the bet %1 is not a whole number of coins"),
    QT_TRANSLATE_NOOP("CoreTexts", "the deck position %1 is outside 1 to %2"),
    QT_TRANSLATE_NOOP("CoreTexts", "the card at deck position %1 is %2, not a card"),
    QT_TRANSLATE_NOOP("CoreTexts", "the card %1 is in the deck twice"),
    // Why a file could not be read or written, besides the system's own words.
    QT_TRANSLATE_NOOP("CoreTexts", "it is not a regular file"),
    QT_TRANSLATE_NOOP("CoreTexts", "the file is read-only"),
    QT_TRANSLATE_NOOP("CoreTexts", "the file is far larger than it should be"),
    QT_TRANSLATE_NOOP("CoreTexts", "the file would grow too large"),
    // The record of play: what is told of its file, and why the file could not be read.
    QT_TRANSLATE_NOOP("CoreTexts", "The record of your play in %1 could not be read (%2). It was moved to %3, and a fresh record started."),
    QT_TRANSLATE_NOOP("CoreTexts", "The record of your play in %1 could not be read (%2) nor moved aside. It is left as it is, and this run's play is not kept."),
    QT_TRANSLATE_NOOP("CoreTexts", "The record of your play could not be written to %1 (%2). Play goes on; the hands are written with the next hand that can be."),
    QT_TRANSLATE_NOOP("CoreTexts", "no record of this game, or another version"),
    QT_TRANSLATE_NOOP("CoreTexts", "the file is larger than any record"),
    QT_TRANSLATE_NOOP("CoreTexts", "line %1: %2"),
    QT_TRANSLATE_NOOP("CoreTexts", "the line is not ended (the file is cut)"),
    QT_TRANSLATE_NOOP("CoreTexts", "an empty item"),
    QT_TRANSLATE_NOOP("CoreTexts", "%1 expected"),
    QT_TRANSLATE_NOOP("CoreTexts", "not %1 items"),
    QT_TRANSLATE_NOOP("CoreTexts", "not a whole number from %1 to %2"),
    QT_TRANSLATE_NOOP("CoreTexts", "not a number from %1 to %2"),
    QT_TRANSLATE_NOOP("CoreTexts", "a card twice in a hand"),
    QT_TRANSLATE_NOOP("CoreTexts", "no warning of the trainer"),
    QT_TRANSLATE_NOOP("CoreTexts", "the record of another table"),
    QT_TRANSLATE_NOOP("CoreTexts", "a draw cannot follow that warning"),
    QT_TRANSLATE_NOOP("CoreTexts", "more wins than hands"),
    QT_TRANSLATE_NOOP("CoreTexts", "too many spans"),
    QT_TRANSLATE_NOOP("CoreTexts", "the chart's spans do not fit together"),
    QT_TRANSLATE_NOOP("CoreTexts", "more mistakes than are kept"),
    QT_TRANSLATE_NOOP("CoreTexts", "more holds waiting than are kept"),
    QT_TRANSLATE_NOOP("CoreTexts", "\"draw\" or \"back\", as the warning allows"),
    QT_TRANSLATE_NOOP("CoreTexts", "more after the end"),
    // The shortcut items' failures: the path and the system's words follow on lines of their own.
    QT_TRANSLATE_NOOP("CoreTexts", "The folder could not be made:"),
    QT_TRANSLATE_NOOP("CoreTexts", "The shortcut could not be written:"),
    QT_TRANSLATE_NOOP("CoreTexts", "The shortcut could not be marked executable:"),
};

// Where a language's name of a row is too long for the card table, the table shows a shorter
// one; a game's own comes first (a wild royal flush is won with a joker in one game and with a
// Two in the other). The English has none.
constexpr const char* kTableContext = "CardTable";
constexpr TableForm kTableForms[] = {
    {QT_TRANSLATE_NOOP("CardTable", "Jacks or better"), nullptr},
    {QT_TRANSLATE_NOOP("CardTable", "Kings or better"), nullptr},
    QT_TRANSLATE_NOOP3("CardTable", "Wild royal flush", "deuces-wild"),
    QT_TRANSLATE_NOOP3("CardTable", "Wild royal flush", "joker"),
};
// clang-format on
}  // namespace

QString coreText(std::string_view text) {
    const std::string source(text);
    return QCoreApplication::translate(kContext, source.c_str());
}

QString coreText(const Message& message) {
    if (!message.english()) return QString::fromLocal8Bit(message);
    const QString english = QCoreApplication::translate(kContext, message.english());
    // The places filled in one pass: a value holding "%1" stays as it is.
    QString text;
    for (qsizetype i = 0; i < english.size(); ++i) {
        const int place = i + 1 < english.size() ? english[i + 1].digitValue() - 1 : -1;
        if (english[i] == u'%' && place >= 0 && std::size_t(place) < message.values().size()) {
            text += coreText(message.values()[place]);
            ++i;
        } else {
            text += english[i];
        }
    }
    return text;
}

std::span<const char* const> coreTexts() { return kTexts; }

QString tableText(std::string_view text, std::string_view gameKey) {
    const std::string source(text);
    const std::string game(gameKey);
    const QString english = QString::fromUtf8(source);
    // The game's own form first, then the form for every game.
    for (const char* comment : {game.c_str(), static_cast<const char*>(nullptr)}) {
        const QString shorter = QCoreApplication::translate(kTableContext, source.c_str(), comment);
        if (shorter != english) return shorter;
    }
    return coreText(text);
}

std::span<const TableForm> tableForms() { return kTableForms; }
