// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/FinalHandTable.h"

#include <bit>
#include <thread>

#include "cards/AllHands.h"

namespace {
constexpr auto kChoose = [] {
    std::array<std::array<int, 6>, 53> c{};
    for (int n = 0; n <= 52; ++n) {
        c[n][0] = 1;
        for (int k = 1; k <= 5; ++k) c[n][k] = n == 0 ? 0 : c[n - 1][k - 1] + c[n - 1][k];
    }
    return c;
}();

// Five ranks in a row; bit 0 is the Two, bit 12 the Ace.
constexpr bool isRun(unsigned mask, StraightRule rule) {
    constexpr unsigned kAceToFive = 0x100F;
    if (rule == StraightRule::AceLowToo && mask == kAceToFive) return true;
    return std::popcount(mask) == 5 && (mask >> std::countr_zero(mask)) == 0x1F;
}
}  // namespace

int FinalHandTable::setIndex(const int* cards, int count) {
    int index = 0;
    for (int i = 0; i < count; ++i) index += kChoose[cards[i]][i + 1];
    return index;
}

PayoutRow FinalHandTable::classify(const Hand& codes, StraightRule rule) {
    unsigned mask = 0;
    std::array<int, 13> ofRank{};
    bool oneSuit = true;
    for (CardCode code : codes) {
        const int rank = rankOf(code) - 1;
        mask |= 1u << rank;
        ++ofRank[rank];
        oneSuit = oneSuit && suitOf(code) == suitOf(codes[0]);
    }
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
    if (most == 4) return PayoutRow::FourOfAKind;
    if (most == 3 && pairs == 1) return PayoutRow::FullHouse;
    if (oneSuit) return PayoutRow::Flash;
    if (isRun(mask, rule)) return PayoutRow::Street;
    if (most == 3) return PayoutRow::ThreeOfAKind;
    if (pairs == 2) return PayoutRow::DoublePair;
    return highPair ? PayoutRow::TwoOfAKind : PayoutRow::NoWin;
}

FinalHandTable::FinalHandTable(StraightRule rule) {
    rows_.resize(kChoose[52][5]);
    for (int k = 0; k < 5; ++k) counts_[k].resize(kChoose[52][k]);

    // The five-card rows, the hands shared between two threads.
    auto classifyFrom = [this, rule](int first) {
        forEachHand(
            [this, rule](const Hand& hand) {
                const int set[5] = {hand[0] - 1, hand[1] - 1, hand[2] - 1, hand[3] - 1,
                                    hand[4] - 1};
                rows_[setIndex(set, 5)] = std::uint8_t(classify(hand, rule));
            },
            first, 2);
    };
    std::thread helper(classifyFrom, 2);
    classifyFrom(1);
    helper.join();

    // Each smaller set counts the hands of the sets one card larger: every hand is reached
    // once per card it adds, 5 - k times.
    for (int k = 4; k >= 0; --k) {
        auto sumFrom = [this, k](int first, int step) {
            std::array<int, 5> set{};
            for (int i = 0; i < k; ++i) set[i] = i;
            for (int index = 0; index < kChoose[52][k]; ++index) {
                if (index % step == first) {
                    RowCounts sum{};
                    std::array<int, 5> larger{};
                    for (int x = 0, at = 0; x < 52; ++x) {
                        if (at < k && set[at] == x) {
                            ++at;
                            continue;
                        }
                        // set with x put in its place
                        int n = 0;
                        for (int i = 0; i < at; ++i) larger[n++] = set[i];
                        larger[n++] = x;
                        for (int i = at; i < k; ++i) larger[n++] = set[i];
                        if (k == 4) {
                            const int row = rows_[setIndex(larger.data(), 5)];
                            if (row < kPayoutRows) ++sum[row];
                        } else {
                            const RowCounts& above = counts_[k + 1][setIndex(larger.data(), k + 1)];
                            for (int r = 0; r < kPayoutRows; ++r) sum[r] += above[r];
                        }
                    }
                    for (int r = 0; r < kPayoutRows; ++r) sum[r] /= 5 - k;
                    counts_[k][index] = sum;
                }
                // The next set in the order of setIndex.
                int i = 0;
                while (i + 1 < k && set[i] + 1 == set[i + 1]) ++i;
                if (k > 0) {
                    ++set[i];
                    for (int j = 0; j < i; ++j) set[j] = j;
                }
            }
        };
        std::thread other(sumFrom, 1, 2);
        sumFrom(0, 2);
        other.join();
    }
}

const FinalHandTable& FinalHandTable::shared(StraightRule rule) {
    if (rule == StraightRule::AceLowToo) {
        static const FinalHandTable aceLow(StraightRule::AceLowToo);
        return aceLow;
    }
    static const FinalHandTable table;
    return table;
}

const FinalHandTable::RowCounts& FinalHandTable::containing(const int* cards, int count) const {
    return counts_[count][setIndex(cards, count)];
}

PayoutRow FinalHandTable::rowOf(const int* cards) const {
    return PayoutRow(rows_[setIndex(cards, 5)]);
}
