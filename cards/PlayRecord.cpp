// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/PlayRecord.h"

#include <utility>

#include "cards/Bound.h"
#include "cards/Games.h"

PlayRecord::PlayRecord() : PlayRecord(Games::table()) {}

PlayRecord::PlayRecord(const Game& game) : game_(&game) {}

PlayRecord::PlayRecord(RecordContents contents) : PlayRecord(std::move(contents), Games::table()) {}

PlayRecord::PlayRecord(RecordContents contents, const Game& game)
    : game_(&game), c_(std::move(contents)) {}

// Any one of the four totals at its bound is enough; handDealt and handDrawn then return at once,
// and only clear or new contents lower the totals again.
bool PlayRecord::full() const {
    return c_.handsPlayed >= kLargestCount || c_.coinsBet >= kLargestAmount ||
           c_.coinsWon >= kLargestAmount || c_.coinsPaid >= kLargestAmount;
}

void PlayRecord::handDealt(double bet, double balanceBefore) {
    if (full()) return;
    // The balance before play is added only while the trail is empty, so it opens the trail once;
    // every later hand adds just its balance after the draw.
    if (c_.balances.count() == 0) c_.balances.add(balanceBefore);
    // handDrawn is given no bet, so the bet is kept here and the draw's hold is weighed at it.
    c_.bet = bet;
    c_.coinsBet = addBounded(c_.coinsBet, bet);
}

void PlayRecord::handDrawn(const Hand& dealt, int heldMask, const Hand& final, double win,
                           double taken, double balanceAfter) {
    if (full()) return;
    // A hand is counted at its draw; a deal with no draw yet has added its bet but no hand.
    c_.handsPlayed = countOneMore(c_.handsPlayed);
    const int row = game_->rowOf(final);
    // Only a row below the game's row count is tallied; any other result adds to no row.
    if (row < game_->rowCount()) ++c_.wins[row];
    c_.coinsWon = addBounded(c_.coinsWon, win);
    c_.coinsPaid = addBounded(c_.coinsPaid, taken);
    c_.balances.add(balanceAfter);
    // The mask is cut to the five position bits, so it indexes the holds in settle; std::exchange
    // hands this draw the pending warning outcome and resets it to None, so it marks only the draw
    // right after the warning.
    c_.unweighed.push_back(
        {dealt, heldMask & 31, c_.bet, std::exchange(c_.nextDraw, DrawWarning::None), true});
    // From the 1001st waiting hold, the whole batch is weighed now.
    if (c_.unweighed.size() > kUnweighedKept) settle();
}

void PlayRecord::drawWarned(const Hand& dealt, int heldMask, DrawWarning choice) {
    // DrewAnyway is not logged here: it waits in nextDraw and handDrawn files it with its draw as
    // one entry. Any other answer took the player back to the hand and is logged now, with drawn
    // false, so it adds to neither expected sum nor mistakeCount.
    if (choice == DrawWarning::DrewAnyway) {
        c_.nextDraw = choice;
    } else if (choice != DrawWarning::None) {
        c_.unweighed.push_back({dealt, heldMask & 31, c_.bet, choice, false});
        if (c_.unweighed.size() > kUnweighedKept) settle();
    }
}

// The bet and the pending warning outcome survive, so a hand dealt before clearing is still
// recorded at its bet when drawn.
void PlayRecord::clear() {
    RecordContents fresh;
    fresh.bet = c_.bet;
    fresh.nextDraw = c_.nextDraw;
    c_ = std::move(fresh);
}

// Const so the const getters can call it; only the mutable contents change. The analysis is built
// once per batch. The held hold is looked up as holds[heldMask], so the result of allHolds is used
// as one entry per mask, 0 to 31.
void PlayRecord::settle() const {
    if (c_.unweighed.empty()) return;
    const std::vector<int> multipliers = game_->fullPay();
    const HoldAnalysis analysis(multipliers, FinalHandTable::shared(*game_));
    for (const UnweighedHold& hand : c_.unweighed) {
        const auto holds = analysis.allHolds(hand.dealt);
        const HoldOutcome* best = &holds[0];
        for (const HoldOutcome& h : holds) {
            if (h.betterThan(*best)) best = &h;
        }
        const HoldOutcome& held = holds[hand.heldMask];
        if (hand.drawn) {
            c_.expectedAsHeld = addBounded(c_.expectedAsHeld, held.expected() * hand.bet);
            c_.expectedBest = addBounded(c_.expectedBest, best->expected() * hand.bet);
        }
        // Holds of equal return are equally good.
        if (best->paid * held.draws != held.paid * best->draws) {
            if (hand.drawn) ++c_.mistakeCount;
            c_.mistakes.push_back({hand.dealt, hand.heldMask, best->mask,
                                   (best->expected() - held.expected()) * hand.bet, hand.warning});
            // Only the latest kMistakesKept entries stay; the oldest goes first.
            if (c_.mistakes.size() > kMistakesKept) c_.mistakes.pop_front();
        }
    }
    // Emptied so that a later call weighs nothing twice.
    c_.unweighed.clear();
}

// Each getter of weighed figures settles first, so it counts every hold recorded so far.
double PlayRecord::expectedAsHeld() const {
    settle();
    return c_.expectedAsHeld;
}

double PlayRecord::expectedBest() const {
    settle();
    return c_.expectedBest;
}

const std::deque<HoldMistake>& PlayRecord::mistakes() const {
    settle();
    return c_.mistakes;
}

std::int64_t PlayRecord::mistakeCount() const {
    settle();
    return c_.mistakeCount;
}

// One value per trail point, so after thinning there are fewer values than hands.
std::vector<double> PlayRecord::balances() const {
    std::vector<double> values;
    for (const BalancePoint& p : c_.balances.points()) values.push_back(p.balance);
    return values;
}
