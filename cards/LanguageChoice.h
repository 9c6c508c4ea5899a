// SPDX-License-Identifier: GPL-3.0-or-later
// Which of the game's languages to speak: the player's choice, or the desktop's, as the
// environment names it (LANGUAGE, a list in order of preference; then LC_ALL, LC_MESSAGES and
// LANG, the first that is set). English is the source of every text and the fallback.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

// The languages the game has translations for, beside English.
inline constexpr std::array<std::string_view, 4> kGameLanguages{"de", "fr", "es", "ru"};

struct LanguageEnvironment {
    std::string language;    // LANGUAGE: "de:fr", read only when the locale names a language
    std::string lcAll;       // LC_ALL
    std::string lcMessages;  // LC_MESSAGES
    std::string lang;        // LANG
    // The process's own environment.
    static LanguageEnvironment current();
};

// The first of the languages the game has (two-letter codes, "de") that the desktop asks for:
// "de_AT.UTF-8" and "de" ask for "de". Empty for English, and wherever nothing matches.
std::string desktopLanguage(const LanguageEnvironment& environment,
                            std::span<const std::string_view> available);

// What the player chose in the settings: a language the game has, or the desktop's when the
// choice is empty or names no language the game has.
std::string chosenLanguage(std::string_view choice, const LanguageEnvironment& environment,
                           std::span<const std::string_view> available);
