// SPDX-License-Identifier: GPL-3.0-or-later
// The core speaks English only: the texts of it that the windows show (the games' and their
// rows' names, the rules) are translated here, where they are shown.
#pragma once

#include <QString>
#include <span>
#include <string_view>

#include "cards/Message.h"

// The core's text in the language spoken; a text the list lacks stays as it is.
QString coreText(std::string_view text);
// A message of the core in the language spoken, and the messages within it; numbers, paths,
// words of a file and the system's words as they are.
QString coreText(const Message& message);
// Every core text the windows translate, as lupdate finds them.
std::span<const char* const> coreTexts();

// A row's name as the card table's narrow column shows it: the language's shorter form where it
// has one, for this game (by its key) or for every game; otherwise coreText(text).
QString tableText(std::string_view text, std::string_view gameKey);
// The shorter forms a language may give: a row's name, and the game it is for or none.
struct TableForm {
    const char* text;
    const char* game;
};
std::span<const TableForm> tableForms();
