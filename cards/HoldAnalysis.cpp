// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/HoldAnalysis.h"

#include <algorithm>
#include <bit>

namespace {
constexpr std::array<std::int64_t, 6> kDraws{1, 47, 1081, 16215, 178365, 1533939};

// paid / draws against the other's, without division.
int compareReturns(const HoldOutcome& a, const HoldOutcome& b) {
    __extension__ using Wide = __int128;
    const Wide mine = Wide(a.paid) * b.draws, theirs = Wide(b.paid) * a.draws;
    return mine < theirs ? -1 : mine > theirs ? 1 : 0;
}
}  // namespace

int HoldOutcome::heldCount() const { return std::popcount(unsigned(mask)); }

bool HoldOutcome::betterThan(const HoldOutcome& other) const {
    if (const int c = compareReturns(*this, other)) return c > 0;
    if (heldCount() != other.heldCount()) return heldCount() > other.heldCount();
    return mask < other.mask;
}

bool HoldOutcome::returnsLessThan(const HoldOutcome& other) const {
    return compareReturns(*this, other) < 0;
}

HoldAnalysis::HoldAnalysis(const Multipliers& multipliers, const FinalHandTable& table)
    : multipliers_(multipliers), table_(table) {}

std::array<HoldOutcome, 32> HoldAnalysis::allHolds(const Hand& dealt) const {
    // The dealt cards as rising indices, with the position each came from.
    std::array<int, 5> order{0, 1, 2, 3, 4};
    std::sort(order.begin(), order.end(), [&](int a, int b) { return dealt[a] < dealt[b]; });

    // For every set S of dealt cards, the hands of the whole pack that contain S. Masks here
    // run over the sorted places.
    std::array<std::array<std::int64_t, kPayoutRows>, 32> sums{};
    for (int s = 0; s < 32; ++s) {
        int cards[5], n = 0;
        for (int i = 0; i < 5; ++i) {
            if (s >> i & 1) cards[n++] = dealt[order[i]] - 1;
        }
        if (n == 5) {
            const int row = int(table_.rowOf(cards));
            if (row < kPayoutRows) sums[s][row] = 1;
        } else {
            const auto& c = table_.containing(cards, n);
            std::copy(c.begin(), c.end(), sums[s].begin());
        }
    }
    // Möbius inversion over supersets: the hands that meet the dealt cards in exactly S,
    // which are the draws that follow holding S.
    for (int bit = 1; bit < 32; bit <<= 1) {
        for (int s = 0; s < 32; ++s) {
            if (!(s & bit)) {
                for (int r = 0; r < kPayoutRows; ++r) sums[s][r] -= sums[s | bit][r];
            }
        }
    }
    std::array<HoldOutcome, 32> holds;
    for (int s = 0; s < 32; ++s) {
        int mask = 0;
        for (int i = 0; i < 5; ++i) {
            if (s >> i & 1) mask |= 1 << order[i];
        }
        HoldOutcome& h = holds[mask];
        h.mask = mask;
        h.rows = sums[s];
        h.draws = kDraws[5 - std::popcount(unsigned(s))];
        for (int r = 0; r < kPayoutRows; ++r) h.paid += h.rows[r] * multipliers_[r];
    }
    return holds;
}

std::vector<HoldOutcome> HoldAnalysis::ranked(const Hand& dealt) const {
    const auto holds = allHolds(dealt);
    std::vector<HoldOutcome> list(holds.begin(), holds.end());
    std::sort(list.begin(), list.end(),
              [](const HoldOutcome& a, const HoldOutcome& b) { return a.betterThan(b); });
    return list;
}

HoldOutcome HoldAnalysis::best(const Hand& dealt) const {
    const auto holds = allHolds(dealt);
    const HoldOutcome* top = &holds[0];
    for (const HoldOutcome& h : holds) {
        if (h.betterThan(*top)) top = &h;
    }
    return *top;
}
