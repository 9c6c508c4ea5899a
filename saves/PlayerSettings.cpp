// SPDX-License-Identifier: GPL-3.0-or-later
#include "saves/PlayerSettings.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "cards/Games.h"
#include "cards/LanguageChoice.h"
#include "saves/ProfileFile.h"
#include "saves/ProfileText.h"

namespace {
constexpr std::string_view kSection = "General";
constexpr std::string_view kWarn = "warnBeforeCostlyDraw";
constexpr std::string_view kSound = "sound";
constexpr std::string_view kGame = "game";
constexpr std::string_view kLanguage = "language";
constexpr std::string_view kOn = "true";
constexpr std::string_view kOff = "false";

// English, or a language the game has; anything else is no choice.
std::string knownLanguage(std::string_view code) {
    if (code == "en") return std::string(code);
    for (std::string_view language : kGameLanguages) {
        if (code == language) return std::string(code);
    }
    return {};
}
}  // namespace

PlayerSettings::PlayerSettings(std::string path) : game_(&Games::table()) { read(std::move(path)); }

void PlayerSettings::read(std::string path) {
    path_ = std::move(path);
    if (path_.empty()) return;
    // Opened without waiting and read only when it is a regular file: a named pipe in its
    // place would otherwise hold the start until somebody wrote to it.
    FileRead read = readSmallFile(path_);
    if (read.status != FileRead::Status::Read) return;
    const ProfileText text(std::move(read.bytes));
    warn_ = text.value(kSection, kWarn, kOff) == kOn;
    sound_ = text.value(kSection, kSound, kOff) == kOn;
    if (const Game* game = Games::find(text.value(kSection, kGame, Games::table().key))) {
        game_ = game;
    }
    language_ = knownLanguage(text.value(kSection, kLanguage, ""));
}

Message PlayerSettings::setWarnBeforeCostlyDraw(bool on) {
    warn_ = on;
    return store(kWarn, on ? kOn : kOff);
}

Message PlayerSettings::setSound(bool on) {
    sound_ = on;
    return store(kSound, on ? kOn : kOff);
}

Message PlayerSettings::setGame(const Game& game) {
    game_ = &game;
    return store(kGame, game.key);
}

Message PlayerSettings::setLanguage(std::string_view code) {
    language_ = knownLanguage(code);
    return store(kLanguage, language_);
}

Message PlayerSettings::store(std::string_view key, std::string_view value) {
    if (path_.empty()) return {};
    std::error_code ignored;  // a folder that cannot be made fails the write, which says why
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
    // The desktop's own settings files end their lines in LF alone.
    return storeKey(path_, kSection, key, value, "\n");
}
