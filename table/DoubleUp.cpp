// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/DoubleUp.h"

#include "cards/Bound.h"
#include "cards/NumberText.h"

DoubleUp::DoubleUp(RandomSource& random, const Clock& clock, Sounds& sounds, std::string amount)
    : random_(random), clock_(clock), sounds_(sounds), amount_(std::move(amount)) {
    random_.reseed(clock_.secondsSinceMidnight());
    nextCard_ = drawCard(random_);
}

bool DoubleUp::wins(Guess guess, CardCode code) {
    return guess == Guess::Big ? rankValue(code) > 5 : rankValue(code) < 7;
}

bool DoubleUp::guess(Guess guess) {
    if (lost_) return false;
    const bool won = wins(guess, nextCard_);
    if (won) {
        // However often it is doubled, the amount stops at the largest the game keeps.
        const double amount = numberOr0(amount_);
        amount_ = shortestText(addBounded(amount, amount));
    } else {
        amount_ = "0";
        lost_ = true;
    }
    sounds_.play(won ? Sound::GuessWon : Sound::GuessLost);
    ShowNextCard();
    return won;
}

void DoubleUp::ShowNextCard() {
    random_.reseed(clock_.secondsSinceMidnight());
    if (shownCount_ > kRowLength) {
        // The row is full: the oldest card drops out on the left.
        for (int n = 0; n < kRowLength - 1; ++n) row_[n] = row_[n + 1];
        shownCount_ = kRowLength;
    }
    row_[shownCount_ - 1] = nextCard_;
    ++shownCount_;
    nextCard_ = drawCard(random_);
}
