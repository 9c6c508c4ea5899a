// SPDX-License-Identifier: GPL-3.0-or-later
// The font configuration the game starts with. Every text is drawn in one of a handful of
// faces from the DejaVu and Liberation folders, but fontconfig's usual set-up lists every font
// on the system: reading that list and matching each face against all of it cost the start a
// good share of its time. The game's own configuration keeps the system's and the user's rules
// (hinting, antialiasing, substitutions) but those about families it cannot find, and lists
// only the folders of its faces, which still cover Latin, Greek and Cyrillic text in file names
// and messages.
#pragma once

#include <string>
#include <vector>

namespace fontsetup {

// Makes the game's configuration fontconfig's current one; call it before the first text is
// measured or drawn. Where the faces' folders are missing, or the user points fontconfig at a
// configuration of their own, the usual configuration stays. Returns whether it was installed.
bool install();

// The folders that hold the design faces, as Debian installs them.
std::vector<std::string> faceFolders();
// The rule files of the system's configuration folder that fontconfig would read, in its order,
// less those about font families none of the face folders holds.
std::vector<std::string> ruleFiles(const std::string& ruleFolder);
// The configuration text: the given font folders, the usual cache folders and the rule files.
std::string configText(const std::vector<std::string>& fontFolders,
                       const std::vector<std::string>& rules);

}  // namespace fontsetup
