// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cards/Clock.h"

// The local wall clock.
class SystemClock final : public Clock {
public:
    float secondsSinceMidnight() const override;
};
