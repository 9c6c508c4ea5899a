// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/HandEvaluator.h"

#include <utility>

namespace {
enum Row { kRoyalFlash = 0, kStreetFlash, kFourOfAKind, kFullHouse, kFlash, kStreet,
           kThreeOfAKind, kDoublePair, kTwoOfAKind, kNoWin = -1 };

inline void orderPair(CardCode& high, CardCode& low) {
    if (high < low) std::swap(high, low);
}

// The codes from the highest down. A code that occurs twice (a damaged saved deck can do
// that) is kept once and the freed places at the end hold 0, which the steps below then treat
// like any other value: as a heart in the flush test and as a rank below the Two.
Hand sortedDistinct(Hand s) {
    // Optimal sorting network for five.
    orderPair(s[0], s[1]); orderPair(s[3], s[4]); orderPair(s[2], s[4]);
    orderPair(s[2], s[3]); orderPair(s[0], s[3]); orderPair(s[0], s[2]);
    orderPair(s[1], s[4]); orderPair(s[1], s[3]); orderPair(s[1], s[2]);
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

inline int rankOrZero(CardCode code) { return code == 0 ? 0 : rankOf(code); }
}  // namespace

int payoutRow(const Hand& codes) {
    const Hand s = sortedDistinct(codes);

    // Runs of consecutive codes: one suit only when both ends are in the same block of 13.
    const bool consecutive = s[0] == s[1] + 1 && s[1] == s[2] + 1 && s[2] == s[3] + 1 &&
                             s[3] == s[4] + 1;
    if (consecutive && s[0] % kRanksPerSuit == 0) return kRoyalFlash;
    if (consecutive && (s[0] - 1) / kRanksPerSuit == (s[4] - 1) / kRanksPerSuit) {
        return kStreetFlash;
    }

    // Flushes: s is sorted, so its ends decide.
    if (s[0] < 14 || (s[4] > 13 && s[0] < 27) || (s[4] > 26 && s[0] < 40) || s[4] > 39) {
        return kFlash;
    }

    // Rank counts. With no rank three times or more, two slots of equal rank are a pair.
    int counts[kRanksPerSuit + 1] = {};
    int highest = 0, lowest = kRanksPerSuit + 1;
    for (CardCode code : s) {
        const int rank = rankOrZero(code);
        ++counts[rank];
        if (rank > highest) highest = rank;
        if (rank < lowest) lowest = rank;
    }
    int pairs = 0, triples = 0, highPairs = 0;
    for (int rank = 0; rank <= kRanksPerSuit; ++rank) {
        switch (counts[rank]) {
            case 0: case 1: break;
            case 2: ++pairs; highPairs += rank > 9; break;  // Jack is 10
            case 3: ++triples; break;
            default: return kFourOfAKind;
        }
    }
    if (triples && pairs) return kFullHouse;
    if (triples) return kThreeOfAKind;
    if (pairs == 2) return kDoublePair;
    if (highPairs) return kTwoOfAKind;
    // Five different ranks in a row; the Ace counts high only.
    if (pairs == 0 && highest - lowest == 4) return kStreet;
    return kNoWin;
}
