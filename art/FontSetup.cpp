// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/FontSetup.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <filesystem>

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

std::string configText(const std::vector<std::string>& fontFolders,
                       const std::string& ruleFolder) {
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
        "  <cachedir>~/.fontconfig</cachedir>\n"
        "  <include ignore_missing=\"yes\">" +
        xmlEscaped(ruleFolder) +
        "</include>\n"
        "</fontconfig>\n";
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
    const std::string text = configText(folders, ruleFolderOf(config));
    const bool read =
        FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(text.c_str()),
                                       FcFalse) &&
        FcConfigBuildFonts(config);
    const bool installed = read && FcConfigSetCurrent(config);  // takes a reference of its own
    FcConfigDestroy(config);
    return installed;
}

}  // namespace fontsetup
