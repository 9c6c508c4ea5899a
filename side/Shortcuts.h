// SPDX-License-Identifier: GPL-3.0-or-later
// Shortcuts to the program on the desktop and in the applications menu, as freedesktop desktop
// entries: their names and places, their contents, and the rule that greys out a menu command
// whose shortcut exists. Plain file work, so it runs against any pair of folders.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/Message.h"

namespace shortcuts {

// The launchers' own words, in English; the translations come with the program.
inline constexpr std::string_view kProgramComment =
    "Five-card draw video poker: hold, draw and double up";
inline constexpr std::string_view kWebName = "Web Site";

// The launchers' words in another language, which desktops show in that language.
struct Translation {
    std::string language;  // "de"
    std::string comment;   // of the program's launcher
    std::string webName;   // of the web launcher
};

// What a shortcut says about the program.
struct Program {
    std::string productName;  // shown to the player as it is, leading dot and all
    std::string appDir;       // the directory of the running executable, as the system gives it
    std::string exeName;      // the executable's file name
    std::string webAddress;
    // The installed icon's name in the desktop's icon theme, for a program whose folder has
    // no icon file of its own; empty where it has one.
    std::string themeIcon;
    std::vector<Translation> translations;
};

// The user's desktop folder and the folder the applications menu reads.
struct Folders {
    std::filesystem::path desktop;
    std::filesystem::path programs;
};

// The two menu commands: 0 puts a shortcut on the desktop, 1 into the applications menu.
inline constexpr int kDesktop = 0;
inline constexpr int kStartMenu = 1;
using MenuItems = std::array<bool, 2>;  // enabled flags

// A leading dot hides a file here, so file and folder names go without it.
std::string fileStem(std::string_view productName);

std::string executablePath(const Program& program);
// The picture the program's shortcuts show: an icon file beside the executable, or the theme
// icon when one is named.
std::string iconPath(const Program& program);

std::filesystem::path desktopShortcut(const Folders& folders, std::string_view productName);
std::filesystem::path startMenuFolder(const Folders& folders, std::string_view productName);
std::filesystem::path startMenuShortcut(const Folders& folders, std::string_view productName);
std::filesystem::path webShortcut(const Folders& folders, std::string_view productName);

// A value of type string in a desktop entry: backslashes, line breaks and a leading blank
// escaped.
std::string escapeValue(std::string_view text);
// One argument of an Exec line: quoted when it holds a reserved character, with the quote,
// backquote, dollar and backslash escaped inside the quotes, and % doubled. The result still
// needs escapeValue.
std::string execArgument(std::string_view argument);

std::string programEntry(const Program& program);
std::string webEntry(const Program& program);

// Where the folders lie. The desktop is the folder the user's user-dirs.dirs names, given its
// text: a shell fragment of lines XDG_DESKTOP_DIR="$HOME/Desktop" (the last such line counts; a
// value is $HOME, $HOME/... or an absolute path), and ~/Desktop where it names none. That file
// lies in $XDG_CONFIG_HOME, which defaults to ~/.config. The menu folder is under
// $XDG_DATA_HOME, which defaults to ~/.local/share. Relative XDG folders are ignored.
std::filesystem::path desktopFolder(std::string_view userDirs, std::string_view home);
std::filesystem::path userDirsFile(std::string_view xdgConfigHome, std::string_view home);
std::filesystem::path programsFolder(std::string_view xdgDataHome, std::string_view home);

// Disables the command whose shortcut exists; it never enables one. The menu command depends
// only on the program's own shortcut, not on the folder or the web shortcut beside it.
void refreshMenu(const Folders& folders, std::string_view productName, MenuItems& items);

// Writes the shortcut of command `index` (any other index writes nothing). Returns what went
// wrong, for the player, or nothing when every file was written. The program's shortcuts are
// marked executable, as desktops ask of a launcher; the web shortcut is written anew each time.
std::optional<Message> make(int index, const Folders& folders, const Program& program);

}  // namespace shortcuts
