// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The folder of the save slots, ending in a separator: "Save" beside the program when that
// folder is there or can be made there, whether or not the player may write to it (the games in
// it are listed all the same, and a save that fails says where); otherwise, as in a system-wide
// install, "Save" in the player's own data folder.
std::string saveFolder(const std::string& programFolder, const std::string& dataFolder);
