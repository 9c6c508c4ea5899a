// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The time of day the random source is re-seeded from.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since midnight, with the fraction, in single precision.
    virtual float secondsSinceMidnight() const = 0;
};
