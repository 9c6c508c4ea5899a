// SPDX-License-Identifier: GPL-3.0-or-later
#include "saves/SaveFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {
QString saveFolderIn(QString folder) {
    if (!folder.endsWith('/')) folder += '/';  // the root has its separator already
    return folder + QStringLiteral("Save/");
}

// Only a real write says whether the player may write there.
bool writable(const QString& folder) {
    if (!QDir().mkpath(folder)) return false;
    QTemporaryFile probe(folder + QStringLiteral("probe-XXXXXX"));
    return probe.open();
}
}  // namespace

QString locateSavePath() {
    return locateSavePath(QCoreApplication::applicationDirPath(),
                          QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString locateSavePath(const QString& programFolder, const QString& dataFolder) {
    const QString besideProgram = saveFolderIn(programFolder);
    if (writable(besideProgram)) return besideProgram;
    return saveFolderIn(dataFolder);
}
