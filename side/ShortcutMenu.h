// SPDX-License-Identifier: GPL-3.0-or-later
// The two "Make shortcut" commands of the card table's menu, for this user and this program.
#pragma once

#include <array>

#include "side/Shortcuts.h"

class QAction;
class QWidget;

// The user's desktop folder as the user's user-dirs.dirs names it (~/Desktop where it names
// none), and the applications menu's folder.
shortcuts::Folders userShortcutFolders();
// The running program: its name, directory and executable, the maker's web address, and the
// launchers' words in every language the game has.
shortcuts::Program thisProgram();
std::vector<shortcuts::Translation> launcherTranslations();

// Greys out each command whose shortcut exists already.
void refreshShortcutItems(const std::array<QAction*, 2>& items);
// Makes the shortcut of command `index`, then refreshes the commands, also after a failure,
// which is shown to the player: a launcher that was written greys out its command.
void makeShortcut(int index, const std::array<QAction*, 2>& items, QWidget* parent);
