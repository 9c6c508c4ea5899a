// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "cards/CardCode.h"

using Hand = std::array<CardCode, 5>;

// The best payout row a hand holds, 0 ("Royal flash") .. 8 ("Two of a kind": Jacks or
// better), or -1 when it wins nothing. Ace high only: Ace-Two-Three-Four-Five is no run.
// The tests run in the table's order: runs in one suit, flushes, four, full house, three,
// two pairs, high pair, run. The order of the five codes never matters.
int payoutRow(const Hand& codes);
