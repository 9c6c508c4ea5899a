// SPDX-License-Identifier: GPL-3.0-or-later
#include "side/Shortcuts.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace shortcuts {

namespace {
// Suffix of every shortcut file name, so each file reads "<stem>.desktop".
constexpr std::string_view kExtension = ".desktop";

// Adds a slash only when the directory lacks a trailing one: "/opt/poker" or "/opt/poker/" with
// "poker" both give "/opt/poker/poker", and an empty directory gives "/poker".
std::string joinDir(std::string_view dir, std::string_view name) {
    std::string path(dir);
    if (path.empty() || path.back() != '/') path += '/';
    path += name;
    return path;
}

// What failed, the path on a line of its own, and the system's reason on the next.
Message couldNot(Message what, const fs::path& path, const std::string& why) {
    // An empty reason leaves the message at two lines, the description and the path.
    if (why.empty()) return Message("%1\n%2", {std::move(what), path.string()});
    return Message("%1\n%2\n%3", {std::move(what), path.string(), why});
}

// An existing directory returns at once; otherwise every missing parent is made too, and the error
// code reports only the creation's outcome.
std::optional<Message> makeFolders(const fs::path& folder) {
    std::error_code error;
    if (fs::is_directory(folder, error)) return std::nullopt;
    fs::create_directories(folder, error);
    if (error) return couldNot(Message("The folder could not be made:"), folder, error.message());
    return std::nullopt;
}

std::optional<Message> write(const fs::path& path, const std::string& contents, bool executable) {
    // Cleared first so a stale errno from an earlier call is not reported; when the stream fails
    // without setting errno, the reason line is left out.
    errno = 0;
    // trunc replaces an existing shortcut's contents, and binary keeps the "\n" line ends
    // untranslated.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << contents;
    // Closing before the check means a failed flush also counts as a failed write.
    out.close();
    if (!out) {
        const int cause = errno;
        return couldNot(Message("The shortcut could not be written:"), path,
                        cause != 0 ? std::strerror(cause) : "");
    }
    if (executable) {
        std::error_code error;
        // add keeps the file's existing bits and only sets execute for owner, group and others.
        fs::permissions(path,
                        fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                        fs::perm_options::add, error);
        if (error) {
            return couldNot(Message("The shortcut could not be marked executable:"), path,
                            error.message());
        }
    }
    return std::nullopt;
}

// An error while checking, such as an unreadable folder, counts as absent.
bool present(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}
}  // namespace

std::string fileStem(std::string_view productName) {
    // Only one leading dot goes: ".Poker" gives "Poker", "..Poker" gives ".Poker".
    if (!productName.empty() && productName.front() == '.') productName.remove_prefix(1);
    return std::string(productName);
}

std::string executablePath(const Program& program) {
    return joinDir(program.appDir, program.exeName);
}

std::string iconPath(const Program& program) {
    // A theme icon name wins; otherwise the file "<appDir>/<exeName>.svg" is used.
    if (!program.themeIcon.empty()) return program.themeIcon;
    return joinDir(program.appDir, program.exeName + ".svg");
}

fs::path desktopShortcut(const Folders& folders, std::string_view productName) {
    return folders.desktop / (fileStem(productName) + std::string(kExtension));
}

fs::path startMenuFolder(const Folders& folders, std::string_view productName) {
    return folders.programs / fileStem(productName);
}

// The program's own folder holds its shortcut: "<programs>/Poker/Poker.desktop" for "Poker".
fs::path startMenuShortcut(const Folders& folders, std::string_view productName) {
    return startMenuFolder(folders, productName) /
           (fileStem(productName) + std::string(kExtension));
}

// The web shortcut lies beside the program's shortcut, in the same folder, as "Web Site.desktop".
fs::path webShortcut(const Folders& folders, std::string_view productName) {
    return startMenuFolder(folders, productName) /
           (std::string(kWebName) + std::string(kExtension));
}

