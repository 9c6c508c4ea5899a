// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/HoldAnalysis.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace {
// C(unseen, k) for k cards replaced, by the size of the deck: 47 or 48 cards unseen.
constexpr auto drawsOf = [](int unseen) {
    std::array<std::int64_t, 6> draws{1};
    for (int k = 1; k <= 5; ++k) draws[k] = draws[k - 1] * (unseen - k + 1) / k;
    return draws;
};
constexpr std::array<std::array<std::int64_t, 6>, 2> kDraws{drawsOf(47), drawsOf(48)};
// The least common multiple of those counts over each: a hold's return is its paid coins times
// this, in parts of the multiple, a whole number that compares exactly.
constexpr auto partsOf = [](const std::array<std::int64_t, 6>& draws, std::int64_t common) {
    std::array<std::int64_t, 6> parts{};
    for (int k = 0; k <= 5; ++k) parts[k] = common / draws[k];
    return parts;
};
constexpr std::array<std::array<std::int64_t, 6>, 2> kParts{partsOf(kDraws[0], 7669695),
                                                            partsOf(kDraws[1], 8561520)};

// The cards in each of the 32 sets of five places (without a call per set: a plain build has
// no popcount instruction).
constexpr auto kSetSizes = [] {
    std::array<int, 32> sizes{};
    for (int s = 1; s < 32; ++s) sizes[s] = sizes[s >> 1] + (s & 1);
    return sizes;
}();

// paid / draws against the other's, without division.
int compareReturns(const HoldOutcome& a, const HoldOutcome& b) {
    __extension__ using Wide = __int128;
    const Wide mine = Wide(a.paid) * b.draws, theirs = Wide(b.paid) * a.draws;
    return mine < theirs ? -1 : mine > theirs ? 1 : 0;
}
}  // namespace

int HoldOutcome::heldCount() const { return kSetSizes[mask & 31]; }

bool HoldOutcome::betterThan(const HoldOutcome& other) const {
    if (const int c = compareReturns(*this, other)) return c > 0;
    if (heldCount() != other.heldCount()) return heldCount() > other.heldCount();
    // As many cards held, so as many draws: the counts compare as they stand.
    if (rows != other.rows) return rows > other.rows;
    return mask < other.mask;
}

bool HoldOutcome::returnsLessThan(const HoldOutcome& other) const {
    return compareReturns(*this, other) < 0;
}

HoldAnalysis::HoldAnalysis(std::span<const int> multipliers, const FinalHandTable& table)
    : table_(table) {
    assert(int(multipliers.size()) == table.rowCount());
    std::copy_n(multipliers.begin(), std::min<std::size_t>(multipliers.size(), table.rowCount()),
                multipliers_.begin());
}

std::array<HoldOutcome, 32> HoldAnalysis::allHolds(const Hand& dealt) const {
    const int rowCount = table_.rowCount();
    // The dealt cards as rising indices, with the position each came from.
    std::array<int, 5> order{0, 1, 2, 3, 4};
    for (int i = 1; i < 5; ++i) {
        for (int j = i; j > 0 && dealt[order[j]] < dealt[order[j - 1]]; --j) {
            std::swap(order[j], order[j - 1]);
        }
    }
    // The term each card adds to the place of a set it is in, by its rank within the set.
    std::array<std::array<int, 5>, 5> terms{};
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j <= i; ++j)
            terms[i][j] = FinalHandTable::placeTerm(dealt[order[i]] - 1, j);
    }

    // For every set S of dealt cards, the hands of the whole pack that contain S. Masks here
    // run over the sorted places. The counts stay below the number of hands, so 32 bits hold
    // them and their differences.
    std::array<int, 32> places{};
    for (int s = 0; s < 32; ++s) {
        for (int i = 0, n = 0; i < 5; ++i) {
            if (s >> i & 1) places[s] += terms[i][n++];
        }
        table_.prefetch(kSetSizes[s], places[s]);
    }
    std::int32_t counts[32][16]{};
    for (int s = 0; s < 31; ++s) table_.addContaining(kSetSizes[s], places[s], counts[s]);
    if (const int row = table_.rowAtPlace(places[31]); row < rowCount) counts[31][row] = 1;
    // The rows of a set as one value of 16 lanes, padded past the last row, so that the sums
    // below go through the vector unit.
    using Lanes = std::int32_t __attribute__((vector_size(64)));
    std::array<Lanes, 32> sums;
    static_assert(sizeof sums == sizeof counts);
    std::memcpy(sums.data(), counts, sizeof counts);
    // Möbius inversion over supersets: the hands that meet the dealt cards in exactly S,
    // which are the draws that follow holding S.
    for (int bit = 1; bit < 32; bit <<= 1) {
        for (int s = 0; s < 32; ++s) {
            if (!(s & bit)) sums[s] -= sums[s | bit];
        }
    }
    const auto& draws = kDraws[table_.deckSize() - kCardCount];
    std::array<HoldOutcome, 32> holds;
    for (int s = 0; s < 32; ++s) {
        int mask = 0;
        for (int i = 0; i < 5; ++i) {
            if (s >> i & 1) mask |= 1 << order[i];
        }
        HoldOutcome& h = holds[mask];
        h.mask = mask;
        h.draws = draws[5 - kSetSizes[s]];
        for (int r = 0; r < kMaxRows; ++r) h.rows[r] = sums[s][r];
        for (int r = 0; r < rowCount; ++r) h.paid += h.rows[r] * multipliers_[r];
    }
    return holds;
}

std::vector<HoldOutcome> HoldAnalysis::ranked(const Hand& dealt) const {
    const auto holds = allHolds(dealt);
    // Each return as a whole number of parts of the common multiple of the draw counts: one
    // comparison of 64 bits, exact, before the finer order.
    const auto& partsPerCoin = kParts[table_.deckSize() - kCardCount];
    std::array<std::int64_t, 32> parts;
    std::array<int, 32> byRank;
    for (int m = 0; m < 32; ++m) {
        parts[m] = holds[m].paid * partsPerCoin[5 - kSetSizes[m]];
        byRank[m] = m;
    }
    std::sort(byRank.begin(), byRank.end(), [&](int a, int b) {
        if (parts[a] != parts[b]) return parts[a] > parts[b];
        return holds[a].betterThan(holds[b]);
    });
    std::vector<HoldOutcome> list;
    list.reserve(32);
    for (int m : byRank) list.push_back(holds[m]);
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
