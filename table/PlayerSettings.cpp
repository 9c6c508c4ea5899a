// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/PlayerSettings.h"

#include <QSettings>

namespace {
// Named here, not through the application's organisation name, which would also move the
// per-user Save folder.
QSettings settings() { return QSettings("orvat-poker", "orvat-poker"); }

constexpr const char* kWarn = "warnBeforeCostlyDraw";
constexpr const char* kSound = "sound";
}  // namespace

bool PlayerSettings::warnBeforeCostlyDraw() { return settings().value(kWarn, false).toBool(); }

void PlayerSettings::setWarnBeforeCostlyDraw(bool on) { settings().setValue(kWarn, on); }

bool PlayerSettings::sound() { return settings().value(kSound, false).toBool(); }

void PlayerSettings::setSound(bool on) { settings().setValue(kSound, on); }
