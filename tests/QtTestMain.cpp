// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the window tests headless, with the game's fonts.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "art/DesignFonts.h"
#include "art/FocusReturn.h"
#include "art/FontThread.h"
#include "art/KeyGate.h"
#include "table/Accessible.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    FontThread fonts;
    QApplication app(argc, argv);
    fonts.join();
    registerDesignFonts();
    installAccessibleRoles();
    KeyGate::instance();
    FocusReturn::instance();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
