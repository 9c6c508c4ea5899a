// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/StartTrace.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

// Both statics are fixed on the first call, so times count from that call, whose own line prints
// about 0.0 ms.
void traceStart(const char* step) {
    static const bool tracing = std::getenv("ORVAT_TRACE_START") != nullptr;
    static const auto start = std::chrono::steady_clock::now();
    if (!tracing) return;
    const std::chrono::duration<double, std::milli> since =
        std::chrono::steady_clock::now() - start;
    std::fprintf(stderr, "start: %6.1f ms %s\n", since.count(), step);
}
