// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "cards/Message.h"

struct Game;

// The choices that outlast a run, kept in the player's settings file
// (~/.config/orvat-poker/orvat-poker.conf, a profile file with the section "General"): the two
// items of the ? menu, the language chosen there and the game played. Read once, when the game
// starts; each change is written at once. Only the values the game writes count: "true" is on,
// anything else is off, a game is named by its key ("deuces-wild"), anything else being the table's
// own game, and a language by its code ("de", or "en"), anything else being the desktop's. A
// settings file that is not a regular file is left alone, and its choices are the first run's.
class PlayerSettings {
public:
    static constexpr const char* kFileName = "orvat-poker.conf";

    // The settings kept in the file at path; an empty path keeps them in memory only.
    explicit PlayerSettings(std::string path = {});
    // Reads the settings kept in the file at path, which keeps them from now on.
    void read(std::string path);

    bool warnBeforeCostlyDraw() const { return warn_; }
    bool sound() const { return sound_; }
    const Game& game() const { return *game_; }
    // "en" or one of kGameLanguages; empty for the desktop's language.
    const std::string& language() const { return language_; }
    // Each takes the choice and writes it; the reason the file could not be written, or the
    // empty text. The choice holds for this run either way.
    Message setWarnBeforeCostlyDraw(bool on);
    Message setSound(bool on);
    Message setGame(const Game& game);
    // An empty or unknown code is the desktop's language.
    Message setLanguage(std::string_view code);

    const std::string& path() const { return path_; }

private:
    Message store(std::string_view key, std::string_view value);

    std::string path_;
    bool warn_ = false;
    bool sound_ = false;
    const Game* game_;
    std::string language_;
};
