// SPDX-License-Identifier: GPL-3.0-or-later
// Short names of cards and holds for the analysis windows, UTF-8.
#pragma once

#include <string>

#include "cards/HandEvaluator.h"

// "10♥", "Q♠", "A♦", "Joker".
std::string shortCardName(CardCode code);
// The held cards in their places, a dot for each card drawn: "J♥ J♦ · · ·".
std::string holdText(const Hand& dealt, int heldMask);
// The five cards: "J♥ J♦ 2♥ 3♦ 4♣".
std::string handText(const Hand& hand);
