// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/LanguageChoice.h"

#include <algorithm>
#include <cstdlib>

namespace {
std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// "de_AT.UTF-8@euro" -> "de"; "C", "POSIX" and the empty text name no language.
std::string_view languageOf(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of("_.@"));
    if (locale == "C" || locale == "POSIX") return {};
    return locale;
}

bool has(std::span<const std::string_view> available, std::string_view code) {
    return !code.empty() && std::find(available.begin(), available.end(), code) != available.end();
}
}  // namespace

LanguageEnvironment LanguageEnvironment::current() {
    return {variable("LANGUAGE"), variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG")};
}

std::string desktopLanguage(const LanguageEnvironment& environment,
                            std::span<const std::string_view> available) {
    // The locale that messages follow: the first of these that is set.
    std::string_view locale = environment.lcAll;
    if (locale.empty()) locale = environment.lcMessages;
    if (locale.empty()) locale = environment.lang;
    // LANGUAGE refines the choice, as gettext has it, unless the locale is the plain C one
    // (or none is set), which means English whatever LANGUAGE says.
    const std::string_view own = languageOf(locale);
    if (!own.empty()) {
        std::string_view list = environment.language;
        while (!list.empty()) {
            const std::size_t colon = list.find(':');
            const std::string_view code = languageOf(list.substr(0, colon));
            if (code == "en") return {};
            if (has(available, code)) return std::string(code);
            list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        }
    }
    return has(available, own) ? std::string(own) : std::string();
}

std::string chosenLanguage(std::string_view choice, const LanguageEnvironment& environment,
                           std::span<const std::string_view> available) {
    if (choice == "en") return {};
    if (has(available, choice)) return std::string(choice);
    return desktopLanguage(environment, available);
}
