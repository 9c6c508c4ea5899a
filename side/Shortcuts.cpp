// SPDX-License-Identifier: GPL-3.0-or-later
#include "side/Shortcuts.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace shortcuts {

namespace {
constexpr std::string_view kExtension = ".desktop";
constexpr std::string_view kWebName = "Web Site";

std::string joinDir(std::string_view dir, std::string_view name) {
    std::string path(dir);
    if (path.empty() || path.back() != '/') path += '/';
    path += name;
    return path;
}

std::string couldNot(std::string_view what, const fs::path& path, std::string_view why) {
    std::string text(what);
    text += "\n";
    text += path.string();
    if (!why.empty()) {
        text += "\n";
        text += why;
    }
    return text;
}

std::optional<std::string> makeFolders(const fs::path& folder) {
    std::error_code error;
    if (fs::is_directory(folder, error)) return std::nullopt;
    fs::create_directories(folder, error);
    if (error) return couldNot("The folder could not be made:", folder, error.message());
    return std::nullopt;
}

std::optional<std::string> write(const fs::path& path, const std::string& contents,
                                 bool executable) {
    errno = 0;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << contents;
    out.close();
    if (!out) {
        const int cause = errno;
        return couldNot("The shortcut could not be written:", path,
                        cause != 0 ? std::strerror(cause) : "");
    }
    if (executable) {
        std::error_code error;
        fs::permissions(path,
                        fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                        fs::perm_options::add, error);
        if (error) {
            return couldNot("The shortcut could not be marked executable:", path, error.message());
        }
    }
    return std::nullopt;
}

bool present(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}
}  // namespace

std::string fileStem(std::string_view productName) {
    if (!productName.empty() && productName.front() == '.') productName.remove_prefix(1);
    return std::string(productName);
}

std::string executablePath(const Program& program) {
    return joinDir(program.appDir, program.exeName);
}

std::string iconPath(const Program& program) {
    if (!program.themeIcon.empty()) return program.themeIcon;
    return joinDir(program.appDir, program.exeName + ".svg");
}

fs::path desktopShortcut(const Folders& folders, std::string_view productName) {
    return folders.desktop / (fileStem(productName) + std::string(kExtension));
}

fs::path startMenuFolder(const Folders& folders, std::string_view productName) {
    return folders.programs / fileStem(productName);
}

fs::path startMenuShortcut(const Folders& folders, std::string_view productName) {
    return startMenuFolder(folders, productName) /
           (fileStem(productName) + std::string(kExtension));
}

fs::path webShortcut(const Folders& folders, std::string_view productName) {
    return startMenuFolder(folders, productName) /
           (std::string(kWebName) + std::string(kExtension));
}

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
    constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
    const bool quote =
        argument.empty() || argument.find_first_of(kReserved) != std::string_view::npos;
    std::string out;
    if (quote) out += '"';
    for (const char c : argument) {
        if (quote && (c == '"' || c == '`' || c == '$' || c == '\\')) out += '\\';
        out += c;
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
    entry += "Comment=" + escapeValue(program.productName) + "\n";
    entry += "Exec=" + escapeValue(execArgument(executablePath(program))) + "\n";
    entry += "Icon=" + escapeValue(iconPath(program)) + "\n";
    entry += "Path=" + escapeValue(program.appDir) + "\n";
    entry += "Terminal=false\n";
    entry += "Categories=Game;CardGame;\n";
    return entry;
}

std::string webEntry(const Program& program) {
    std::string entry = "[Desktop Entry]\n";
    entry += "Type=Link\n";
    entry += "Version=1.0\n";
    entry += "Name=" + std::string(kWebName) + "\n";
    entry += "Comment=" + escapeValue(program.productName) + "\n";
    entry += "URL=" + escapeValue(program.webAddress) + "\n";
    return entry;
}

fs::path desktopFolder(std::string_view reported, std::string_view home) {
    while (!reported.empty() && (reported.back() == '\n' || reported.back() == '\r')) {
        reported.remove_suffix(1);
    }
    if (!reported.empty() && reported.front() == '/') return fs::path(reported);
    return fs::path(home) / "Desktop";
}

fs::path programsFolder(std::string_view xdgDataHome, std::string_view home) {
    // A relative XDG_DATA_HOME is invalid and ignored.
    const fs::path data = !xdgDataHome.empty() && xdgDataHome.front() == '/'
                              ? fs::path(xdgDataHome)
                              : fs::path(home) / ".local" / "share";
    return data / "applications";
}

void refreshMenu(const Folders& folders, std::string_view productName, MenuItems& items) {
    if (present(desktopShortcut(folders, productName))) items[kDesktop] = false;
    if (present(startMenuShortcut(folders, productName))) items[kStartMenu] = false;
}

std::optional<std::string> make(int index, const Folders& folders, const Program& program) {
    const std::string& name = program.productName;
    if (index == kDesktop) {
        if (auto error = makeFolders(folders.desktop)) return error;
        return write(desktopShortcut(folders, name), programEntry(program), true);
    }
    if (index == kStartMenu) {
        if (auto error = makeFolders(folders.programs)) return error;
        // Only the program's own folder is made here, and only when nothing has its name: a
        // file in its place makes the shortcuts below fail, and the player hears of it.
        const fs::path folder = startMenuFolder(folders, name);
        std::error_code error;
        if (!fs::exists(fs::symlink_status(folder, error))) {
            fs::create_directory(folder, error);
            if (error) return couldNot("The folder could not be made:", folder, error.message());
        }
        if (auto failed = write(startMenuShortcut(folders, name), programEntry(program), true)) {
            return failed;
        }
        return write(webShortcut(folders, name), webEntry(program), false);
    }
    return std::nullopt;
}

}  // namespace shortcuts
