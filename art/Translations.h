// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The language the windows speak: the game's own translation and Qt's (its standard buttons
// and dialogs), installed together. Installing them sends every window a LanguageChange event.
namespace translations {
// Speaks the language of the code ("de"); an empty code, "en", a language without a
// translation or a translation that cannot be loaded leave English, silently.
void use(const QString& code);
// The code of the language spoken; empty for English.
QString inUse();
// A figure as the language spoken writes it (its decimal comma), with this many decimals and
// no grouping: "1.2964" in English, "1,2964" in German. Amounts of coins keep their own form.
QString decimal(double value, int decimals);
}  // namespace translations
