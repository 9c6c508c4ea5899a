// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says of hands, holds and wins, with the cards by their English names.
#pragma once

#include <string>

#include "cards/Game.h"
#include "cards/HandEvaluator.h"

// "1 coin", "25 coins".
std::string coinsText(double amount);
// The five cards in their places: "Nine of spades, Nine of diamonds, Two of hearts, ...".
std::string spokenHand(const Hand& hand);
// The held cards of a dealt hand and how many are drawn: "Nine of spades, Nine of diamonds,
// held, 3 drawn"; "None held, 5 drawn"; "..., held, none drawn".
std::string spokenHold(const Hand& dealt, int heldMask);
// What a final hand pays, by the payout table's row: "Double pair, wins 2 coins"; "No win".
std::string spokenResult(PayoutRow row, double win);
// The same in any game: its wild Twos said as wild ("Two of hearts, wild"), its rows by their
// whole names; a row past the last is no win.
std::string spokenHand(const Hand& hand, const Game& game);
std::string spokenResult(const Game& game, int row, double win);
