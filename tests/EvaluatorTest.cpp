// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "WrittenCards.h"
#include "cards/AllHands.h"
#include "cards/HandEvaluator.h"
#include "cards/Module.h"
#include "cards/PayoutAmounts.h"

namespace {
using enum PayoutRow;

struct Worked {
    const char* cards;
    PayoutRow row;
};

// The worked hands, with the positions as dealt.
const std::vector<Worked> kWorkedHands = {
    {"Kh Kc 2h 3d 4c", TwoOfAKind},   {"Qh 6c Qs 6d 2s", DoublePair},
    {"8h 8d 8c Kc 4d", ThreeOfAKind}, {"4h 5d 6c 7s 8h", Street},
    {"2d 4d 6d Jd Kd", Flash},        {"Kh Kc 8d 8c 8h", FullHouse},
    {"Th Tc Td Ts 4h", FourOfAKind},  {"8c 9c Tc Jc Qc", StreetFlash},
    {"Th Jh Qh Kh Ah", RoyalFlash},   {"9h Th Jh Qh Kh", StreetFlash},
    {"6s 5s 4s 3s 2s", StreetFlash},  {"3d 2d Ah Kh Qh", NoWin},
    {"5d 4d 3d 2d Ah", NoWin},        {"Ah 2d 3c 4s 5h", NoWin},
    {"Ah 2h 3h 4h 5h", Flash},        {"Ah Kd Qc Js Th", Street},
    {"Th Td 2h 3d 4c", NoWin},        {"Jh Jd 2h 3d 4c", TwoOfAKind},
    {"2h 2d 3c 3s 4h", DoublePair},   {"2h 2d 2c 3s 3h", FullHouse},
    {"Ah Ad Ac As Kh", FourOfAKind},
};

// A classifier written apart from the evaluator: rank 0 is the Two, 12 the Ace; it groups
// equal ranks and reads the shape of the groups.
PayoutRow referenceRow(const Hand& hand) {
    std::map<int, int> rankCounts;
    std::set<int> suits;
    for (CardCode c : hand) {
        ++rankCounts[(c - 1) % 13];
        suits.insert((c - 1) / 13);
    }
    std::vector<int> shape;
    for (auto [rank, count] : rankCounts) shape.push_back(count);
    std::sort(shape.rbegin(), shape.rend());
    const bool flush = suits.size() == 1;
    const bool straight =
        rankCounts.size() == 5 && rankCounts.rbegin()->first - rankCounts.begin()->first == 4;
    if (straight && flush) return rankCounts.rbegin()->first == 12 ? RoyalFlash : StreetFlash;
    if (shape[0] == 4) return FourOfAKind;
    if (shape == std::vector<int>{3, 2}) return FullHouse;
    if (flush) return Flash;
    if (straight) return Street;
    if (shape[0] == 3) return ThreeOfAKind;
    if (shape == std::vector<int>{2, 2, 1}) return DoublePair;
    if (shape[0] == 2) {
        for (auto [rank, count] : rankCounts) {
            if (count == 2 && rank >= 9) return TwoOfAKind;  // Jacks (9) or better
        }
    }
    return NoWin;
}
}  // namespace

TEST(HandEvaluator, WorkedHands) {
    for (const Worked& w : kWorkedHands) {
        EXPECT_EQ(payoutRow(hand(w.cards)), w.row) << w.cards;
    }
}

TEST(HandEvaluator, OrderOfTheFiveCodesNeverMatters) {
    for (const Worked& w : kWorkedHands) {
        Hand h = hand(w.cards);
        std::sort(h.begin(), h.end());
        do {
            ASSERT_EQ(payoutRow(h), w.row);
        } while (std::next_permutation(h.begin(), h.end()));
    }
}

TEST(HandEvaluator, EveryHandScoresAsTheReferenceAndAsTheStandardCounts) {
    std::array<long, 10> counts{}, reference{};  // by row, no win last
    long wrong = 0;
    forEachHand([&](const Hand& h) {
        const PayoutRow row = payoutRow(h);
        const PayoutRow expected = referenceRow(h);
        ++counts[rowIndex(row)];
        ++reference[rowIndex(expected)];
        if (row != expected && ++wrong <= 5) {
            ADD_FAILURE() << int(h[0]) << "," << int(h[1]) << "," << int(h[2]) << "," << int(h[3])
                          << "," << int(h[4]) << ": row " << rowIndex(row) << ", reference "
                          << rowIndex(expected);
        }
    });
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(counts, reference);
    // Standard counts with the Ace high only: the four Ace-to-Five runs of one suit are
    // flushes, the other Ace-to-Five runs win nothing.
    const std::array<long, 10> standard{
        4,      32,
        624,    3744,
        5112,   9180,
        54912,  123552,
        337920, 2598960 - 4 - 32 - 624 - 3744 - 5112 - 9180 - 54912 - 123552 - 337920};
    EXPECT_EQ(reference, standard);
}

TEST(HandEvaluator, ARepeatedCodeFromADamagedDeckStillGivesARow) {
    // Codes that repeat are counted once; the freed places read as 0.
    EXPECT_EQ(payoutRow({5, 5, 7, 9, 11}), Flash);  // the zero counts as a heart
    EXPECT_EQ(payoutRow({5, 5, 5, 5, 5}), Flash);   // a heart and four zeros
    EXPECT_EQ(payoutRow({18, 18, 18, 18, 18}),
              FourOfAKind);                              // four empty places are four equal ranks
    EXPECT_EQ(payoutRow({1, 1, 1, 14, 14}), FullHouse);  // the Twos over three empty places
    // No byte value reads outside the evaluator's tables.
    for (int v = 0; v < 256; ++v) {
        const PayoutRow row = payoutRow({CardCode(v), 2, 3, 4, 255});
        EXPECT_LE(rowIndex(row), rowIndex(NoWin));
    }
}

TEST(EvaluateHand, HighlightsTheWinningRowAndPaysWhatItShows) {
    PayoutAmounts table;
    table.Cost(7);
    EXPECT_EQ(Module::EvaluateHand(table, 12, 38, 20, 33, 7), 245);  // Full house
    EXPECT_EQ(table.highlightedRow(), FullHouse);

    table.Cost(100);
    EXPECT_EQ(Module::EvaluateHand(table, 9, 10, 11, 12, 13), 100000);  // Royal flash
    EXPECT_EQ(table.highlightedRow(), RoyalFlash);
}

TEST(EvaluateHand, ANoWinLeavesTheTableUntouched) {
    PayoutAmounts table;
    table.sWin(0);
    EXPECT_EQ(Module::EvaluateHand(table, 9, 22, 1, 15, 29), 0);
    EXPECT_EQ(table.highlightedRow(), NoWin);
    table.sWin(3);
    EXPECT_EQ(Module::EvaluateHand(table, 15, 14, 13, 12, 11), 0);
    EXPECT_EQ(table.highlightedRow(), FourOfAKind);  // no call: the deal is what clears it
}
