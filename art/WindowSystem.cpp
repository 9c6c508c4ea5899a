// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/WindowSystem.h"

#include <QGuiApplication>

// The platform plugin's name, compared case-sensitively as a prefix.
bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }
