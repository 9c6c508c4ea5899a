// SPDX-License-Identifier: GPL-3.0-or-later
// The pay-table analyser: the exact return of a game's pay table under best play, with the
// probability of each final hand, or the 32 holds of one deal ranked by their return.
// paytable --help tells how to ask.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/AnalyserOptions.h"
#include "cards/CardNotation.h"
#include "cards/Games.h"
#include "cards/TableReturn.h"

namespace {
// The tie rule has no full stop of its own: both places that print it add ".\n".
constexpr const char* kTieRule =
    "Ties: of holds that return exactly the same, the final hands are those of the one that\n"
    "holds more cards, then of the one more often in the higher rows, row by row from the top";

// Builds one line: the key, the name, the deck size and the wild cards, if the game has any.
std::string describe(const Game& game) {
    std::string text = "Game " + std::string(game.key) + ": " + std::string(game.name) + ", " +
                       std::to_string(game.deckSize) + " cards";
    if (game.wild == WildCards::Deuces) text += ", the four Twos wild";
    if (game.wild == WildCards::Joker) text += ", the joker wild";
    return text;
}

// Prints the fixed usage text, then for each game its description, each row's name and full-pay
// multiplier, and finally the tie rule.
void printHelp() {
    std::printf(
        "Usage: paytable [--game ID] [--ace-low] [MULTIPLIER...]\n"
        "       paytable [--game ID] [--ace-low] --hand CARDS [MULTIPLIER...]\n"
        "\n"
        "The exact return of a video poker pay table when every deal is held the best way, with\n"
        "the probability of each final hand; with --hand, the 32 ways to hold that deal, best\n"
        "first, by their exact expected return per coin bet.\n"
        "\n"
        "  --game ID     the game (table, the card table's own, unless given)\n"
        "  --ace-low     the table's own game with A-2-3-4-5 counted as a straight, as\n"
        "                published tables count it (the other games count it always)\n"
        "  --hand CARDS  five cards, such as \"As Kd 2c 9h 9s\": ranks 2-9 T J Q K A, suits\n"
        "                c d h s, and the joker Jk in the game played with it\n"
        "  --help        this text\n"
        "  MULTIPLIER    the coins a row pays per coin bet, one for each row of the game from\n"
        "                the top; none given, the game's usual full-pay table\n"
        "\n"
        "Wrong input is refused with one line naming the mistake, and exit status 2.\n"
        "\n"
        "The games (by ID), their rows from the top and their full-pay tables:\n");
    for (const Game& game : Games::all()) {
        std::printf("\n  %s%s\n", describe(game).c_str(),
                    game.aceLowStraight ? "" : " (Ace high only, unless --ace-low)");
        for (const GameRow& row : game.rows) {
            // Each row's name is left-aligned in 34 columns and its multiplier right-aligned in 4.
            std::printf("    %-34s %4d\n", std::string(row.name).c_str(), row.multiplier);
        }
    }
    std::printf("\n%s.\n", kTieRule);
}

// The game, the rule for ties and the rule for A-2-3-4-5, ahead of the figures.
void printHeader(const AnalyserOptions& o) {
    std::printf("%s\n%s.\n", describe(*o.game).c_str(), kTieRule);
    std::printf("A-2-3-4-5 %s\n", o.aceLow || o.game->aceLowStraight
                                      ? "is a straight (ace low too)"
                                      : "is no straight (ace high only)");
}

// The table's own game with the low straight scores as Jacks or Better, whose tables those are.
const FinalHandTable& tablesFor(const AnalyserOptions& o) {
    // Only the table's own game with --ace-low takes the AceLowToo tables. Every other case,
    // including --ace-low with another game, takes the game's own tables.
    if (o.game->id == GameId::Table && o.aceLow) {
        return FinalHandTable::shared(StraightRule::AceLowToo);
    }
    return FinalHandTable::shared(*o.game);
}

// Times the building of the tables apart from the analysis of the deals. It then prints one line
// per row plus a "No win" line, and the total return.
int printReturn(const AnalyserOptions& o) {
    const Game& game = *o.game;
    const auto start = std::chrono::steady_clock::now();
    const FinalHandTable& table = tablesFor(o);
    const auto built = std::chrono::steady_clock::now();
    const TableReturnResult result = TableReturn::analyse(o.multipliers, 2, table);
    const auto done = std::chrono::steady_clock::now();
    auto ms = [](auto from, auto to) {
        return std::chrono::duration<double, std::milli>(to - from).count();
    };

    // The name column is at least 16 wide for the header and "No win", and widens to the longest
    // row name.
    int width = 16;
    for (const GameRow& row : game.rows) width = std::max(width, int(row.name.size()));
    printHeader(o);
    std::printf("%-*s %10s %14s %14s\n", width, "Final hand", "Pays", "Probability", "Return");
    // r runs one past the last row. That last index is the "No win" line, which pays 0, and its
    // probability is result.probability(rowCount).
    for (int r = 0; r <= game.rowCount(); ++r) {
        const std::string name = r < game.rowCount() ? std::string(game.rows[r].name) : "No win";
        const int pays = r < game.rowCount() ? o.multipliers[r] : 0;
        std::printf("%-*s %10d %14.10f %14.10f\n", width, name.c_str(), pays, result.probability(r),
                    result.probability(r) * pays);
    }
    // The expected return is a long double, printed with %Lf. A return of 0.995 prints as 99.5
    // percent.
    std::printf("Return %.10Lf per coin bet (%.8Lf %%)\n", result.expected(o.multipliers),
                result.expected(o.multipliers) * 100);
    std::printf("Tables %.0f ms, deals %.0f ms\n", ms(start, built), ms(built, done));
    return 0;
}

// Needs o.hand set, as main checks. It lists the holds in the order ranked() returns them.
int printHolds(const AnalyserOptions& o) {
    const Hand& dealt = *o.hand;
    printHeader(o);
    std::printf("Dealt: %s\n", cardsNotation(dealt).c_str());
    std::printf("%-14s %16s %14s\n", "Hold", "Return per coin", "Draws");
    for (const HoldOutcome& hold : HoldAnalysis(o.multipliers, tablesFor(o)).ranked(dealt)) {
        std::vector<CardCode> held;
        // Bit i of the mask holds dealt[i]: mask 0b00011 keeps the first two cards, and mask 0
        // prints "(none)".
        for (int i = 0; i < 5; ++i) {
            if (hold.mask >> i & 1) held.push_back(dealt[i]);
        }
        const std::string text = held.empty() ? "(none)" : cardsNotation(held);
        std::printf("%-14s %16.10f %14lld\n", text.c_str(), hold.expected(),
                    static_cast<long long>(hold.draws));
    }
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    // argv + 1 leaves out the program's name.
    const AnalyserArguments read = readAnalyserArguments({argv + 1, argv + argc});
    if (!read.error.empty()) {
        std::fprintf(stderr, "paytable: %s\n", read.error.c_str());
        // Status 2 for wrong input, as the help text promises.
        return 2;
    }
    const AnalyserOptions& o = read.options;
    if (o.help) {
        printHelp();
        return 0;
    }
    // --hand asks for the holds of one deal; otherwise the return of the whole table is printed.
    return o.hand ? printHolds(o) : printReturn(o);
}
