// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>
#include <vector>

#include "WrittenCards.h"
#include "cards/AllHands.h"
#include "cards/FinalHandTable.h"
#include "cards/HandEvaluator.h"
#include "cards/HoldAnalysis.h"

namespace {
using enum PayoutRow;

// Every hand once: the analysis' own classifier and its five-card table must read each hand
// as the game's evaluator does, and the table's count for the empty set must be the number
// of hands of each row.
TEST(FinalHandTableTest, AgreesWithTheEvaluatorOnEveryHand) {
    const FinalHandTable& table = FinalHandTable::shared();
    FinalHandTable::RowCounts counted{};
    long disagreements = 0;
    forEachHand([&](const Hand& hand) {
        const int set[5] = {hand[0] - 1, hand[1] - 1, hand[2] - 1, hand[3] - 1, hand[4] - 1};
        const PayoutRow row = payoutRow(hand);
        disagreements += FinalHandTable::classify(hand) != row;
        disagreements += table.rowOf(set) != row;
        if (row != NoWin) ++counted[rowIndex(row)];
    });
    EXPECT_EQ(disagreements, 0);
    EXPECT_EQ(table.containing(nullptr, 0), counted);
}

// The straight rule against a walk over every hand. Counting A-2-3-4-5 as a run adds its 1,020
// hands of mixed suits to the Streets and moves its four one-suit hands from the Flashes to the
// Street flashes; no hand of other ranks changes row. Each rule's table reads every hand as
// its classifier does.
TEST(FinalHandTableTest, TheStraightRuleMovesOnlyTheAceToFiveHands) {
    struct Case {
        StraightRule rule;
        int streets, streetFlashes, flashes;
        long moved;  // hands read otherwise than by the game's evaluator
    };
    const Case cases[] = {{StraightRule::AceHighOnly, 9180, 32, 5112, 0},
                          {StraightRule::AceLowToo, 10200, 36, 5108, 1024}};
    constexpr unsigned kAceToFive = 1u << 13 | 1u << 1 | 1u << 2 | 1u << 3 | 1u << 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule == StraightRule::AceLowToo ? "ace low too" : "ace high only");
        const FinalHandTable& table = FinalHandTable::shared(c.rule);
        FinalHandTable::RowCounts counted{};
        long moved = 0, movedOtherRanks = 0, tableDisagrees = 0;
        forEachHand([&](const Hand& hand) {
            const int set[5] = {hand[0] - 1, hand[1] - 1, hand[2] - 1, hand[3] - 1, hand[4] - 1};
            const PayoutRow row = FinalHandTable::classify(hand, c.rule);
            if (row != NoWin) ++counted[rowIndex(row)];
            tableDisagrees += table.rowOf(set) != row;
            if (row != payoutRow(hand)) {
                ++moved;
                unsigned ranks = 0;
                for (CardCode code : hand) ranks |= 1u << rankOf(code);
                movedOtherRanks += ranks != kAceToFive;
            }
        });
        EXPECT_EQ(counted[rowIndex(Street)], c.streets);
        EXPECT_EQ(counted[rowIndex(StreetFlash)], c.streetFlashes);
        EXPECT_EQ(counted[rowIndex(Flash)], c.flashes);
        EXPECT_EQ(counted[rowIndex(RoyalFlash)], 4);
        EXPECT_EQ(moved, c.moved);
        EXPECT_EQ(movedOtherRanks, 0);
        EXPECT_EQ(tableDisagrees, 0);
        EXPECT_EQ(table.containing(nullptr, 0), counted);
    }
}

// The counts for sets of one to four cards, against a walk of the hands that hold them.
TEST(FinalHandTableTest, CountsTheHandsContainingASet) {
    const FinalHandTable& table = FinalHandTable::shared();
    const std::vector<std::vector<int>> sets = {
        {51},           {0}, {8, 9}, {9, 22}, {12, 25, 38}, {9, 10, 11, 12}, {0, 13, 26, 39},
        {3, 17, 30, 51}};
    for (const auto& set : sets) {
        FinalHandTable::RowCounts expected{};
        std::vector<int> rest;
        for (int x = 0; x < 52; ++x) {
            if (std::find(set.begin(), set.end(), x) == set.end()) rest.push_back(x);
        }
        // Every way to fill the set up to five cards.
        const int need = 5 - int(set.size());
        std::vector<char> pick(rest.size(), 0);  // char: GCC 12 misreads a fill of vector<bool>
        std::fill(pick.begin(), pick.begin() + need, 1);
        do {
            Hand hand{};
            int n = 0;
            for (int x : set) hand[n++] = CardCode(x + 1);
            for (std::size_t i = 0; i < rest.size(); ++i) {
                if (pick[i]) hand[n++] = CardCode(rest[i] + 1);
            }
            const PayoutRow row = payoutRow(hand);
            if (row != NoWin) ++expected[rowIndex(row)];
        } while (std::prev_permutation(pick.begin(), pick.end()));
        EXPECT_EQ(table.containing(set.data(), int(set.size())), expected) << set.front();
    }
}

