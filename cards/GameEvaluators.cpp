// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/GameEvaluators.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace {
// Ranks as bits and indices: 0 the Two .. 12 the Ace.
constexpr int kJack = 9, kKing = 11, kAce = 12;
constexpr unsigned kRoyalRanks = 0x1F00;  // Ten to Ace
constexpr unsigned kWheel = 0x100F;       // Ace, Two, Three, Four, Five

// What the natural cards of a hand hold, and how many wild cards stand beside them. Every
// question below asks what the wild cards can make of it, so with none it reads the hand as
// it is.
struct Facts {
    int wilds = 0;
    std::array<std::uint8_t, 13> ofRank{};
    unsigned mask = 0;         // the ranks held
    bool oneSuit = true;       // the natural cards share a suit
    int most = 0, second = 0;  // the two largest counts of one rank
    int mostRank = 0;          // the highest rank held `most` times

    Facts(const Hand& hand, bool deucesWild) {
        int suit = -1;
        for (CardCode code : hand) {
            if (code == kJoker || (deucesWild && rankOf(code) == 1)) {
                ++wilds;
                continue;
            }
            const int rank = rankOf(code) - 1;
            ++ofRank[rank];
            mask |= 1u << rank;
            if (suit < 0) suit = suitOf(code);
            oneSuit = oneSuit && suitOf(code) == suit;
        }
        for (int rank = kAce; rank >= 0; --rank) {
            const int n = ofRank[rank];
            if (n > most) {
                second = most;
                most = n;
                mostRank = rank;
            } else if (n > second) {
                second = n;
            }
        }
    }

    bool allDifferent() const { return most <= 1; }
    // Five ranks in a row, the wild cards filling the gaps.
    bool run(bool aceLow) const {
        if (!allDifferent()) return false;
        for (int low = 0; low + 5 <= 13; ++low) {
            if ((mask & ~(0x1Fu << low)) == 0) return true;
        }
        return aceLow && (mask & ~kWheel) == 0;
    }
    bool flush() const { return oneSuit && allDifferent(); }
    bool royal() const { return flush() && (mask & ~kRoyalRanks) == 0; }
    bool naturalRoyal() const { return wilds == 0 && royal(); }
    bool straightFlush(bool aceLow) const { return flush() && run(aceLow); }
    bool ofAKind(int n) const { return most + wilds >= n; }
    bool fullHouse() const { return std::max(0, 3 - most) + std::max(0, 2 - second) <= wilds; }
    bool twoPair() const { return std::max(0, 2 - most) + std::max(0, 2 - second) <= wilds; }
    // A pair of `lowest` or better: two of a natural rank, a wild card beside one, or two wilds.
    bool pairOf(int lowest) const {
        if (wilds >= 2) return true;
        for (int rank = lowest; rank <= kAce; ++rank) {
            if (ofRank[rank] + wilds >= 2) return true;
        }
        return false;
    }
    // The fifth card beside four of a kind, with no wild card.
    int kicker() const { return std::countr_zero(mask & ~(1u << mostRank)); }
};

bool isTwoToFour(int rank) { return rank <= 2; }
}  // namespace

int tableGameRow(const Hand& hand) { return rowIndex(payoutRow(hand)); }

int jacksOrBetterRow(const Hand& hand) {
    const Facts f(hand, false);
    if (f.naturalRoyal()) return 0;
    if (f.straightFlush(true)) return 1;
    if (f.ofAKind(4)) return 2;
    if (f.fullHouse()) return 3;
    if (f.flush()) return 4;
    if (f.run(true)) return 5;
    if (f.ofAKind(3)) return 6;
    if (f.twoPair()) return 7;
    if (f.pairOf(kJack)) return 8;
    return 9;
}

int bonusPokerRow(const Hand& hand) {
    const Facts f(hand, false);
    if (f.naturalRoyal()) return 0;
    if (f.straightFlush(true)) return 1;
    if (f.ofAKind(4)) return f.mostRank == kAce ? 2 : isTwoToFour(f.mostRank) ? 3 : 4;
    if (f.fullHouse()) return 5;
    if (f.flush()) return 6;
    if (f.run(true)) return 7;
    if (f.ofAKind(3)) return 8;
    if (f.twoPair()) return 9;
    if (f.pairOf(kJack)) return 10;
    return 11;
}

int doubleDoubleBonusRow(const Hand& hand) {
    const Facts f(hand, false);
    if (f.naturalRoyal()) return 0;
    if (f.straightFlush(true)) return 1;
    if (f.ofAKind(4)) {
        const int kicker = f.kicker();
        if (f.mostRank == kAce) return isTwoToFour(kicker) ? 2 : 4;
        if (isTwoToFour(f.mostRank)) return kicker == kAce || isTwoToFour(kicker) ? 3 : 5;
        return 6;
    }
    if (f.fullHouse()) return 7;
    if (f.flush()) return 8;
    if (f.run(true)) return 9;
    if (f.ofAKind(3)) return 10;
    if (f.twoPair()) return 11;
    if (f.pairOf(kJack)) return 12;
    return 13;
}

int deucesWildRow(const Hand& hand) {
    const Facts f(hand, true);
    if (f.naturalRoyal()) return 0;
    if (f.wilds == 4) return 1;
    if (f.royal()) return 2;
    if (f.ofAKind(5)) return 3;
    if (f.straightFlush(true)) return 4;
    if (f.ofAKind(4)) return 5;
    if (f.fullHouse()) return 6;
    if (f.flush()) return 7;
    if (f.run(true)) return 8;
    if (f.ofAKind(3)) return 9;
    return 10;
}

int jokerPokerRow(const Hand& hand) {
    const Facts f(hand, false);
    if (f.naturalRoyal()) return 0;
    if (f.ofAKind(5)) return 1;
    if (f.royal()) return 2;
    if (f.straightFlush(true)) return 3;
    if (f.ofAKind(4)) return 4;
    if (f.fullHouse()) return 5;
    if (f.flush()) return 6;
    if (f.run(true)) return 7;
    if (f.ofAKind(3)) return 8;
    if (f.twoPair()) return 9;
    if (f.pairOf(kKing)) return 10;
    return 11;
}
