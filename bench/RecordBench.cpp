// SPDX-License-Identifier: GPL-3.0-or-later
// The record of all runs after a million hands: the size of its file and the time to read it
// at start and to write it after a hand. Its lists are as long as a record ever holds them:
// the chart thinned from a million balances, the last 100 mistakes, and 1,000 holds waiting
// to be weighed (never more, as the record weighs them then).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "saves/RecordFile.h"

namespace {
constexpr int kHands = 1000000;

Hand randomHand(std::mt19937& random) {
    Hand hand{};
    for (int i = 0; i < 5; ++i) {
        bool taken = true;
        while (taken) {
            hand[i] = CardCode(1 + random() % 52);
            taken = false;
            for (int j = 0; j < i; ++j) taken = taken || hand[j] == hand[i];
        }
    }
    return hand;
}

const PlayRecord& millionHands() {
    static const PlayRecord record = [] {
        std::mt19937 random(1000000);
        RecordContents c;
        c.handsPlayed = kHands;
        double balance = 2000;
        c.balances.add(balance);
        for (int h = 0; h < kHands; ++h) {
            const double bet = 1 + random() % 25;
            c.coinsBet += bet;
            const double paid = random() % 2 ? bet * (random() % 5) : 0;
            c.coinsWon += paid;
            c.coinsPaid += paid;
            balance += paid - bet;
            c.balances.add(balance);
        }
        for (int r = 0; r < kPayoutRows; ++r) c.wins[r] = 1000 << r;
        c.expectedAsHeld = c.coinsBet * 0.987654321;
        c.expectedBest = c.coinsBet * 0.998765432;
        c.mistakeCount = 123456;
        while (c.mistakes.size() < PlayRecord::kMistakesKept) {
            c.mistakes.push_back({randomHand(random), int(random() % 32), int(random() % 32),
                                  (random() % 100000) / 4096.0, DrawWarning::DrewAnyway});
        }
        while (c.unweighed.size() < PlayRecord::kUnweighedKept) {
            c.unweighed.push_back({randomHand(random), int(random() % 32),
                                   double(1 + random() % 25), DrawWarning::None, true});
        }
        c.bet = 5;
        return PlayRecord(std::move(c));
    }();
    return record;
}

std::string scratchPath() {
    return (std::filesystem::temp_directory_path() /
            ("orvat-record-bench-" + std::to_string(::getpid()) + ".txt"))
        .string();
}

void ReadRecordOfAMillionHands(benchmark::State& state) {
    const std::string path = scratchPath();
    if (!writeRecordFile(path, millionHands()).empty()) state.SkipWithError("cannot write");
    const auto size = std::filesystem::file_size(path);
    for (auto _ : state) {
        const RecordRead read = readRecordFile(path);
        if (read.status != RecordRead::Status::Read) state.SkipWithError(read.problem.c_str());
        benchmark::DoNotOptimize(read.record->handsPlayed());
    }
    state.counters["file_bytes"] = double(size);
    state.counters["chart_points"] = double(millionHands().balanceTrail().points().size());
    std::filesystem::remove(path);
}
BENCHMARK(ReadRecordOfAMillionHands)->Unit(benchmark::kMillisecond);

// As after every hand: the text, a temporary file synced to the disk, and the rename.
void WriteRecordOfAMillionHands(benchmark::State& state) {
    const std::string path = scratchPath();
    for (auto _ : state) {
        const std::string problem = writeRecordFile(path, millionHands());
        if (!problem.empty()) state.SkipWithError(problem.c_str());
    }
    state.counters["file_bytes"] = double(std::filesystem::file_size(path));
    std::filesystem::remove(path);
}
BENCHMARK(WriteRecordOfAMillionHands)->Unit(benchmark::kMillisecond);
}  // namespace
