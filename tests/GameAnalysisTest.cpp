// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "cards/AllHands.h"
#include "cards/CardNotation.h"
#include "cards/DealPatterns.h"
#include "cards/DrawCheck.h"
#include "cards/Games.h"
#include "cards/TableReturn.h"

namespace {
// A hand whose best hold players know, as they write it.
struct KnownHold {
    const char* dealt;
    const char* held;
    const char* why;
};

struct GameCase {
    GameId id;
    const char* published;  // the full-pay return in per cent, to the places published
    std::vector<KnownHold> holds;
};

const GameCase kGames[] = {
    {GameId::Jacks,
     "99.5439",
     {{"Ah Kh Qh Jh 9h", "Ah Kh Qh Jh", "four to a royal over a made flush"},
      {"Js Jd 2c 7h 9s", "Js Jd", "a pair of Jacks alone"},
      {"2c 2d 7h 9s Kc", "2c 2d", "a low pair over a lone King"},
      {"Ts Js Qs Ks As", "Ts Js Qs Ks As", "a royal flush stands"}}},
    {GameId::Bonus,
     "99.17",
     {{"Js Jd 2c 7h 9s", "Js Jd", "a pair of Jacks alone"},
      // Four aces pay the same with any fifth card: the tie goes to more cards held.
      {"Ah Ac Ad As 7s", "Ah Ac Ad As 7s", "four aces stand"}}},
    {GameId::DoubleDoubleBonus,
     "98.98",
     {{"Ah Ac Ad As 7s", "Ah Ac Ad As", "four aces draw for a 2, 3 or 4"},
      {"2h 2d 2c 2s 9s", "2h 2d 2c 2s", "four Twos draw for an A, 3 or 4"},
      {"Ah Ac Ad As 3s", "Ah Ac Ad As 3s", "four aces with a 3 stand"}}},
    {GameId::DeucesWild,
     "100.76",
     {{"5h 6h 7h 8h 9h", "5h 6h 7h 8h 9h", "a pat straight flush"},
      {"2c Ah Kh Qh 7s", "2c Ah Kh Qh", "four to a royal with one deuce"},
      {"Ah Kh Qh Jh 5h", "Ah Kh Qh Jh", "four to a natural royal over a made flush"},
      {"2c 2d 2h 7s 9c", "2c 2d 2h", "three deuces alone over four of a kind"},
      {"2c 2d 2h 2s 9c", "2c 2d 2h 2s 9c", "four deuces pay alike with any fifth card"}}},
    {GameId::Joker,
     "100.6",
     {{"Jk 4h 7h 9h Qh", "Jk 4h 7h 9h Qh", "the joker with four to a flush makes it"},
      {"Jk Ah Kh Qh Jh", "Jk Ah Kh Qh Jh", "a wild royal stands"},
      {"Ah Kh Qh Jh 3c", "Ah Kh Qh Jh", "four to a natural royal"}}},
};

Hand handOf(const Game& game, const char* text) {
    const CardsRead read = readCards(text, game.deckSize);
    EXPECT_TRUE(read.ok() && read.cards.size() == 5) << text << ": " << read.error;
    Hand hand{};
    std::copy_n(read.cards.begin(), std::min<std::size_t>(5, read.cards.size()), hand.begin());
    return hand;
}

int maskOf(const Game& game, const Hand& dealt, const char* held) {
    int mask = 0;
    for (CardCode code : readCards(held, game.deckSize).cards) {
        mask |= 1 << int(std::find(dealt.begin(), dealt.end(), code) - dealt.begin());
    }
    return mask;
}

// Each of the 32 holds of a deal, its draws walked one by one through the game's evaluator.
std::array<HoldOutcome, 32> walkedHolds(const Game& game, const Hand& dealt,
                                        const std::vector<int>& multipliers) {
    std::vector<CardCode> unseen;
    for (int code = 1; code <= game.deckSize; ++code) {
        if (std::find(dealt.begin(), dealt.end(), code) == dealt.end()) unseen.push_back(code);
    }
    std::array<HoldOutcome, 32> holds{};
    for (int mask = 0; mask < 32; ++mask) {
        HoldOutcome& h = holds[mask];
        h.mask = mask;
        const int replaced = 5 - std::popcount(unsigned(mask));
        std::vector<char> pick(unseen.size(), 0);  // char: GCC 12 misreads a fill of vector<bool>
        std::fill(pick.begin(), pick.begin() + replaced, 1);
        do {
            Hand hand = dealt;
            for (int i = 0, next = 0; i < 5; ++i) {
                if (mask >> i & 1) continue;
                while (!pick[next]) ++next;
                hand[i] = unseen[next++];
            }
            const int row = game.rowOf(hand);
            if (row < game.rowCount()) {
                ++h.rows[row];
                h.paid += multipliers[row];
            }
            ++h.draws;
        } while (std::prev_permutation(pick.begin(), pick.end()));
    }
    return holds;
}

void PrintTo(const GameCase& c, std::ostream* os) { *os << Games::get(c.id).key; }

class GameAnalysisTest : public testing::TestWithParam<GameCase> {};

// One game's tables, built once here: its full-pay return against the published figure, the
// best holds of hands players know, the trainer's check on them, and every hold of one deal
// against its draws walked one by one.
TEST_P(GameAnalysisTest, ReturnsThePublishedFigureAndHoldsAsPlayersKnow) {
    const GameCase& c = GetParam();
    const Game& game = Games::get(c.id);
    const std::vector<int> fullPay = game.fullPay();
    const FinalHandTable& table = FinalHandTable::shared(game);

    const TableReturnResult result = TableReturn::analyse(fullPay, 2, table);
    std::int64_t parts = 0;
    for (int r = 0; r <= game.rowCount(); ++r) parts += result.rows[r];
    EXPECT_EQ(parts, result.denominator);
    const int places =
        int(std::string(c.published).size() - std::string(c.published).find('.')) - 1;
    char printed[32];
    std::snprintf(printed, sizeof printed, "%.*Lf", places, result.expected(fullPay) * 100);
    EXPECT_STREQ(printed, c.published);

    const HoldAnalysis analysis(fullPay, table);
    const DrawCheck check(game, fullPay);
    for (const KnownHold& known : c.holds) {
        SCOPED_TRACE(known.why);
        const Hand dealt = handOf(game, known.dealt);
        const int bestMask = maskOf(game, dealt, known.held);
        EXPECT_EQ(cardsNotation(readCards(known.dealt, game.deckSize).cards), known.dealt);
        EXPECT_EQ(analysis.best(dealt).mask, bestMask) << known.dealt;
        EXPECT_FALSE(check.costly(dealt, bestMask, 1).has_value());
        const auto drawAll = check.costly(dealt, 0, 1);
        ASSERT_TRUE(drawAll.has_value());
        EXPECT_EQ(drawAll->bestMask, bestMask);
    }

    const Hand dealt = handOf(game, c.holds.front().dealt);
    const auto walked = walkedHolds(game, dealt, fullPay);
    const auto holds = analysis.allHolds(dealt);
    for (int mask = 0; mask < 32; ++mask) {
        EXPECT_EQ(holds[mask].rows, walked[mask].rows) << mask;
        EXPECT_EQ(holds[mask].draws, walked[mask].draws) << mask;
        EXPECT_EQ(holds[mask].paid, walked[mask].paid) << mask;
    }
}

INSTANTIATE_TEST_SUITE_P(Games, GameAnalysisTest, testing::ValuesIn(kGames),
                         [](const testing::TestParamInfo<GameCase>& info) {
                             std::string name(Games::get(info.param.id).key);
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// The deals with the joker, one per group of suit renamings with its weight, against every such
// deal held the best way on its own: the same coins paid, exactly.
TEST(JokerDealsTest, GroupedAgreeWithEveryDealHoldingTheJoker) {
    const Game& game = Games::get(GameId::Joker);
    const HoldAnalysis analysis(game.fullPay(), FinalHandTable::shared(game));
    constexpr std::int64_t kCommon = 8561520;  // C(48, k) all divide it
    __extension__ using Wide = __int128;
    Wide grouped = 0, weights = 0;
    for (const WeightedDeal& deal : DealPatterns::forDeck(game.deckSize)) {
        if (deal.hand[4] != kJoker) continue;
        const HoldOutcome best = analysis.best(deal.hand);
        grouped += Wide(best.paid) * (kCommon / best.draws) * deal.weight;
        weights += deal.weight;
    }
    Wide every = 0, deals = 0;
    forEachHand(
        [&](const Hand& hand) {
            if (hand[4] != kJoker) return;
            const HoldOutcome best = analysis.best(hand);
            every += Wide(best.paid) * (kCommon / best.draws);
            ++deals;
        },
        1, 1, game.deckSize);
    EXPECT_TRUE(deals == 270725);  // four cards of the 52 beside the joker
    EXPECT_TRUE(weights == deals);
    EXPECT_TRUE(grouped == every) << double(grouped) << " " << double(every);
}
}  // namespace
