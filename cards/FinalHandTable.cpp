// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/FinalHandTable.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <memory>
#include <mutex>
#include <thread>

#include "cards/Games.h"

namespace {
// C(n, k) for the 53 cards of the largest deck and sets of up to five.
constexpr auto kChoose = [] {
    // Pascal's rule fills the table row by row. C(n, 0) is 1, C(0, k) is 0 for k of 1 or more, and
    // every other entry adds the two entries from the row above, so C(4, 2) = C(3, 1) + C(3, 2) =
    // 3 + 3 = 6. Being constexpr, the table is built at compile time.
    std::array<std::array<int, 6>, 54> c{};
    for (int n = 0; n <= 53; ++n) {
        c[n][0] = 1;
        for (int k = 1; k <= 5; ++k) c[n][k] = n == 0 ? 0 : c[n - 1][k - 1] + c[n - 1][k];
    }
    return c;
}();

// Five ranks in a row; bit 0 is the Two, bit 12 the Ace.
constexpr bool isRun(unsigned mask, StraightRule rule) {
    // Bits 0 to 3 and 12: the Two, Three, Four, Five and Ace.
    constexpr unsigned kAceToFive = 0x100F;
    if (rule == StraightRule::AceLowToo && mask == kAceToFive) return true;
    // Five distinct ranks that, shifted down to the lowest, fill bits 0 to 4. Six to Ten is 0x1F0,
    // which shifts by 4 to 0x1F. A pair leaves fewer than five bits and fails at once.
    return std::popcount(mask) == 5 && (mask >> std::countr_zero(mask)) == 0x1F;
}

// Visits the sets of `size` indices below `n` whose places (setIndex) run from `begin` up to
// `end`, in that order.
template <typename Visit>
void forEachSet(int size, int n, int begin, int end, Visit&& visit) {
    std::array<int, 5> set{};
    // The set at `begin`: each card, from the highest place down, the largest that fits.
    for (int i = size - 1, left = begin; i >= 0; --i) {
        // Turns `begin` into its set. For size 2 and begin 4, the top card climbs while C(c + 1,
        // 2) <= 4 and stops at 3, since C(4, 2) = 6 is too large, leaving 4 - 3 = 1. The bottom
        // card then stops at 1, giving {1, 3}, whose setIndex is C(1, 1) + C(3, 2) = 4.
        int c = i;
        while (c + 1 < n && kChoose[c + 1][i + 1] <= left) ++c;
        set[i] = c;
        left -= kChoose[c][i + 1];
    }
    for (int index = begin; index < end; ++index) {
        visit(index, set.data());
        // Steps to the set at the next place. The lowest card that can rise without meeting the
        // card above it does so, and the cards below it restart at 0, 1 and so on, so {0, 1, 3}
        // becomes {0, 2, 3}. With size 0 the set stays empty and there is only place 0.
        int i = 0;
        while (i + 1 < size && set[i] + 1 == set[i + 1]) ++i;
        if (size > 0) {
            ++set[i];
            for (int j = 0; j < i; ++j) set[j] = j;
        }
    }
}

// Runs work(begin, end) over halves of 0..total on two threads.
template <typename Work>
void onBothCores(int total, Work&& work) {
    // The thread holds `work` by reference, so join() must come before the return. With total 5
    // the thread does 2..5 while the calling thread does 0..2.
    std::thread other([&] { work(total / 2, total); });
    work(0, total / 2);
    other.join();
}

// Calls add(index) with the place of every set one card larger than `set`.
template <typename Add>
void forEachLarger(const int* set, int size, int deck, Add&& add) {
    // The place of set plus x, for x between set[p - 1] and set[p]: the cards below keep their
    // terms, x takes place p and the cards above move up one.
    int below = 0, above = 0;
    // Each card's term as if it had moved up one position, which is what happens to the cards
    // above the added one.
    for (int i = 0; i < size; ++i) above += kChoose[set[i]][i + 2];
    // Walks the gaps between the set's cards, and past the last card up to `deck`, skipping the
    // set's own cards. For {2} in a deck of 4, above starts at C(2, 2) = 1, and x = 0 and x = 1
    // give places 1 and 2. Then below becomes C(2, 1) = 2 and above 0, and x = 3 gives 2 + C(3, 2)
    // = 5, the place of {2, 3}. Each call yields deck - size places.
    for (int p = 0, x = 0; p <= size; ++p) {
        const int limit = p < size ? set[p] : deck;
        for (; x < limit; ++x) add(below + kChoose[x][p + 1] + above);
        if (p < size) {
            below += kChoose[set[p]][p + 1];
            above -= kChoose[set[p]][p + 2];
            x = set[p] + 1;
        }
    }
}
}  // namespace

