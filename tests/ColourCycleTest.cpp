// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "side/ColourCycle.h"

using Rgb = ColourCycle::Rgb;

// The colour is black until the first step. The first step jumps to full red and raises green by
// 5, so a phase of 51 steps moves one channel 51 × 5 = 255.
TEST(ColourCycle, TheFirstStepIsRedWithALittleGreen) {
    ColourCycle cycle;
    EXPECT_EQ(cycle.colour(), (Rgb{0, 0, 0}));
    EXPECT_EQ(cycle.step(), (Rgb{255, 5, 0}));
    EXPECT_EQ(cycle.ColorPhase(), 0);
}

TEST(ColourCycle, SixPhasesOf51StepsPassTheWheelsCorners) {
    // The colour at the end of each phase, and the phase that follows.
    const Rgb corners[] = {{255, 255, 0}, {0, 255, 0},   {0, 255, 255},
                           {0, 0, 255},   {255, 0, 255}, {255, 0, 0}};
    ColourCycle cycle;
    // Six phases of 51 steps make 306 steps a turn. After two whole turns the next step repeats
    // the very first colour.
    for (int turn = 0; turn < 2; ++turn) {
        for (int phase = 0; phase < ColourCycle::kPhases; ++phase) {
            for (int i = 0; i < 50; ++i) {
                cycle.step();
                ASSERT_EQ(cycle.ColorPhase(), phase) << "turn " << turn << " step " << i;
            }
            EXPECT_EQ(cycle.step(), corners[phase]) << "phase " << phase;
            EXPECT_EQ(cycle.ColorPhase(), (phase + 1) % ColourCycle::kPhases);
        }
    }
    EXPECT_EQ(cycle.step(), (Rgb{255, 5, 0})) << "a turn is 306 steps";
}
