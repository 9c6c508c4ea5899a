// SPDX-License-Identifier: GPL-3.0-or-later
// In-process, headless: the first use of the picture store, and the handlers of a hand on
// the card table with their repaint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <cstdlib>

#include "art/WindowSetUp.h"
#include "cards/Deck.h"
#include "cards/SoundSwitch.h"
#include "cards/Standart.h"
#include "cards/SystemClock.h"
#include "saves/PlayerSettings.h"
#include "saves/RecordKeeper.h"
#include "table/Form1.h"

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

struct Silence final : Sounds {
    void play(Sound) override {}
};

struct Table {
    MixingRandom random{5};
    SystemClock clock;
    Deck deck;
    Standart pictures{1.0};
    Silence silence;
    SoundSwitch sounds{silence};
    PlayerSettings settings;
    HandPlay play{deck, random, clock, sounds};
    RecordKeeper records;
    Form1 form{{random, clock, deck, pictures, sounds, settings}, play, records};
    Table() {
        form.show();
        pictures.Card(1);  // the faces load once per run, not per hand
        QApplication::processEvents();
    }
    // A fresh deck whose first hand wins nothing, dealt and drawn alike, so no double-up
    // window opens.
    void losingDeck() {
        static const int kFirst[] = {2, 15, 29, 43, 8, 20, 34, 48, 11, 26};
        int p = 1;
        for (int code : kFirst) deck.set(p++, CardCode(code));
        for (int code = 1; code <= 52; ++code) {
            if (std::find(std::begin(kFirst), std::end(kFirst), code) == std::end(kFirst)) {
                deck.set(p++, CardCode(code));
            }
        }
        deck.CurrentCard = 1;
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
    Standart pictures{1.0};
    Silence silence;
    SoundSwitch sounds{silence};
    PlayerSettings settings;
    HandPlay play{deck, random, clock, sounds};
    RecordKeeper records;
    for (auto _ : state) {
        Form1 form{{random, clock, deck, pictures, sounds, settings}, play, records};
        benchmark::DoNotOptimize(form.winId());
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
