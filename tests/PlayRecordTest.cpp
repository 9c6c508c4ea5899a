// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "WrittenCards.h"
#include "cards/HoldAnalysis.h"
#include "cards/PlayRecord.h"

namespace {
const Hand kJacks = hand("Jh Jd 2h 3d 4c");
const Hand kJacksDrawn = hand("Jh Jd 3h 4d 5c");
const Hand kNoWin = hand("3h 4d 6c 7s Th");

TEST(PlayRecordTest, TheBestHoldGivesNothingAway) {
    PlayRecord record;
    record.handDealt(4, 100);
    record.handDrawn(kJacks, 0b00011, kJacksDrawn, 4, 8, 104);
    EXPECT_EQ(record.handsPlayed(), 1);
    EXPECT_TRUE(record.mistakes().empty());
    EXPECT_EQ(record.mistakeCount(), 0);
    EXPECT_DOUBLE_EQ(record.expectedAsHeld(), record.expectedBest());
    EXPECT_DOUBLE_EQ(record.givenAway(), 0);
    EXPECT_EQ(record.coinsWon(), 4);
    EXPECT_EQ(record.coinsPaid(), 8);
    EXPECT_EQ(record.balances(), (std::vector<double>{100, 104}));
}

TEST(PlayRecordTest, AnotherHoldIsLoggedWithWhatItCost) {
    const auto holds = HoldAnalysis().allHolds(kJacks);
    struct Case {
        int heldMask;
        double bet;
    };
    for (const Case c : {Case{0b00000, 1}, Case{0b11111, 10}, Case{0b00101, 3}}) {
        PlayRecord record;
        record.handDealt(c.bet, 50);
        record.handDrawn(kJacks, c.heldMask, kJacks, 0, 0, 50 - c.bet);
        ASSERT_EQ(record.mistakes().size(), 1u) << c.heldMask;
        const HoldMistake& m = record.mistakes().front();
        EXPECT_EQ(m.heldMask, c.heldMask);
        EXPECT_EQ(m.bestMask, 0b00011);
        const double lost = (holds[0b00011].expected() - holds[c.heldMask].expected()) * c.bet;
        EXPECT_DOUBLE_EQ(m.lost, lost);
        EXPECT_DOUBLE_EQ(record.givenAway(), lost);
        EXPECT_DOUBLE_EQ(record.expectedBest(), holds[0b00011].expected() * c.bet);
    }
}

TEST(PlayRecordTest, KeepsTheLastHundredMistakesAndCountsEveryWin) {
    PlayRecord record;
    double balance = 2000;
    for (int hand = 0; hand < 130; ++hand) {
        record.handDealt(1, balance);
        balance -= 1;
        // Holding nothing, then the Jacks on every tenth hand.
        const int held = hand % 10 == 0 ? 0b00011 : 0;
        record.handDrawn(kJacks, held, hand % 2 ? kJacksDrawn : kNoWin, 0, 0, balance);
    }
    EXPECT_EQ(record.handsPlayed(), 130);
    EXPECT_EQ(record.coinsBet(), 130);
    EXPECT_EQ(record.mistakeCount(), 117);
    EXPECT_EQ(record.mistakes().size(), PlayRecord::kMistakesKept);
    EXPECT_EQ(record.wins()[rowIndex(PayoutRow::TwoOfAKind)], 65);
    EXPECT_EQ(record.wins()[rowIndex(PayoutRow::DoublePair)], 0);
    EXPECT_EQ(record.balances().size(), 131u);
    EXPECT_EQ(record.balances().back(), 1870);
}
// The trainer's warnings go into the log in their order with the draws: a way back to the hand
// as an entry of its own, a draw anyway as the mark of the draw's entry. Only draws count as
// hands not held the best way.
TEST(PlayRecordTest, WarningsAreLoggedWithWhatThePlayerChose) {
    PlayRecord record;
    record.handDealt(2, 100);
    record.drawWarned(kJacks, 0, DrawWarning::ChangedHolds);
    record.drawWarned(kJacks, 0b00100, DrawWarning::HeldTheBest);
    record.handDrawn(kJacks, 0b00011, kJacksDrawn, 2, 2, 100);
    record.handDealt(2, 100);
    record.drawWarned(kJacks, 0, DrawWarning::DrewAnyway);
    record.handDrawn(kJacks, 0, kNoWin, 0, 0, 98);
    record.handDealt(2, 98);
    record.handDrawn(kJacks, 0b11111, kJacks, 0, 0, 96);
    const auto& log = record.mistakes();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].warning, DrawWarning::ChangedHolds);
    EXPECT_EQ(log[0].heldMask, 0);
    EXPECT_EQ(log[1].warning, DrawWarning::HeldTheBest);
    EXPECT_EQ(log[1].heldMask, 0b00100);
    EXPECT_EQ(log[2].warning, DrawWarning::DrewAnyway);
    EXPECT_EQ(log[3].warning, DrawWarning::None) << "no warning before the third draw";
    for (const HoldMistake& m : log) {
        EXPECT_EQ(m.bestMask, 0b00011);
        EXPECT_GT(m.lost, 0);
    }
    EXPECT_EQ(record.mistakeCount(), 2);
    EXPECT_EQ(record.handsPlayed(), 3);
    const auto holds = HoldAnalysis().allHolds(kJacks);
    EXPECT_DOUBLE_EQ(record.expectedBest(), holds[0b00011].expected() * 6)
        << "only the draws are weighed";
}
}  // namespace

