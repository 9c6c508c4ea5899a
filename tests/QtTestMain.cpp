// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the window tests headless, set up as the program sets itself up.
#include <gtest/gtest.h>

#include <QApplication>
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
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
