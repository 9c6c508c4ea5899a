// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "WrittenCards.h"
#include "cards/DrawCheck.h"

namespace {
const Hand kJacks = hand("Jh Jd 2h 3d 4c");            // the pair is best
const Hand kFourFives = hand("5c 5d 6d 5h 5s");        // the four return 100 either way
const Hand kTwoPairsOfSuits = hand("7d 2s 5d 8h Th");  // 7d 5d as good as 8h Th

struct Case {
    const char* what;
    Hand dealt;
    int heldMask;
    bool costly;
    int bestMask;  // shown in the warning; of the holds that tie, the one with more cards
};
const Case kCases[] = {
    {"the pair thrown away", kJacks, 0b00000, true, 0b00011},
    {"one Jack of the pair", kJacks, 0b00001, true, 0b00011},
    {"the pair and a kicker", kJacks, 0b00111, true, 0b00011},
    {"everything held", kJacks, 0b11111, true, 0b00011},
    {"the pair", kJacks, 0b00011, false, 0},
    {"four of a kind and its kicker", kFourFives, 0b11111, false, 0},
    {"four of a kind, the kicker drawn again", kFourFives, 0b11011, false, 0},
    {"the kicker alone", kFourFives, 0b00100, true, 0b11111},
    {"the other two suited cards, of equal return", kTwoPairsOfSuits, 0b11000, false, 0},
    {"the best two suited cards", kTwoPairsOfSuits, 0b00101, false, 0},
};

TEST(DrawCheckTest, WarnsOnlyWhereTheHoldsReturnLessThanTheBest) {
    const DrawCheck check;
    const HoldAnalysis analysis;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const auto holds = analysis.allHolds(c.dealt);
        const HoldOutcome best = analysis.best(c.dealt);
        const auto costly = check.costly(c.dealt, c.heldMask, 5);
        ASSERT_EQ(costly.has_value(), c.costly);
        // The rule itself, independently of the check: strictly less than the best.
        EXPECT_EQ(holds[c.heldMask].expected() < best.expected() - 1e-12, c.costly);
        if (!costly) continue;
        EXPECT_EQ(costly->dealt, c.dealt);
        EXPECT_EQ(costly->heldMask, c.heldMask);
        EXPECT_EQ(costly->bestMask, c.bestMask);
        EXPECT_EQ(best.mask, c.bestMask);
        EXPECT_EQ(costly->bet, 5);
        EXPECT_DOUBLE_EQ(costly->heldReturn, holds[c.heldMask].expected() * 5);
        EXPECT_DOUBLE_EQ(costly->bestReturn, best.expected() * 5);
        EXPECT_GT(costly->cost(), 0);
        EXPECT_DOUBLE_EQ(costly->cost(), costly->bestReturn - costly->heldReturn);
    }
}

TEST(DrawCheckTest, ChecksAlikeWhileTheTablesAreStillBeingBuilt) {
    DrawCheck check;
    check.prepare();
    const auto early = check.costly(kJacks, 0b00001, 2);
    check.prepare();  // once is enough; again changes nothing
    const auto later = check.costly(kJacks, 0b00001, 2);
    ASSERT_TRUE(early && later);
    EXPECT_EQ(early->bestMask, later->bestMask);
    EXPECT_DOUBLE_EQ(early->cost(), later->cost());
}
}  // namespace