namespace {
// A hand played on the record: dealt at the bet, held, drawn to the final five.
void play(PlayRecord& record, double bet, double& balance, const Hand& dealt, int held,
          const Hand& final) {
    record.handDealt(bet, balance);
    balance -= bet;
    record.handDrawn(dealt, held, final, 0, 0, balance);
}

// Clearing forgets the hands played, not the hand in play: its draw is still weighed at its
// bet, with the warning given before it.
TEST(PlayRecordTest, ClearingKeepsTheHandInPlay) {
    PlayRecord record;
    double balance = 100;
    play(record, 1, balance, kJacks, 0, kJacks);
    record.handDealt(5, balance);
    record.drawWarned(kJacks, 0, DrawWarning::DrewAnyway);
    record.clear();
    EXPECT_EQ(record.handsPlayed(), 0);
    EXPECT_EQ(record.coinsBet(), 0);
    EXPECT_TRUE(record.mistakes().empty());
    EXPECT_EQ(record.balanceTrail().count(), 0);
    record.handDrawn(kJacks, 0, kJacks, 0, 0, 95);
    const auto holds = HoldAnalysis().allHolds(kJacks);
    ASSERT_EQ(record.mistakes().size(), 1u);
    EXPECT_EQ(record.mistakes()[0].warning, DrawWarning::DrewAnyway);
    EXPECT_DOUBLE_EQ(record.expectedBest(), holds[0b00011].expected() * 5);
    EXPECT_EQ(record.balances(), std::vector<double>{95});
}

// Nobody asks for the figures: past kUnweighedKept holds they are weighed all the same, so the
// record stays small, and the figures are those of weighing every hand at the end.
TEST(PlayRecordTest, HoldsLeftUnweighedStayBounded) {
    PlayRecord record, askedAtTheEnd;
    double balance = 5000, other = 5000;
    for (int hand = 0; hand < 2500; ++hand) {
        const int held = hand % 3 == 0 ? 0b00011 : 0;
        play(record, 1, balance, kJacks, held, kJacksDrawn);
        play(askedAtTheEnd, 1, other, kJacks, held, kJacksDrawn);
        ASSERT_LE(record.contents().unweighed.size(), PlayRecord::kUnweighedKept) << hand;
        if (hand % 500 == 0) (void)record.mistakeCount();  // asked now and then
    }
    EXPECT_EQ(record.mistakeCount(), askedAtTheEnd.mistakeCount());
    EXPECT_EQ(record.mistakeCount(), 2500 - 834);
    EXPECT_DOUBLE_EQ(record.expectedBest(), askedAtTheEnd.expectedBest());
    EXPECT_EQ(record.mistakes(), askedAtTheEnd.mistakes());
    EXPECT_EQ(record, askedAtTheEnd);
}
}  // namespace
