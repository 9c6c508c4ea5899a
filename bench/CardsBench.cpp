// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <vector>

#include "cards/Deck.h"
#include "cards/HandEvaluator.h"
#include "cards/SystemClock.h"

namespace {
std::vector<Hand> allHands() {
    std::vector<Hand> hands;
    hands.reserve(2598960);
    for (int a = 1; a <= 52; ++a)
        for (int b = a + 1; b <= 52; ++b)
            for (int c = b + 1; c <= 52; ++c)
                for (int d = c + 1; d <= 52; ++d)
                    for (int e = d + 1; e <= 52; ++e)
                        hands.push_back(
                            {CardCode(a), CardCode(b), CardCode(c), CardCode(d), CardCode(e)});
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