// Each of the 32 holds against walking its draws one by one.
HoldOutcome bruteForce(const Hand& dealt, int mask) {
    std::vector<CardCode> unseen;
    for (int code = 1; code <= 52; ++code) {
        if (std::find(dealt.begin(), dealt.end(), code) == dealt.end()) unseen.push_back(code);
    }
    HoldOutcome outcome;
    outcome.mask = mask;
    const int replaced = 5 - std::popcount(unsigned(mask));
    std::vector<char> pick(unseen.size(), 0);  // char: GCC 12 misreads a fill of vector<bool>
    std::fill(pick.begin(), pick.begin() + replaced, 1);
    do {
        Hand hand = dealt;
        int next = 0;
        for (int i = 0; i < 5; ++i) {
            if (mask >> i & 1) continue;
            while (!pick[next]) ++next;
            hand[i] = unseen[next++];
        }
        const PayoutRow row = payoutRow(hand);
        if (row != NoWin) {
            ++outcome.rows[rowIndex(row)];
            outcome.paid += kMultipliers[rowIndex(row)];
        }
        ++outcome.draws;
    } while (std::prev_permutation(pick.begin(), pick.end()));
    return outcome;
}

std::vector<Hand> sampleDeals() {
    std::vector<Hand> deals = {
        hand("Th Jh Qh Kh Ah"),  // a royal flash dealt
        hand("Ah Kh Qh Jh 2h"),  // four to a royal with a Two of the suit
        hand("Jh Jd 2h 3d 4c"),  // a pair of Jacks
        hand("3h 5d 7c 9s Ah"),  // odd ranks up to an Ace
        hand("2s 3h 2c 4d 6c"),  // low cards with a pair of Twos
    };
    std::mt19937 random(12);
    while (deals.size() < 8) {
        std::vector<CardCode> pack(52);
        for (int i = 0; i < 52; ++i) pack[i] = CardCode(i + 1);
        std::shuffle(pack.begin(), pack.end(), random);
        deals.push_back({pack[0], pack[1], pack[2], pack[3], pack[4]});
    }
    return deals;
}

TEST(HoldAnalysisTest, EveryHoldMatchesItsDrawsWalkedOneByOne) {
    const HoldAnalysis analysis;
    for (const Hand& dealt : sampleDeals()) {
        const auto holds = analysis.allHolds(dealt);
        for (int mask = 0; mask < 32; ++mask) {
            const HoldOutcome expected = bruteForce(dealt, mask);
            const HoldOutcome& got = holds[mask];
            SCOPED_TRACE(testing::Message()
                         << int(dealt[0]) << " " << int(dealt[1]) << " " << int(dealt[2]) << " "
                         << int(dealt[3]) << " " << int(dealt[4]) << " mask " << mask);
            EXPECT_EQ(got.mask, mask);
            EXPECT_EQ(got.rows, expected.rows);
            EXPECT_EQ(got.draws, expected.draws);
            EXPECT_EQ(got.paid, expected.paid);
        }
    }
}

TEST(HoldAnalysisTest, RanksTheHoldsBestFirst) {
    const HoldAnalysis analysis;
    for (const Hand& dealt : sampleDeals()) {
        const auto list = analysis.ranked(dealt);
        ASSERT_EQ(list.size(), 32u);
        int masks = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            masks |= 1 << list[i].mask;
            if (i > 0) {
                EXPECT_GE(list[i - 1].expected(), list[i].expected());
            }
        }
        EXPECT_EQ(unsigned(masks), 0xFFFFFFFFu);
        EXPECT_EQ(analysis.best(dealt).mask, list.front().mask);
    }
}

// Plays that no table of ours can argue with, and one the pay table decides.
TEST(HoldAnalysisTest, BestHoldsOfPlainHands) {
    struct Case {
        Hand dealt;
        Multipliers multipliers;
        int bestMask;
    };
    const Multipliers onlyRoyal{1, 0, 0, 0, 0, 0, 0, 0, 0};
    const std::vector<Case> cases = {
        {{9, 10, 11, 12, 13}, kMultipliers, 0b11111},  // the royal stands
        {{13, 12, 11, 10, 1}, kMultipliers, 0b01111},  // four to the royal, the Two goes
        {{10, 23, 1, 15, 29}, kMultipliers, 0b00011},  // the Jacks, nothing else
        {{13, 12, 11, 10, 2}, onlyRoyal, 0b01111},
        // A low flush stands for its pay; when only a royal pays, its Ten is the one hope.
        {{1, 3, 5, 7, 9}, kMultipliers, 0b11111},
        {{1, 3, 5, 7, 9}, onlyRoyal, 0b10000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HoldAnalysis(c.multipliers).best(c.dealt).mask, c.bestMask)
            << int(c.dealt[0]) << " " << int(c.dealt[4]);
    }
}
}  // namespace
