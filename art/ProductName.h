// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "Version.h"

// The product name, as the windows' titles and texts show it.
inline QString productName() { return QString::fromUtf8(version::ProductName); }
