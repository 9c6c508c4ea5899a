// SPDX-License-Identifier: GPL-3.0-or-later
// The core speaks English only: the texts of it that the windows show (the games' and their
// rows' names, the rules) are translated here, where they are shown.
#pragma once

#include <QString>
#include <span>
#include <string_view>

// The core's text in the language spoken; a text the list lacks stays as it is.
QString coreText(std::string_view text);
// Every core text the windows translate, as lupdate finds them.
std::span<const char* const> coreTexts();
