// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The folder of the save slots, ending in a separator: "Save" beside the program when that
// folder can be made and written to; otherwise, as in a system-wide install, "Save" in the
// player's own data folder.
QString locateSavePath();
// The same choice between a program folder and a data folder.
QString locateSavePath(const QString& programFolder, const QString& dataFolder);
