// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/SystemClock.h"

#include <chrono>
#include <ctime>

float SystemClock::secondsSinceMidnight() const {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // The part of the current second past its whole seconds, added to the local hour, minute and
    // second: 13:05:07.25 gives 46800 + 300 + 7 + 0.25 = 47107.25.
    const double fraction =
        duration<double>(now.time_since_epoch()).count() - static_cast<double>(t);
    return static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + fraction);
}
