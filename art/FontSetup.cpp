// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/FontSetup.h"

#include <dirent.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace fontsetup {
namespace {
std::string xmlEscaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += c;
        }
    }
    return out;
}

// Rule files about families that none of the listed folders holds: aliases and preferences for
// the URW, Persian and other non-Latin fonts, Unifont, Delicious, Bitstream Vera and DejaVu LGC,
// and the metric aliases, which send Arial, Times, Courier and their kin to Liberation and add
// those names to Liberation's (the game asks for Liberation and DejaVu by name). Their rules
// only ever bring in fonts fontconfig cannot find here, so they change no match, no fallback
// order and no rendering of the listed faces, but reading them and testing every pattern and
// every face against them took a good part of the font set-up. Every other rule file is read:
// the rendering defaults, the generic families, DejaVu's and Liberation's own rules, and the
// user's and the admin's files.
constexpr const char* kOtherFamilies[] = {"urw",       "persian", "nonlatin", "unifont",
                                          "delicious", "vera",    "lgc",      "metric-aliases"};

bool aboutOtherFamilies(std::string_view fileName) {
    for (const char* family : kOtherFamilies) {
        if (fileName.find(family) != std::string_view::npos) return true;
    }
    return false;
}

// Where the system keeps its rule files: the folder "conf.d" beside its main configuration.
std::string ruleFolderOf(FcConfig* config) {
    FcChar8* mainFile = FcConfigGetFilename(config, nullptr);
    if (!mainFile) return "/etc/fonts/conf.d";
    const std::filesystem::path folder =
        std::filesystem::path(reinterpret_cast<const char*>(mainFile)).parent_path() / "conf.d";
    FcStrFree(mainFile);
    return folder.string();
}
}  // namespace

std::vector<std::string> faceFolders() {
    // DejaVu Sans Condensed Bold; Liberation Sans, Sans Bold and Serif Bold (version 2 wins
    // where both are installed, as it does under the usual configuration); Liberation Sans
    // Narrow Bold, which only version 1 has.
    return {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/liberation",
            "/usr/share/fonts/truetype/liberation2"};
}

std::vector<std::string> ruleFiles(const std::string& ruleFolder) {
    // Fontconfig's own choice when it reads a folder: names that begin with a digit and end in
    // ".conf", in byte order. (Plain readdir: this runs before the first window, and
    // std::filesystem's iterator took twice as long.)
    std::vector<std::string> files;
    DIR* folder = opendir(ruleFolder.c_str());
    if (!folder) return files;
    while (const dirent* entry = readdir(folder)) {
        const std::string_view name = entry->d_name;
        if (name.size() > 5 && name.front() >= '0' && name.front() <= '9' &&
            name.ends_with(".conf") && !aboutOtherFamilies(name)) {
            files.push_back(ruleFolder + "/" + std::string(name));
        }
    }
    closedir(folder);
    std::sort(files.begin(), files.end());
    return files;
}

std::string configText(const std::vector<std::string>& fontFolders,
                       const std::vector<std::string>& rules) {
    std::string text =
        "<?xml version=\"1.0\"?>\n"
        "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
        "<fontconfig>\n";
    for (const std::string& folder : fontFolders) {
        text += "  <dir>" + xmlEscaped(folder) + "</dir>\n";
    }
    text +=
        "  <cachedir>/var/cache/fontconfig</cachedir>\n"
        "  <cachedir prefix=\"xdg\">fontconfig</cachedir>\n"
        "  <cachedir>~/.fontconfig</cachedir>\n";
    for (const std::string& rule : rules) {
        text += "  <include ignore_missing=\"yes\">" + xmlEscaped(rule) + "</include>\n";
    }
    text += "</fontconfig>\n";
    return text;
}

bool install() {
    // A configuration the user chose stays theirs.
    for (const char* name : {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT"}) {
        if (std::getenv(name)) return false;
    }
    const std::vector<std::string> folders = faceFolders();
    std::error_code error;
    for (const std::string& folder : folders) {
        if (!std::filesystem::is_directory(folder, error)) return false;
    }
    FcConfig* config = FcConfigCreate();
    if (!config) return false;
    const std::string text = configText(folders, ruleFiles(ruleFolderOf(config)));
    const bool read =
        FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(text.c_str()),
                                       FcFalse) &&
        FcConfigBuildFonts(config);
    const bool installed = read && FcConfigSetCurrent(config);  // takes a reference of its own
    FcConfigDestroy(config);
    return installed;
}

}  // namespace fontsetup