// Only a blank at index 0 becomes \s: "  a b" gives "\s a b".
std::string escapeValue(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            case ' ':
                // Leading blanks would be taken for the space around the "=".
                out += i == 0 ? "\\s" : " ";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string execArgument(std::string_view argument) {
    // An empty argument is quoted too, so the Exec line still holds "" for it.
    constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
    const bool quote =
        argument.empty() || argument.find_first_of(kReserved) != std::string_view::npos;
    std::string out;
    if (quote) out += '"';
    for (const char c : argument) {
        // The four escaped characters are all reserved, so an unquoted argument never holds them
        // and needs no backslashes.
        if (quote && (c == '"' || c == '`' || c == '$' || c == '\\')) out += '\\';
        out += c;
        // % is doubled quoted or not, since it starts a field code: "/opt/my game/x%" gives
        // "\"/opt/my game/x%%\"".
        if (c == '%') out += '%';
    }
    if (quote) out += '"';
    return out;
}

std::string programEntry(const Program& program) {
    std::string entry = "[Desktop Entry]\n";
    entry += "Type=Application\n";
    entry += "Version=1.0\n";
    entry += "Name=" + escapeValue(program.productName) + "\n";
    // What the program is, as its installed entry says it: a comment that only repeats the
    // name is a fault to the desktop's tools.
    entry += "Comment=" + std::string(kProgramComment) + "\n";
    // One Comment line per translation, in the vector's order, with nothing dropped for a repeated
    // language.
    for (const Translation& t : program.translations) {
        entry += "Comment[" + t.language + "]=" + escapeValue(t.comment) + "\n";
    }
    // Quoting comes first, then escapeValue doubles the backslashes it added: a"b becomes "a\"b"
    // and then "a\\"b".
    entry += "Exec=" + escapeValue(execArgument(executablePath(program))) + "\n";
    entry += "Icon=" + escapeValue(iconPath(program)) + "\n";
    // Path makes the executable's directory the launched program's working directory.
    entry += "Path=" + escapeValue(program.appDir) + "\n";
    entry += "Terminal=false\n";
    entry += "Categories=Game;CardGame;\n";
    return entry;
}

std::string webEntry(const Program& program) {
    // An application that opens the address in the desktop's browser: menus that read their
    // entries through GLib list no link entries.
    std::string entry = "[Desktop Entry]\n";
    entry += "Type=Application\n";
    entry += "Version=1.0\n";
    entry += "Name=" + std::string(kWebName) + "\n";
    for (const Translation& t : program.translations) {
        entry += "Name[" + t.language + "]=" + escapeValue(t.webName) + "\n";
    }
    entry += "Comment=" + escapeValue(program.productName) + "\n";
    // The address goes to xdg-open as a single quoted-if-needed argument.
    entry += "Exec=xdg-open " + escapeValue(execArgument(program.webAddress)) + "\n";
    entry += "Icon=web-browser\n";
    entry += "Terminal=false\n";
    entry += "Categories=Game;CardGame;\n";
    return entry;
}

namespace {
// The value of an assignment in a shell fragment: double-quoted with backslash escapes, or
// bare up to the first blank. Nothing when the quotes are not closed.
std::optional<std::string> shellValue(std::string_view text) {
    std::string value;
    // Unquoted values end at the first blank, tab or carriage return: `$HOME/Desktop # x` gives
    // `$HOME/Desktop`.
    if (text.empty() || text.front() != '"') {
        return std::string(text.substr(0, text.find_first_of(" \t\r")));
    }
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') return value;
        // A backslash escapes only a quote, backslash, dollar or backquote; before anything else
        // it is kept as it stands.
        if (c == '\\' && i + 1 < text.size() &&
            std::string_view("\"\\$`").find(text[i + 1]) != std::string_view::npos) {
            value += text[++i];
        } else {
            value += c;
        }
    }
    // The closing quote was never reached, so the caller skips this line.
    return std::nullopt;
}

// An XDG folder variable holds an absolute path; anything else counts as unset.
fs::path xdgFolder(std::string_view value, const fs::path& fallback) {
    // An empty or relative value falls back, like an unset variable.
    return !value.empty() && value.front() == '/' ? fs::path(value) : fallback;
}
}  // namespace

