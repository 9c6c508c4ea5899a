// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "cards/HandEvaluator.h"

// What the player did when the trainer warned that the holds would give coins away.
enum class DrawWarning : std::uint8_t {
    None,          // no warning was given
    DrewAnyway,    // drew with the holds warned about
    ChangedHolds,  // went back to the hand to change the holds
    HeldTheBest,   // had the best holds set, and went back to the hand
};

// Where the play of a hand writes down each deal, draw and warning: one record, or an owner
// that keeps several.
class HandRecorder {
public:
    virtual ~HandRecorder() = default;

    // The bet is taken; the balance as it stood before.
    virtual void handDealt(double bet, double balanceBefore) = 0;
    // The draw: the five dealt cards, the holds, the final five, the win the table paid and
    // the amount the double-up game returned (0 without a win), and the balance after it.
    virtual void handDrawn(const Hand& dealt, int heldMask, const Hand& final, double win,
                           double taken, double balanceAfter) = 0;
    // The trainer warned before the draw of the dealt hand that these holds give coins away,
    // and the player chose.
    virtual void drawWarned(const Hand& dealt, int heldMask, DrawWarning choice) = 0;

protected:
    HandRecorder() = default;
    HandRecorder(const HandRecorder&) = default;
    HandRecorder& operator=(const HandRecorder&) = default;
};
