// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/DrawCheck.h"

#include "cards/Games.h"

// The table's own game, paid with the given multipliers.
DrawCheck::DrawCheck(const Multipliers& multipliers) : DrawCheck(Games::table(), multipliers) {}

// The multipliers are copied, so the span need not outlive the check. The game is held by
// reference and must outlive the check.
DrawCheck::DrawCheck(const Game& game, std::span<const int> multipliers)
    : game_(game), multipliers_(multipliers.begin(), multipliers.end()) {}

void DrawCheck::prepare() {
    if (!tables_.valid()) {
        // The task only builds the shared tables. The future stays valid afterwards, so a later
        // call starts no second build.
        tables_ = std::async(std::launch::async, [this] { FinalHandTable::shared(game_); });
    }
}

// This asks the shared tables themselves, not the future, so tables built elsewhere count as ready
// too.
bool DrawCheck::ready() const { return FinalHandTable::built(game_); }

std::optional<CostlyDraw> DrawCheck::costly(const Hand& dealt, int heldMask, double bet) const {
    // shared waits for a build that is still running, as prepare's header says.
    const auto holds = HoldAnalysis(multipliers_, FinalHandTable::shared(game_)).allHolds(dealt);
    const HoldOutcome* best = &holds[0];
    for (const HoldOutcome& h : holds) {
        if (h.betterThan(*best)) best = &h;
    }
    // The holds are indexed by mask, and & 31 keeps only the five position bits.
    const HoldOutcome& held = holds[heldMask & 31];
    // Holds that return as much as the best ones are as good, whatever they hold.
    if (!held.returnsLessThan(*best)) return std::nullopt;
    // Both returns are per-coin expectations scaled to the hand's bet.
    return CostlyDraw{
        dealt, held.mask, best->mask, bet, held.expected() * bet, best->expected() * bet};
}
