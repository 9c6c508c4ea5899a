// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/FontSetup.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <filesystem>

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

FontSetup::FontSetup() : reader_([this] { read(); }) {}

FontSetup::~FontSetup() {
    if (reader_.joinable()) reader_.join();
    if (config_) FcConfigDestroy(config_);
}

std::vector<std::string> FontSetup::faceFolders() {
    // DejaVu Sans Condensed Bold; Liberation Sans, Sans Bold and Serif Bold (version 2 wins
    // where both are installed, as it does under the usual configuration); Liberation Sans
    // Narrow Bold, which only version 1 has.
    return {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/liberation",
            "/usr/share/fonts/truetype/liberation2"};
}

std::string FontSetup::configText(const std::vector<std::string>& fontFolders,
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

void FontSetup::read() {
    // A configuration the user chose stays theirs.
    for (const char* name : {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT"}) {
        if (std::getenv(name)) return;
    }
    const std::vector<std::string> folders = faceFolders();
    std::error_code error;
    for (const std::string& folder : folders) {
        if (!std::filesystem::is_directory(folder, error)) return;
    }
    FcConfig* config = FcConfigCreate();
    if (!config) return;
    const std::string text = configText(folders, ruleFolderOf(config));
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(text.c_str()),
                                        FcFalse) ||
        !FcConfigBuildFonts(config)) {
        FcConfigDestroy(config);
        return;
    }
    config_ = config;
}

void FontSetup::install() {
    if (reader_.joinable()) reader_.join();
    if (!config_) return;
    FcConfigSetCurrent(config_);  // takes a reference of its own
    FcConfigDestroy(config_);
    config_ = nullptr;
}
