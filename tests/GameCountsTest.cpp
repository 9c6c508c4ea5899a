// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "cards/AllHands.h"
#include "cards/Games.h"

void PrintTo(const GameId& id, std::ostream* os) { *os << Games::get(id).key; }

namespace {
// The counter of this test deals no hand. It walks the patterns of natural ranks (how many
// cards of each rank), with the number of wild cards beside them and whether the natural cards
// share a suit; each pattern stands for the hands that have it, and is scored by letting every
// wild card be every rank in turn, in the natural cards' suit when they share one.
using Ranks = std::array<int, 13>;  // cards of each rank, 0 the Two .. 12 the Ace
constexpr int kTwo = 0, kFour = 2, kFive = 3, kTen = 8, kJack = 9, kKing = 11, kAce = 12;

// Five ranks as a player reads them, after the wild cards have been given theirs.
struct Shape {
    Ranks ranks{};
    bool flush = false;
    int wilds = 0;  // in the hand as dealt

    std::vector<int> counts;  // of the ranks held, largest first: set by rowOf

    bool is(const std::vector<int>& pattern) const { return counts == pattern; }
    bool straight(bool aceLow) const {
        if (counts.size() != 5) return false;
        int low = 0, high = kAce;
        while (ranks[low] == 0) ++low;
        while (ranks[high] == 0) --high;
        if (high - low == 4) return true;
        return aceLow && ranks[kAce] && ranks[0] && ranks[1] && ranks[2] && ranks[3];
    }
    bool royal() const { return flush && straight(false) && ranks[kTen] && ranks[kAce]; }
    int rankHeld(int times) const {
        return int(std::find(ranks.begin(), ranks.end(), times) - ranks.begin());
    }
    bool four(int low, int high) const {
        return is({4, 1}) && rankHeld(4) >= low && rankHeld(4) <= high;
    }
    bool kicker(int low, int high) const { return rankHeld(1) >= low && rankHeld(1) <= high; }
    bool pairOf(int lowest) const { return is({2, 1, 1, 1}) && rankHeld(2) >= lowest; }
};

using Row = std::function<bool(const Shape&)>;

std::vector<Row> jacksRows(bool aceLow) {
    return {
        [](const Shape& s) { return s.royal(); },
        [=](const Shape& s) { return s.flush && s.straight(aceLow); },
        [](const Shape& s) {
            return s.is({4, 1});
        },
        [](const Shape& s) {
            return s.is({3, 2});
        },
        [](const Shape& s) { return s.flush; },
        [=](const Shape& s) { return s.straight(aceLow); },
        [](const Shape& s) {
            return s.is({3, 1, 1});
        },
        [](const Shape& s) {
            return s.is({2, 2, 1});
        },
        [](const Shape& s) { return s.pairOf(kJack); },
    };
}

std::vector<Row> bonusRows() {
    return {
        [](const Shape& s) { return s.royal(); },
        [](const Shape& s) { return s.flush && s.straight(true); },
        [](const Shape& s) { return s.four(kAce, kAce); },
        [](const Shape& s) { return s.four(kTwo, kFour); },
        [](const Shape& s) { return s.four(kFive, kKing); },
        [](const Shape& s) {
            return s.is({3, 2});
        },
        [](const Shape& s) { return s.flush; },
        [](const Shape& s) { return s.straight(true); },
        [](const Shape& s) {
            return s.is({3, 1, 1});
        },
        [](const Shape& s) {
            return s.is({2, 2, 1});
        },
        [](const Shape& s) { return s.pairOf(kJack); },
    };
}

std::vector<Row> doubleDoubleBonusRows() {
    return {
        [](const Shape& s) { return s.royal(); },
        [](const Shape& s) { return s.flush && s.straight(true); },
        [](const Shape& s) { return s.four(kAce, kAce) && s.kicker(kTwo, kFour); },
        [](const Shape& s) {
            return s.four(kTwo, kFour) && (s.kicker(kTwo, kFour) || s.kicker(kAce, kAce));
        },
        [](const Shape& s) { return s.four(kAce, kAce); },
        [](const Shape& s) { return s.four(kTwo, kFour); },
        [](const Shape& s) { return s.four(kFive, kKing); },
        [](const Shape& s) {
            return s.is({3, 2});
        },
        [](const Shape& s) { return s.flush; },
        [](const Shape& s) { return s.straight(true); },
        [](const Shape& s) {
            return s.is({3, 1, 1});
        },
        [](const Shape& s) {
            return s.is({2, 2, 1});
        },
        [](const Shape& s) { return s.pairOf(kJack); },
    };
}

std::vector<Row> deucesWildRows() {
    return {
        [](const Shape& s) { return s.wilds == 0 && s.royal(); },
        [](const Shape& s) { return s.wilds == 4; },
        [](const Shape& s) { return s.royal(); },
        [](const Shape& s) { return s.is({5}); },
        [](const Shape& s) { return s.flush && s.straight(true); },
        [](const Shape& s) {
            return s.is({4, 1});
        },
        [](const Shape& s) {
            return s.is({3, 2});
        },
        [](const Shape& s) { return s.flush; },
        [](const Shape& s) { return s.straight(true); },
        [](const Shape& s) {
            return s.is({3, 1, 1});
        },
    };
}

std::vector<Row> jokerPokerRows() {
    return {
        [](const Shape& s) { return s.wilds == 0 && s.royal(); },
        [](const Shape& s) { return s.is({5}); },
        [](const Shape& s) { return s.royal(); },
        [](const Shape& s) { return s.flush && s.straight(true); },
        [](const Shape& s) {
            return s.is({4, 1});
        },
        [](const Shape& s) {
            return s.is({3, 2});
        },
        [](const Shape& s) { return s.flush; },
        [](const Shape& s) { return s.straight(true); },
        [](const Shape& s) {
            return s.is({3, 1, 1});
        },
        [](const Shape& s) {
            return s.is({2, 2, 1});
        },
        [](const Shape& s) { return s.pairOf(kKing); },
    };
}

struct Counter {
    std::vector<Row> rows;
    int wildCards;    // in the deck
    bool deucesWild;  // the Twos are the wild cards, so no natural card is a Two
};

// The first row that holds, or the row count.
int rowOf(const std::vector<Row>& rows, Shape s) {
    for (int n : s.ranks) {
        if (n > 0) s.counts.push_back(n);
    }
    std::sort(s.counts.rbegin(), s.counts.rend());
    int row = 0;
    while (row < int(rows.size()) && !rows[row](s)) ++row;
    return row;
}

// The best row the wild cards can make: every rank for each, as a multiset.
int bestRow(const std::vector<Row>& rows, Shape s, int wildsLeft, int lowestRank) {
    if (wildsLeft == 0) return rowOf(rows, s);
    int best = int(rows.size());
    for (int rank = lowestRank; rank <= kAce; ++rank) {
        ++s.ranks[rank];
        best = std::min(best, bestRow(rows, s, wildsLeft - 1, rank));
        --s.ranks[rank];
    }
    return best;
}

std::int64_t choose(int n, int k) {
    std::int64_t c = 1;
    for (int i = 0; i < k; ++i) c = c * (n - i) / (i + 1);
    return c;
}

std::vector<std::int64_t> countByPattern(const Counter& counter) {
    std::vector<std::int64_t> counts(counter.rows.size() + 1);
    Ranks natural{};
    // Natural ranks from `rank` up, `left` cards still to place.
    std::function<void(int, int, int)> place = [&](int rank, int left, int wilds) {
        if (left == 0) {
            const std::int64_t ways = choose(counter.wildCards, wilds);
            std::int64_t all = 1;
            bool different = true;
            for (int n : natural) {
                all *= choose(4, n);
                different = different && n <= 1;
            }
            // Cards of different ranks share a suit in 4 of their ways; one card always does,
            // and no card at all leaves the wild cards free.
            const std::int64_t suited = wilds == 5 ? 1 : different ? 4 : 0;
            Shape s;
            s.ranks = natural;
            s.wilds = wilds;
            s.flush = true;
            counts[bestRow(counter.rows, s, wilds, 0)] += ways * suited;
            s.flush = false;
            counts[bestRow(counter.rows, s, wilds, 0)] += ways * (all - suited);
            return;
        }
        if (rank > kAce) return;
        for (int n = std::min(left, 4); n >= 0; --n) {
            if (n > 0 && counter.deucesWild && rank == kTwo) continue;
            natural[rank] = n;
            place(rank + 1, left - n, wilds);
        }
        natural[rank] = 0;
    };
    for (int wilds = 0; wilds <= std::min(counter.wildCards, 5); ++wilds)
        place(0, 5 - wilds, wilds);
    return counts;
}

Counter counterOf(GameId id) {
    switch (id) {
        case GameId::Table:
            return {jacksRows(false), 0, false};
        case GameId::Jacks:
            return {jacksRows(true), 0, false};
        case GameId::Bonus:
            return {bonusRows(), 0, false};
        case GameId::DoubleDoubleBonus:
            return {doubleDoubleBonusRows(), 0, false};
        case GameId::DeucesWild:
            return {deucesWildRows(), 4, true};
        case GameId::Joker:
            return {jokerPokerRows(), 1, false};
    }
    return {};
}

class GameCountsTest : public testing::TestWithParam<GameId> {};

// Every hand of the game's deck, scored by the game's evaluator in two orders of its cards,
// against the patterns' count.
TEST_P(GameCountsTest, TheEvaluatorCountsEveryFinalHandAsThePatternsDo) {
    const Game& game = Games::get(GetParam());
    const Counter counter = counterOf(game.id);
    ASSERT_EQ(int(counter.rows.size()), game.rowCount());
    std::vector<std::int64_t> counted(game.rowCount() + 1);
    long orderMatters = 0;
    forEachHand(
        [&](const Hand& hand) {
            const int row = game.rowOf(hand);
            ++counted[row];
            orderMatters += game.rowOf({hand[4], hand[3], hand[2], hand[1], hand[0]}) != row;
        },
        1, 1, game.deckSize);
    const std::vector<std::int64_t> expected = countByPattern(counter);
    EXPECT_EQ(counted, expected);
    EXPECT_EQ(orderMatters, 0);
    std::int64_t hands = 0;
    for (std::int64_t n : expected) hands += n;
    EXPECT_EQ(hands, choose(game.deckSize, 5));
}

INSTANTIATE_TEST_SUITE_P(Games, GameCountsTest,
                         testing::Values(GameId::Table, GameId::Jacks, GameId::Bonus,
                                         GameId::DoubleDoubleBonus, GameId::DeucesWild,
                                         GameId::Joker),
                         [](const testing::TestParamInfo<GameId>& info) {
                             std::string name(Games::get(info.param).key);
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });
}  // namespace
