// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the window tests headless, set up as the program sets itself up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdlib>

#include "art/FontThread.h"
#include "art/WindowSetUp.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    FontThread fonts;
    setUpBeforeApplication();
    QApplication app(argc, argv);
    fonts.join();
    setUpWindows();
    // The player's settings that the tests change go to a folder of this run, never to the
    // user's own.
    QTemporaryDir settings;
    if (!settings.isValid()) return 1;
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, settings.path());
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
