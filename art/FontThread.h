// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

// Reads the system's font configuration and its caches on a thread of its own, started before
// the application object, while Qt connects to the display; Qt's first text would otherwise
// read them on the interface thread after the connection. Every font on the system stays
// there for text the design faces cannot draw. (fontconfig is thread-safe, should a desktop
// theme ask it for fonts meanwhile.)
class FontThread {
public:
    FontThread();
    ~FontThread();
    FontThread(const FontThread&) = delete;
    FontThread& operator=(const FontThread&) = delete;

    // Waits until the configuration is read; call it before the first text is measured.
    void join();

private:
    std::thread thread_;
};