int FinalHandTable::placeTerm(int card, int position) { return kChoose[card][position + 1]; }

int FinalHandTable::setIndex(const int* cards, int count) {
    int index = 0;
    // The cards must rise strictly. {1, 3} gives C(1, 1) + C(3, 2) = 1 + 3 = 4. The places of
    // k-card sets run from 0 to C(deck, k) - 1.
    for (int i = 0; i < count; ++i) index += kChoose[cards[i]][i + 1];
    return index;
}

PayoutRow FinalHandTable::classify(const Hand& codes, StraightRule rule) {
    unsigned mask = 0;
    std::array<int, 13> ofRank{};
    bool oneSuit = true;
    for (CardCode code : codes) {
        // rankOf gives 1 for the Two, so ranks here run from 0 for the Two to 12 for the Ace.
        const int rank = rankOf(code) - 1;
        mask |= 1u << rank;
        ++ofRank[rank];
        // Every card is compared with the suit of the first card.
        oneSuit = oneSuit && suitOf(code) == suitOf(codes[0]);
    }
    // 0x1F00 is Ten to Ace. Any other run in one suit is a StreetFlash, including Ace to Five when
    // the rule allows it.
    if (oneSuit && isRun(mask, rule))
        return mask == 0x1F00 ? PayoutRow::RoyalFlash : PayoutRow::StreetFlash;
    int most = 0, pairs = 0, highPair = 0;
    for (int rank = 0; rank < 13; ++rank) {
        most = std::max(most, ofRank[rank]);
        if (ofRank[rank] == 2) {
            ++pairs;
            highPair |= rank >= 9;  // Jack or better
        }
    }
    // The checks go from the top row down, and the first that holds is the hand's row. Four of a
    // kind and a full house come before the flush, and a flush before a run.
    if (most == 4) return PayoutRow::FourOfAKind;
    if (most == 3 && pairs == 1) return PayoutRow::FullHouse;
    if (oneSuit) return PayoutRow::Flash;
    if (isRun(mask, rule)) return PayoutRow::Street;
    if (most == 3) return PayoutRow::ThreeOfAKind;
    if (pairs == 2) return PayoutRow::DoublePair;
    // A single pair below Jacks wins nothing, the same as no pair at all.
    return highPair ? PayoutRow::TwoOfAKind : PayoutRow::NoWin;
}

FinalHandTable::FinalHandTable(StraightRule rule)
    : FinalHandTable(Games::get(rule == StraightRule::AceLowToo ? GameId::Jacks : GameId::Table)) {}

FinalHandTable::FinalHandTable(const Game& game)
    : game_(&game), rows_(game.rowCount()), deck_(game.deckSize) {
    // The order matters. Fours read fives_, sets of three read fours_, and each smaller size reads
    // the size above it, so size 0 comes last.
    countFives();
    countFours();
    for (int size = 3; size >= 0; --size) countSmaller(size);
}

void FinalHandTable::countFives() {
    // One byte per five-card set: C(52, 5) = 2,598,960 of them for the plain deck.
    fives_.resize(kChoose[deck_][5]);
    onBothCores(int(fives_.size()), [this](int begin, int end) {
        forEachSet(5, deck_, begin, end, [this](int index, const int* set) {
            // Card codes are the indices plus one.
            const Hand hand{CardCode(set[0] + 1), CardCode(set[1] + 1), CardCode(set[2] + 1),
                            CardCode(set[3] + 1), CardCode(set[4] + 1)};
            // The evaluator's row, or rows_ for no win. A game has at most kMaxRows (13) rows, so
            // a byte holds the value.
            fives_[index] = std::uint8_t(game_->evaluate(hand));
        });
    });
}

void FinalHandTable::countFours() {
    // rows_ zeroed counters for each four-card set, laid out one set after another.
    fours_.assign(std::size_t(kChoose[deck_][4]) * rows_, 0);
    onBothCores(kChoose[deck_][4], [this](int begin, int end) {
        forEachSet(4, deck_, begin, end, [this](int index, const int* set) {
            std::uint8_t* counts = &fours_[std::size_t(index) * rows_];
            forEachLarger(set, 4, deck_, [&](int five) {
                const int row = fives_[five];
                // The no-win row is not counted, so the counts hold only winning hands.
                if (row < rows_) ++counts[row];
            });
        });
    });
}

