// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>

#include "cards/LanguageChoice.h"

namespace {
// The languages that have translations; English is the empty string and is never listed, yet any
// case can still come out English.
constexpr std::array<std::string_view, 4> kAvailable{"de", "fr", "es", "ru"};

TEST(LanguageChoice, TheDesktopsLanguageAsGettextReadsTheEnvironment) {
    struct Case {
        LanguageEnvironment environment;
        const char* chosen;
    };
    // Each environment gives LANGUAGE, LC_ALL, LC_MESSAGES and LANG in that order, as the trace
    // joins them. LANGUAGE counts only under a locale that is neither C nor unset. Region, codeset
    // and modifier are dropped, so "de_AT" and "de_CH.ISO-8859-1@euro" both give "de". Empty
    // entries in "::" are skipped, so LANG decides.
    const Case cases[] = {
        {{"", "", "", ""}, ""},                                     // nothing set: English
        {{"", "", "", "de_DE.UTF-8"}, "de"},                        // LANG
        {{"", "", "fr_FR.UTF-8", "de_DE.UTF-8"}, "fr"},             // LC_MESSAGES before LANG
        {{"", "ru_RU.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8"}, "ru"},  // LC_ALL first
        {{"es:de", "", "", "de_DE.UTF-8"}, "es"},                   // LANGUAGE refines it
        {{"it:de_AT", "", "", "pt_BR.UTF-8"}, "de"},                // the first LANGUAGE has
        {{"en:de", "", "", "de_DE.UTF-8"}, ""},                     // English asked for first
        {{"de", "", "", "C.UTF-8"}, ""},                            // a C locale is English
        {{"de", "", "", ""}, ""},                                   // and so is none
        {{"", "", "", "it_IT.UTF-8"}, ""},                          // a language without one
        {{"", "", "", "de_CH.ISO-8859-1@euro"}, "de"},
        {{"::", "", "", "es_ES"}, "es"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.environment.language + "|" + c.environment.lcAll + "|" +
                     c.environment.lcMessages + "|" + c.environment.lang);
        EXPECT_EQ(desktopLanguage(c.environment, kAvailable), c.chosen);
    }
}

TEST(LanguageChoice, ThePlayersChoiceBeforeTheDesktops) {
    const LanguageEnvironment german{"", "", "", "de_DE.UTF-8"};
    struct Case {
        const char* choice;
        const char* chosen;
    };
    // With a German desktop, an empty choice gives "de", and so do "klingon" and "RU", which have
    // no match; "en" forces English over the desktop.
    for (const Case c : {Case{"", "de"},
                         {"ru", "ru"},
                         {"en", ""},
                         {"klingon", "de"},
                         {"de_DE", "de"},
                         {"RU", "de"}}) {
        EXPECT_EQ(chosenLanguage(c.choice, german, kAvailable), c.chosen) << c.choice;
    }
}
}  // namespace
