// SPDX-License-Identifier: GPL-3.0-or-later
// In-process, headless: the first use of the picture store, and the handlers of a hand on
// the card table with their repaint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "TableRig.h"
#include "art/WindowSetUp.h"
#include "cards/Games.h"
#include "cards/SystemClock.h"

namespace {
void PictureStoreFirstUse(benchmark::State& state) {
    const qreal ratio = state.range(0);
    for (auto _ : state) {
        Standart store(ratio);
        benchmark::DoNotOptimize(store.Jacket(0).pixmap.cacheKey());
        benchmark::DoNotOptimize(store.Card(1).pixmap.cacheKey());  // renders all 52
    }
    state.SetLabel(ratio == 1 ? "57 pictures at 1x" : "57 pictures at 2x");
}
BENCHMARK(PictureStoreFirstUse)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

struct Table {
    MixingRandom random{5};
    SystemClock clock;
    Deck deck;
    TableRig rig{random, clock, deck};
    std::unique_ptr<Form1> table = rig.table();
    Form1& form = *table;
    Table() {
        form.show();
        rig.pictures.Card(1);  // the faces load once per run, not per hand
        QApplication::processEvents();
    }
    // A fresh deck whose first hand wins nothing, dealt and drawn alike, so no double-up
    // window opens.
    void losingDeck() {
        for (int p = 1; p <= deck.size(); ++p) deck.set(p, CardCode(p));
        deck.CurrentCard = 1;
        arrangeNoWin(deck);
        form.play().setBalance("2000");
    }
    // Everything waiting, repaints included, is done.
    void settle() {
        form.repaint();
        QApplication::processEvents();
    }
};

// Builds the card table and its menus, as the splash does once at start-up; not shown.
void TableConstruction(benchmark::State& state) {
    MixingRandom random{5};
    SystemClock clock;
    Deck deck;
    TableRig rig{random, clock, deck};
    for (auto _ : state) {
        const auto form = rig.table();
        benchmark::DoNotOptimize(form->winId());
    }
}
BENCHMARK(TableConstruction)->Unit(benchmark::kMicrosecond);

// Times the deal or the draw of a hand, each with the repaint it causes.
void PlayHand(benchmark::State& state, bool timeTheDraw) {
    Table table;
    HandPlay& play = table.form.play();
    for (auto _ : state) {
        state.PauseTiming();
        table.losingDeck();
        if (timeTheDraw) {
            play.dealClicked();
            table.settle();
        }
        state.ResumeTiming();
        play.dealClicked();
        table.settle();
        state.PauseTiming();
        if (!timeTheDraw) {
            play.dealClicked();
            table.settle();
        }
        play.pauseEnded();
        state.ResumeTiming();
    }
}
// Times the change from the table's own game to another between hands, as the Game menu makes
// it: the payout table and the window laid out for the game, a fresh deck shuffled, and the
// repaint. The warning before a costly draw is on, so its tables start building in the
// background, as a player who turned it on would have them.
void GameChangeWithRepaint(benchmark::State& state) {
    Table table;
    HandPlay& play = table.form.play();
    play.setDrawWarning(true);
    const Game& game = Games::get(static_cast<GameId>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        play.changeGame(Games::table());
        table.settle();
        state.ResumeTiming();
        play.changeGame(game);
        table.settle();
    }
    state.SetLabel(std::string(game.key));
}
BENCHMARK(GameChangeWithRepaint)->DenseRange(1, kGameCount - 1)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setUpBeforeApplication();
    QApplication app(argc, argv);
    setUpWindows();
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("DealWithRepaint", [](benchmark::State& s) {
        PlayHand(s, false);
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("DrawWithScoringAndRepaint", [](benchmark::State& s) {
        PlayHand(s, true);
    })->Unit(benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
