// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "cards/AllHands.h"
#include "cards/Deck.h"
#include "cards/DrawCheck.h"
#include "cards/FinalHandTable.h"
#include "cards/Games.h"
#include "cards/HandEvaluator.h"
#include "cards/HoldAnalysis.h"
#include "cards/SystemClock.h"
#include "cards/TableReturn.h"

namespace {
std::vector<Hand> allHands() {
    std::vector<Hand> hands;
    hands.reserve(2598960);
    forEachHand([&hands](const Hand& hand) { hands.push_back(hand); });
    return hands;
}

// Counts the draws a shuffle makes.
struct CountingRandom final : RandomSource {
    MixingRandom inner{99};
    long draws = 0;
    void reseed(float reading) override { inner.reseed(reading); }
    double next() override {
        ++draws;
        return inner.next();
    }
};

void EvaluateEveryHand(benchmark::State& state) {
    static const std::vector<Hand> hands = allHands();
    for (auto _ : state) {
        int wins = 0;
        for (const Hand& h : hands) wins += payoutRow(h) != PayoutRow::NoWin;
        benchmark::DoNotOptimize(wins);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(hands.size()));
    state.SetLabel("items/s = hands per second");
}
BENCHMARK(EvaluateEveryHand)->Unit(benchmark::kMillisecond);

void Shuffle(benchmark::State& state) {
    CountingRandom random;
    SystemClock clock;
    Deck deck;
    for (auto _ : state) {
        deck.shuffle(random, clock);
        benchmark::DoNotOptimize(deck(1));
    }
    state.counters["draws_per_shuffle"] =
        benchmark::Counter(double(random.draws) / double(state.iterations()));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Shuffle)->Unit(benchmark::kMicrosecond);
}  // namespace

namespace {
// A fixed set of deals, the first five cards of as many shuffles.
std::vector<Hand> fixedDeals(std::uint64_t seed, int count = 64) {
    std::vector<Hand> deals;
    MixingRandom random{seed};
    SystemClock clock;
    Deck deck;
    for (int i = 0; i < count; ++i) {
        deck.shuffle(random, clock);
        deals.push_back({deck(1), deck(2), deck(3), deck(4), deck(5)});
    }
    return deals;
}

// All 32 holds of one deal, deals taken in turn from a fixed set.
void BestHold(benchmark::State& state) {
    const HoldAnalysis analysis;
    const std::vector<Hand> deals = fixedDeals(7);
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(analysis.ranked(deals[next]));
        next = (next + 1) % deals.size();
    }
    state.SetItemsProcessed(state.iterations());
}
// Repeated, so that the report gives the median.
BENCHMARK(BestHold)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The trainer's check before a draw, as the Deal button makes it: one deal and its holds, the
// holds taken in turn, so that most are costly and some are not.
void DrawCheckBeforeADraw(benchmark::State& state) {
    const DrawCheck check;
    const std::vector<Hand> deals = fixedDeals(8);
    std::size_t next = 0;
    int mask = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(check.costly(deals[next], mask, 5));
        next = (next + 1) % deals.size();
        mask = (mask + 7) % 32;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(DrawCheckBeforeADraw)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The tables of final hands, built once per run of the program.
void BuildFinalHandTable(benchmark::State& state) {
    for (auto _ : state) {
        const FinalHandTable table;
        // A copy: newer Google Benchmark deprecates DoNotOptimize on a const reference.
        FinalHandTable::RowCounts all = table.containing(nullptr, 0);
        benchmark::DoNotOptimize(all);
    }
}
BENCHMARK(BuildFinalHandTable)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole pay table on both cores, the tables already built.
void WholePayTable(benchmark::State& state) {
    FinalHandTable::shared();
    for (auto _ : state) {
        benchmark::DoNotOptimize(TableReturn::analyse(kMultipliers, 2));
    }
}
BENCHMARK(WholePayTable)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same from nothing: building the tables and analysing every deal.
void WholePayTableFromScratch(benchmark::State& state) {
    for (auto _ : state) {
        const FinalHandTable table;
        benchmark::DoNotOptimize(TableReturn::analyse(kMultipliers, 2, table));
    }
}
BENCHMARK(WholePayTableFromScratch)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same for every game, by GameId: a deal from the game's own deck (the joker dealt in some
// with 53 cards), its 32 holds under the game's full-pay table. Thousands of deals, so that
// their counts are not all in the cache at once, as in play.
std::vector<Hand> fixedDealsOf(const Game& game, std::uint64_t seed) {
    std::vector<Hand> deals = fixedDeals(seed, 4096);
    if (game.deckSize > kCardCount) {
        // The joker in one deal of about ten, as often as a 53-card shuffle deals it.
        for (std::size_t i = 0; i < deals.size(); i += 10) deals[i][2] = kJoker;
    }
    return deals;
}

const Game& gameOf(const benchmark::State& state) {
    return Games::get(static_cast<GameId>(state.range(0)));
}

void GameBestHold(benchmark::State& state) {
    const Game& game = gameOf(state);
    const HoldAnalysis analysis(game.fullPay(), FinalHandTable::shared(game));
    const std::vector<Hand> deals = fixedDealsOf(game, 7);
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(analysis.ranked(deals[next]));
        next = (next + 1) % deals.size();
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(std::string(game.key));
}
BENCHMARK(GameBestHold)
    ->DenseRange(0, kGameCount - 1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void GameDrawCheck(benchmark::State& state) {
    const Game& game = gameOf(state);
    const DrawCheck check(game, game.fullPay());
    const std::vector<Hand> deals = fixedDealsOf(game, 8);
    std::size_t next = 0;
    int mask = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(check.costly(deals[next], mask, 5));
        next = (next + 1) % deals.size();
        mask = (mask + 7) % 32;
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(std::string(game.key));
}
BENCHMARK(GameDrawCheck)
    ->DenseRange(0, kGameCount - 1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// One game's tables, as the game builds them in the background.
void GameTables(benchmark::State& state) {
    const Game& game = gameOf(state);
    for (auto _ : state) {
        const FinalHandTable table(game);
        FinalHandTable::RowCounts all = table.containing(nullptr, 0);
        benchmark::DoNotOptimize(all);
    }
    state.SetLabel(std::string(game.key));
}
BENCHMARK(GameTables)->DenseRange(0, kGameCount - 1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The return of the game's full-pay table from nothing, tables included, as the analyser
// works it out.
void GameReturnFromScratch(benchmark::State& state) {
    const Game& game = gameOf(state);
    const std::vector<int> multipliers = game.fullPay();
    for (auto _ : state) {
        const FinalHandTable table(game);
        benchmark::DoNotOptimize(TableReturn::analyse(multipliers, 2, table));
    }
    state.SetLabel(std::string(game.key));
}
BENCHMARK(GameReturnFromScratch)
    ->DenseRange(0, kGameCount - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
}  // namespace
