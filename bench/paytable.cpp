// SPDX-License-Identifier: GPL-3.0-or-later
// The exact return of a pay table under best play, with the share of each final hand.
// paytable                        the game's own table
// paytable 800 50 25 9 6 4 3 2 1  nine multipliers per coin, the highest row first
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "cards/TableReturn.h"

int main(int argc, char** argv) {
    Multipliers multipliers = kMultipliers;
    if (argc != 1 && argc != 1 + kPayoutRows) {
        std::fprintf(stderr, "usage: %s [nine multipliers, the highest row first]\n", argv[0]);
        return 2;
    }
    for (int i = 1; i < argc; ++i) {
        char* end = nullptr;
        const long value = std::strtol(argv[i], &end, 10);
        if (*end != '\0' || end == argv[i] || value < 0 || value > 1000000) {
            std::fprintf(stderr, "not a multiplier from 0 to 1000000: %s\n", argv[i]);
            return 2;
        }
        multipliers[i - 1] = int(value);
    }

    const auto start = std::chrono::steady_clock::now();
    FinalHandTable::shared();
    const auto built = std::chrono::steady_clock::now();
    const TableReturnResult result = TableReturn::analyse(multipliers);
    const auto done = std::chrono::steady_clock::now();
    auto ms = [](auto from, auto to) {
        return std::chrono::duration<double, std::milli>(to - from).count();
    };

    std::printf("%-16s %10s %14s %14s\n", "Final hand", "Pays", "Probability", "Return");
    for (int r = 0; r <= kPayoutRows; ++r) {
        const std::string name = r < kPayoutRows ? std::string(kRowNames[r]) : "No win";
        const int pays = r < kPayoutRows ? multipliers[r] : 0;
        std::printf("%-16s %10d %14.10f %14.10f\n", name.c_str(), pays, result.probability(r),
                    result.probability(r) * pays);
    }
    std::printf("Return %.10Lf per coin bet (%.8Lf %%)\n", result.expected(multipliers),
                result.expected(multipliers) * 100);
    std::printf("Tables %.0f ms, deals %.0f ms\n", ms(start, built), ms(built, done));
    return 0;
}
