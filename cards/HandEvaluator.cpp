// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/HandEvaluator.h"

#include <array>
#include <utility>

namespace {
inline void orderPair(CardCode& high, CardCode& low) {
    if (high < low) std::swap(high, low);
}

Hand sortedDescending(Hand s) {
    // Optimal sorting network for five.
    orderPair(s[0], s[1]);
    orderPair(s[3], s[4]);
    orderPair(s[2], s[4]);
    orderPair(s[2], s[3]);
    orderPair(s[0], s[3]);
    orderPair(s[0], s[2]);
    orderPair(s[1], s[4]);
    orderPair(s[1], s[3]);
    orderPair(s[1], s[2]);
    return s;
}

// The codes from the highest down. The five codes of a hand from one deck all differ; should a
// code occur twice it is kept once, as the design's sort keeps it, and the freed places at the
// end hold 0, which the steps below treat like any other value: as a heart in the flush test
// and as a rank below the Two.
Hand sortedDistinct(Hand codes) {
    const Hand s = sortedDescending(codes);
    if (s[0] == s[1] || s[1] == s[2] || s[2] == s[3] || s[3] == s[4]) {
        Hand distinct{};
        int n = 0;
        for (int i = 0; i < 5; ++i) {
            if (s[i] != 0 && (n == 0 || distinct[n - 1] != s[i])) distinct[n++] = s[i];
        }
        return distinct;
    }
    return s;
}

// Rank 1 (Two) .. 13 (Ace) of each code, by taking off the suit blocks; an empty place (0)
// has rank 0. Defined for every byte, so no value can read outside the table.
constexpr std::array<CardCode, 256> kRanks = [] {
    std::array<CardCode, 256> ranks{};
    for (int value = 0; value < 256; ++value) {
        int rank = value;
        if (rank > 13 && rank < 27) rank -= 13;
        if (rank > 26 && rank < 40) rank -= 26;
        if (rank > 39) rank -= 39;
        ranks[value] = CardCode(rank);
    }
    return ranks;
}();
}  // namespace

PayoutRow payoutRow(const Hand& codes) {
    const Hand s = sortedDistinct(codes);

    // Runs of consecutive codes: one suit only when both ends are in the same block of 13.
    const bool consecutive =
        s[0] == s[1] + 1 && s[1] == s[2] + 1 && s[2] == s[3] + 1 && s[3] == s[4] + 1;
    if (consecutive && s[0] % kRanksPerSuit == 0) return PayoutRow::RoyalFlash;
    if (consecutive && (s[0] - 1) / kRanksPerSuit == (s[4] - 1) / kRanksPerSuit) {
        return PayoutRow::StreetFlash;
    }

    // Flushes: s is sorted, so its ends decide.
    if (s[0] < 14 || (s[4] > 13 && s[0] < 27) || (s[4] > 26 && s[0] < 40) || s[4] > 39) {
        return PayoutRow::Flash;
    }

    // The ranks from the highest down; equal ranks now stand side by side.
    const Hand r =
        sortedDescending({kRanks[s[0]], kRanks[s[1]], kRanks[s[2]], kRanks[s[3]], kRanks[s[4]]});
    const bool e0 = r[0] == r[1], e1 = r[1] == r[2], e2 = r[2] == r[3], e3 = r[3] == r[4];
    if ((e0 && e1 && e2) || (e1 && e2 && e3)) return PayoutRow::FourOfAKind;
    if ((e0 && e1 && e3) || (e0 && e2 && e3)) return PayoutRow::FullHouse;
    if ((e0 && e1) || (e1 && e2) || (e2 && e3)) return PayoutRow::ThreeOfAKind;
    const int pairs = e0 + e1 + e2 + e3;
    if (pairs == 2) return PayoutRow::DoublePair;
    if (pairs == 1) {
        // The pair's rank, Jack (10) or better pays.
        const int rank = e0 ? r[0] : e1 ? r[1] : e2 ? r[2] : r[3];
        return rank > 9 ? PayoutRow::TwoOfAKind : PayoutRow::NoWin;
    }
    // Five different ranks in a row; the Ace counts high only.
    return r[0] - r[4] == 4 ? PayoutRow::Street : PayoutRow::NoWin;
}
