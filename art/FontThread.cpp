// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/FontThread.h"

#include <fontconfig/fontconfig.h>

// The thread begins reading the configuration as soon as the object is constructed.
FontThread::FontThread() : thread_([] { FcInit(); }) {}

FontThread::~FontThread() { join(); }

void FontThread::join() {
    // Only the first call waits; later ones, including the destructor's, return at once.
    if (thread_.joinable()) thread_.join();
}
