// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

#include "cards/CardCode.h"
#include "cards/Clock.h"
#include "cards/RandomSource.h"
#include "cards/Sounds.h"

// The double-up game: the win is risked on whether the hidden card is "Big" or "Small". Its
// cards are drawn from the random source with replacement; the deck is never touched.
class DoubleUp {
public:
    enum class Guess { Big, Small };
    static constexpr int kRowLength = 21;

    // A fresh game: re-seeds from the clock and draws the first hidden card.
    DoubleUp(RandomSource& random, const Clock& clock, Sounds& sounds, std::string amount = "100");

    // Ace 0, Two 1 .. King 12: the Ace is the lowest card here.
    static int rankValue(CardCode code) { return code % kRanksPerSuit; }
    // "Big" wins above a Six, "Small" below an Eight: a Seven wins both ways.
    static bool wins(Guess guess, CardCode code);

    // Doubles the amount or loses it, with the sound of either, then reveals the card that
    // decided and draws the next. Ignored once the game is lost. Returns whether the guess won.
    bool guess(Guess guess);

    const std::string& amount() const { return amount_; }
    void setAmount(const std::string& text) { amount_ = text; }
    bool lost() const { return lost_; }
    CardCode NextCard() const { return nextCard_; }
    int ShownCount() const { return shownCount_; }
    // The card revealed at place n of the row, 1..21, or 0 while that place is hidden.
    CardCode revealed(int place) const { return row_.at(place - 1); }

private:
    void ShowNextCard();

    RandomSource& random_;
    const Clock& clock_;
    Sounds& sounds_;
    std::string amount_;
    bool lost_ = false;
    CardCode nextCard_ = 0;
    int shownCount_ = 1;
    std::array<CardCode, kRowLength> row_{};
};
