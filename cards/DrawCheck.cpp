// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/DrawCheck.h"

DrawCheck::DrawCheck(const Multipliers& multipliers) : multipliers_(multipliers) {}

void DrawCheck::prepare() {
    if (!tables_.valid()) {
        tables_ = std::async(std::launch::async, [] { FinalHandTable::shared(); });
    }
}

std::optional<CostlyDraw> DrawCheck::costly(const Hand& dealt, int heldMask, double bet) const {
    const auto holds = HoldAnalysis(multipliers_).allHolds(dealt);
    const HoldOutcome* best = &holds[0];
    for (const HoldOutcome& h : holds) {
        if (h.betterThan(*best)) best = &h;
    }
    const HoldOutcome& held = holds[heldMask & 31];
    // Holds that return as much as the best ones are as good, whatever they hold.
    if (!held.returnsLessThan(*best)) return std::nullopt;
    return CostlyDraw{dealt, held.mask, best->mask, bet, held.expected() * bet,
                      best->expected() * bet};
}
