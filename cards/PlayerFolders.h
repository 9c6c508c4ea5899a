// SPDX-License-Identifier: GPL-3.0-or-later
// The folders the game keeps its files in, as the environment and the system name them, byte
// for byte: a home folder whose name is not UTF-8 (an old Latin-1 name, say) is still the home
// folder, and nothing is ever decoded and encoded again on its way to the file system.
#pragma once

#include <string>
#include <string_view>

namespace playerFolders {
// $HOME, or the account's home folder when it is unset.
std::string home();
// An XDG folder variable's value when it is an absolute path; the fallback otherwise.
std::string xdgFolder(const char* variable, const std::string& fallback);
// The game's data folder: $XDG_DATA_HOME/orvat-poker, or ~/.local/share/orvat-poker.
std::string data();
// The game's settings folder: $XDG_CONFIG_HOME/orvat-poker, or ~/.config/orvat-poker.
std::string config();
// The folder of the running program and its file name, as the system gives them.
std::string program();
std::string programName();
}  // namespace playerFolders
