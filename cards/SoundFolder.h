// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The folder of the game's sound files: "sounds" beside the program, as in the build tree, or
// where an install puts them, relative to the program's folder (ORVAT_SOUNDS_FROM_PROGRAM,
// "../share/orvat-poker/sounds"). Empty when neither holds them: the game is then silent.
std::string soundFolder(const std::string& programFolder);