// Each smaller set counts the hands of the sets one card larger: every hand is reached once
// per card it adds, 5 - size times.
void FinalHandTable::countSmaller(int size) {
    std::vector<std::int32_t>& counts = smaller_[size];
    counts.assign(std::size_t(kChoose[deck_][size]) * rows_, 0);
    auto sum = [&](int begin, int end) {
        forEachSet(size, deck_, begin, end, [&](int index, const int* set) {
            std::int32_t* mine = &counts[std::size_t(index) * rows_];
            forEachLarger(set, size, deck_, [&](int larger) {
                // The four-card counts are bytes and the smaller counts are 32-bit, so the two
                // tables are read separately.
                if (size == 3) {
                    const std::uint8_t* above = &fours_[std::size_t(larger) * rows_];
                    for (int r = 0; r < rows_; ++r) mine[r] += above[r];
                } else {
                    const std::int32_t* above = &smaller_[size + 1][std::size_t(larger) * rows_];
                    for (int r = 0; r < rows_; ++r) mine[r] += above[r];
                }
            });
            // For size 0, the one empty set sums the counts of the deck's single cards. That
            // reaches every hand five times, and dividing by 5 leaves the number of hands in each
            // winning row.
            for (int r = 0; r < rows_; ++r) mine[r] /= 5 - size;
        });
    };
    // Sizes 0 and 1 have only 1 and deck sets, and they run on the calling thread alone.
    if (size >= 2) {
        onBothCores(kChoose[deck_][size], sum);
    } else {
        sum(0, kChoose[deck_][size]);
    }
}

FinalHandTable::RowCounts FinalHandTable::containing(const int* cards, int count) const {
    RowCounts counts{};
    // The counts of the set start at its place times rows_. The cards must rise, as for setIndex.
    const std::size_t at = std::size_t(setIndex(cards, count)) * rows_;
    if (count == 4) {
        // The four-card counts widen from bytes. Rows past rows_ keep the zeros they started with.
        std::copy_n(&fours_[at], rows_, counts.begin());
    } else {
        std::copy_n(&smaller_[count][at], rows_, counts.begin());
    }
    return counts;
}

// `place` is the set's setIndex, and `counts` needs rows_ entries. The sums add to what `counts`
// already holds rather than replacing it.
void FinalHandTable::addContaining(int count, int place, std::int32_t* counts) const {
    const std::size_t at = std::size_t(place) * rows_;
    if (count == 4) {
        for (int r = 0; r < rows_; ++r) counts[r] += fours_[at + r];
    } else {
        for (int r = 0; r < rows_; ++r) counts[r] += smaller_[count][at + r];
    }
}

void FinalHandTable::prefetch(int count, int place) const {
    const std::size_t at = std::size_t(place) * rows_;
    if (count == 5) {
        // Five-card sets take one byte each, so the place is used without scaling.
        // __builtin_prefetch is only a hint to the cache.
        __builtin_prefetch(&fives_[place]);
    } else if (count == 4) {
        __builtin_prefetch(&fours_[at]);
    } else {
        __builtin_prefetch(&smaller_[count][at]);
    }
}

namespace {
// Set only after a table is stored, so built() can report it without touching the once_flag.
std::array<std::atomic<bool>, kGameCount> builtTables{};
}  // namespace

const FinalHandTable& FinalHandTable::shared(const Game& game) {
    // Function-local statics hold one slot per GameId. call_once runs the build for an id once,
    // and other callers for that id block until it is done.
    static std::array<std::once_flag, kGameCount> once;
    static std::array<std::unique_ptr<FinalHandTable>, kGameCount> tables;
    const int id = static_cast<int>(game.id);
    std::call_once(once[id], [&] {
        tables[id] = std::make_unique<FinalHandTable>(game);
        // Stored after tables[id], so a true flag means the table is already there.
        builtTables[id] = true;
    });
    return *tables[id];
}

// Only reads the flag; it never blocks or builds.
bool FinalHandTable::built(const Game& game) { return builtTables[static_cast<int>(game.id)]; }

const FinalHandTable& FinalHandTable::shared(StraightRule rule) {
    // The same choice of game as the StraightRule constructor, so both share one table.
    return shared(Games::get(rule == StraightRule::AceLowToo ? GameId::Jacks : GameId::Table));
}
