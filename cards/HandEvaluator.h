// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "cards/CardCode.h"
#include "cards/PayoutTable.h"

using Hand = std::array<CardCode, 5>;

// The best payout row a hand holds, from "Royal flash" to "Two of a kind" (Jacks or
// better), or NoWin. Ace high only: Ace-Two-Three-Four-Five is no run.
// The tests run in the table's order: runs in one suit, flushes, four, full house, three,
// two pairs, high pair, run. The order of the five codes never matters.
PayoutRow payoutRow(const Hand& codes);