fs::path desktopFolder(std::string_view userDirs, std::string_view home) {
    constexpr std::string_view kKey = "XDG_DESKTOP_DIR=";
    std::optional<fs::path> named;
    // Every matching line overwrites `named`, so the last usable one decides.
    while (!userDirs.empty()) {
        std::string_view line = userDirs.substr(0, userDirs.find('\n'));
        // The min covers a last line without a newline, emptying the rest instead of overrunning
        // it.
        userDirs.remove_prefix(std::min(userDirs.size(), line.size() + 1));
        // When the line is all blanks, npos is clamped to its size and the line ends up empty.
        line.remove_prefix(std::min(line.size(), line.find_first_not_of(" \t")));
        // Commented-out lines start with "#" and so never match the key.
        if (line.substr(0, kKey.size()) != kKey) continue;
        const std::optional<std::string> value = shellValue(line.substr(kKey.size()));
        if (!value) continue;
        constexpr std::string_view kHome = "$HOME";
        const std::string_view v = *value;
        // $HOME must end the value or be followed by "/": with home "/home/p", "$HOME/Bureau"
        // gives "/home/p/Bureau", while "$HOMEX" is neither expanded nor absolute and is ignored.
        if (v.substr(0, kHome.size()) == kHome &&
            (v.size() == kHome.size() || v[kHome.size()] == '/')) {
            named = fs::path(std::string(home) + std::string(v.substr(kHome.size())));
        } else if (!v.empty() && v.front() == '/') {
            named = fs::path(v);
        }
    }
    // When no line gave a usable value, the result is "<home>/Desktop".
    return named ? *named : fs::path(home) / "Desktop";
}

fs::path userDirsFile(std::string_view xdgConfigHome, std::string_view home) {
    // With an empty XDG_CONFIG_HOME and home "/home/p" this gives
    // "/home/p/.config/user-dirs.dirs".
    return xdgFolder(xdgConfigHome, fs::path(home) / ".config") / "user-dirs.dirs";
}

fs::path programsFolder(std::string_view xdgDataHome, std::string_view home) {
    return xdgFolder(xdgDataHome, fs::path(home) / ".local" / "share") / "applications";
}

// Only clears flags, so a command once disabled stays so even after its file is deleted.
void refreshMenu(const Folders& folders, std::string_view productName, MenuItems& items) {
    if (present(desktopShortcut(folders, productName))) items[kDesktop] = false;
    if (present(startMenuShortcut(folders, productName))) items[kStartMenu] = false;
}

std::optional<Message> make(int index, const Folders& folders, const Program& program) {
    const std::string& name = program.productName;
    if (index == kDesktop) {
        // Makes the desktop folder with all its parents when it is missing.
        if (auto error = makeFolders(folders.desktop)) return error;
        return write(desktopShortcut(folders, name), programEntry(program), true);
    }
    if (index == kStartMenu) {
        if (auto error = makeFolders(folders.programs)) return error;
        // Only the program's own folder is made here, and only when nothing has its name: a
        // file in its place makes the shortcuts below fail, and the player hears of it.
        const fs::path folder = startMenuFolder(folders, name);
        std::error_code error;
        // symlink_status makes any link here count as present, even a dangling one, so nothing
        // already at this name is replaced.
        if (!fs::exists(fs::symlink_status(folder, error))) {
            // A single level is enough, because the menu folder was made just above.
            fs::create_directory(folder, error);
            if (error)
                return couldNot(Message("The folder could not be made:"), folder, error.message());
        }
        // The program's shortcut comes first; if it fails, the web shortcut is not attempted.
        if (auto failed = write(startMenuShortcut(folders, name), programEntry(program), true)) {
            return failed;
        }
        // Not marked executable, unlike the program's shortcuts.
        return write(webShortcut(folders, name), webEntry(program), false);
    }
    // Any index other than the two commands writes nothing and reports no error.
    return std::nullopt;
}

}  // namespace shortcuts
