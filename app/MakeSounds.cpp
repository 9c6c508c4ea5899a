// SPDX-License-Identifier: GPL-3.0-or-later
// Build tool: writes the game's sounds, short tones and noise bursts made here, as small WAV
// files (mono, 16 bits, 11025 samples a second) named after cards/Sounds.h.
//   make_sounds OUT-FOLDER
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "cards/Sounds.h"

namespace {
constexpr int kRate = 11025;
// Every sound peaks here: event sounds stay well below full scale.
constexpr double kPeak = 0.45;

using Samples = std::vector<double>;
// The partials of a note: multiples of its frequency and their strengths.
using Partials = std::vector<std::pair<double, double>>;

int samplesFor(double seconds) { return int(std::lround(seconds * kRate)); }

// A note of a few partials that starts at `at` seconds, rises in 3 ms and dies away with the
// given time constant. Partials above what the rate can carry are left out.
void addNote(Samples& out, double at, double frequency, double length, double decay,
             const Partials& partials, double level = 1) {
    const int start = samplesFor(at), count = samplesFor(length);
    if (out.size() < std::size_t(start + count)) out.resize(start + count);
    for (int n = 0; n < count; ++n) {
        const double t = double(n) / kRate;
        const double envelope = std::min(1.0, t / 0.003) * std::exp(-t / decay);
        double v = 0;
        for (auto [multiple, strength] : partials) {
            if (frequency * multiple < kRate / 2.2) {
                v += strength * std::sin(2 * std::numbers::pi * frequency * multiple * t);
            }
        }
        out[start + n] += level * envelope * v;
    }
}

// A burst of noise, softened by a one-pole low-pass filter: the sound of a card on the table.
void addNoise(Samples& out, double at, double length, double decay, double smoothing,
              std::uint32_t seed, double level = 1) {
    const int start = samplesFor(at), count = samplesFor(length);
    if (out.size() < std::size_t(start + count)) out.resize(start + count);
    double filtered = 0;
    for (int n = 0; n < count; ++n) {
        seed = seed * 1664525u + 1013904223u;  // the same noise at every build
        const double white = double(seed >> 8) / double(1u << 24) * 2 - 1;
        filtered += (white - filtered) * smoothing;
        const double t = double(n) / kRate;
        out[start + n] += level * std::min(1.0, t / 0.002) * std::exp(-t / decay) * filtered;
    }
}

const Partials kPure{{1, 1}};
const Partials kWarm{{1, 1}, {2, 0.3}, {3, 0.1}};
const Partials kBell{{1, 1}, {2, 0.5}, {3, 0.25}, {4.2, 0.15}};
// A coin's ring: partials that are no multiples of one another.
const Partials kCoin{{1, 1}, {1.47, 0.6}, {2.09, 0.4}};

// Equal-tempered notes by name.
constexpr double C4 = 261.63, E4 = 329.63, G4 = 392.00, C5 = 523.25, E5 = 659.26, G5 = 783.99,
                 C6 = 1046.50, E6 = 1318.51, G6 = 1567.98;

Samples make(Sound sound) {
    Samples s;
    switch (sound) {
        case Sound::Deal:  // five cards, one after another
            for (int i = 0; i < 5; ++i) addNoise(s, 0.03 * i, 0.04, 0.008, 0.35, 11 + i);
            break;
        case Sound::Hold:
            addNote(s, 0, 1318.5, 0.05, 0.012, kPure);
            break;
        case Sound::Release:
            addNote(s, 0, 880, 0.05, 0.012, kPure);
            break;
        case Sound::Draw:  // a longer sweep of cards
            addNoise(s, 0, 0.12, 0.03, 0.2, 7);
            addNoise(s, 0.05, 0.07, 0.012, 0.45, 8, 0.6);
            break;
        case Sound::Win:
            addNote(s, 0.00, C5, 0.12, 0.06, kWarm);
            addNote(s, 0.08, E5, 0.12, 0.06, kWarm);
            addNote(s, 0.16, G5, 0.25, 0.08, kWarm);
            break;
        case Sound::BigWin:  // higher, brighter, and a chord that rings on
            addNote(s, 0.00, C5, 0.10, 0.05, kBell);
            addNote(s, 0.07, E5, 0.10, 0.05, kBell);
            addNote(s, 0.14, G5, 0.10, 0.05, kBell);
            addNote(s, 0.21, C6, 0.45, 0.12, kBell);
            addNote(s, 0.21, E6, 0.45, 0.12, kBell, 0.7);
            addNote(s, 0.21, G6, 0.45, 0.12, kBell, 0.5);
            break;
        case Sound::GuessWon:
            addNote(s, 0, G5, 0.08, 0.04, kWarm);
            addNote(s, 0.07, C6, 0.16, 0.06, kWarm);
            break;
        case Sound::GuessLost:
            addNote(s, 0, E4, 0.14, 0.08, kWarm);
            addNote(s, 0.13, C4, 0.25, 0.1, kWarm);
            break;
        case Sound::CoinsTaken:  // three coins into the tray
            addNote(s, 0.00, 2100, 0.09, 0.02, kCoin);
            addNote(s, 0.07, 2350, 0.09, 0.02, kCoin, 0.8);
            addNote(s, 0.15, 1950, 0.12, 0.025, kCoin, 0.9);
            break;
    }
    // The ends fall to silence, so no sound starts or stops with a click.
    const int fade = std::min<int>(samplesFor(0.004), int(s.size()));
    for (int n = 0; n < fade; ++n) s[s.size() - 1 - n] *= double(n) / fade;
    double peak = 0;
    for (double v : s) peak = std::max(peak, std::abs(v));
    if (peak > 0) {
        for (double& v : s) v *= kPeak / peak;
    }
    return s;
}

void put16(std::ofstream& out, int value) {
    out.put(char(value & 0xff)).put(char((value >> 8) & 0xff));
}
void put32(std::ofstream& out, std::uint32_t value) {
    put16(out, int(value & 0xffff));
    put16(out, int(value >> 16));
}

bool writeWav(const std::string& path, const Samples& samples) {
    std::ofstream out(path, std::ios::binary);
    const std::uint32_t bytes = std::uint32_t(samples.size() * 2);
    out.write("RIFF", 4);
    put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);  // the format chunk's size
    put16(out, 1);   // PCM
    put16(out, 1);   // mono
    put32(out, kRate);
    put32(out, kRate * 2);  // bytes a second
    put16(out, 2);          // bytes a sample
    put16(out, 16);         // bits a sample
    out.write("data", 4);
    put32(out, bytes);
    for (double v : samples) put16(out, int(std::lround(v * 32767)));
    return bool(out.flush());
}
}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sounds OUT-FOLDER\n");
        return 2;
    }
    for (int i = 0; i < kSoundCount; ++i) {
        const std::string path = std::string(argv[1]) + "/" + std::string(kSoundNames[i]) + ".wav";
        if (!writeWav(path, make(static_cast<Sound>(i)))) {
            std::fprintf(stderr, "make_sounds: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
