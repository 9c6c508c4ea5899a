// SPDX-License-Identifier: GPL-3.0-or-later
#include "side/ColourCycle.h"

ColourCycle::Rgb ColourCycle::step() {
    // Each phase pins two components and moves the third by 5 until it reaches its end.
    switch (phase_) {
        case 0:
            r_ = 255, g_ += 5, b_ = 0;
            if (g_ == 255) phase_ = 1;
            break;
        case 1:
            r_ -= 5, g_ = 255, b_ = 0;
            if (r_ == 0) phase_ = 2;
            break;
        case 2:
            r_ = 0, g_ = 255, b_ += 5;
            if (b_ == 255) phase_ = 3;
            break;
        case 3:
            r_ = 0, g_ -= 5, b_ = 255;
            if (g_ == 0) phase_ = 4;
            break;
        case 4:
            r_ += 5, g_ = 0, b_ = 255;
            if (r_ == 255) phase_ = 5;
            break;
        default:
            r_ = 255, g_ = 0, b_ -= 5;
            if (b_ == 0) phase_ = 0;
            break;
    }
    return colour();
}
