// SPDX-License-Identifier: GPL-3.0-or-later
// The exact return of a pay table under best play, with the share of each final hand.
// paytable                                  the game's own table and rules
// paytable 800 50 25 9 6 4 3 2 1            nine multipliers per coin, the highest row first
// paytable --ace-low 800 50 25 9 6 4 3 2 1  Ace-Two-Three-Four-Five counted as a straight, as
//                                           published tables count it
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cards/TableReturn.h"

// Each "--ace-low" argument, in any position, switches the straight rule; every other argument is
// taken as a multiplier. With no numbers given, kMultipliers stays as the table.
int main(int argc, char** argv) {
    Multipliers multipliers = kMultipliers;
    StraightRule rule = StraightRule::AceHighOnly;
    std::vector<const char*> numbers;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--ace-low") {
            rule = StraightRule::AceLowToo;
        } else {
            numbers.push_back(argv[i]);
        }
    }
    // Either no numbers at all or exactly one per payout row; eight numbers, for example, prints
    // the usage and exits with 2 before any parsing.
    if (!numbers.empty() && numbers.size() != kPayoutRows) {
        std::fprintf(stderr, "usage: %s [--ace-low] [nine multipliers, the highest row first]\n",
                     argv[0]);
        return 2;
    }
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        char* end = nullptr;
        const long value = std::strtol(numbers[i], &end, 10);
        // The value is rejected when text follows the digits ("9x" leaves end on 'x'), when
        // nothing was parsed (end still at the start), or when it is below 0 or above a million.
        if (*end != '\0' || end == numbers[i] || value < 0 || value > 1000000) {
            std::fprintf(stderr, "not a multiplier from 0 to 1000000: %s\n", numbers[i]);
            return 2;
        }
        // Number i replaces row i, so the first number given is the highest row's multiplier.
        multipliers[i] = int(value);
    }

    const auto start = std::chrono::steady_clock::now();
    // The time from start to built is reported as "Tables": getting the final-hand table for the
    // chosen rule.
    const FinalHandTable& table = FinalHandTable::shared(rule);
    const auto built = std::chrono::steady_clock::now();
    // The time from built to done, the analysis alone, is reported as "deals".
    const TableReturnResult result = TableReturn::analyse(multipliers, 2, table);
    const auto done = std::chrono::steady_clock::now();
    auto ms = [](auto from, auto to) {
        return std::chrono::duration<double, std::milli>(to - from).count();
    };

    std::printf("A-2-3-4-5 %s\n", rule == StraightRule::AceLowToo
                                      ? "is a straight (ace low too)"
                                      : "is no straight (ace high only)");
    std::printf("%-16s %10s %14s %14s\n", "Final hand", "Pays", "Probability", "Return");
    // One pass more than there are payout rows: the last, r equal to kPayoutRows, is "No win",
    // which pays 0, so its return column is always zero.
    for (int r = 0; r <= kPayoutRows; ++r) {
        const std::string name = r < kPayoutRows ? std::string(kRowNames[r]) : "No win";
        const int pays = r < kPayoutRows ? multipliers[r] : 0;
        std::printf("%-16s %10d %14.10f %14.10f\n", name.c_str(), pays, result.probability(r),
                    result.probability(r) * pays);
    }
    // The expected value is printed with %Lf, as a long double; times 100 gives the percentage,
    // and %% prints the percent sign itself.
    std::printf("Return %.10Lf per coin bet (%.8Lf %%)\n", result.expected(multipliers),
                result.expected(multipliers) * 100);
    // %.0f rounds both times to whole milliseconds.
    std::printf("Tables %.0f ms, deals %.0f ms\n", ms(start, built), ms(built, done));
    return 0;
}
