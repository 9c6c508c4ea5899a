// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cards/CardCode.h"
#include "cards/HandEvaluator.h"

// Walks every hand of five different cards once, 2,598,960 hands (2,869,685 with the joker of
// a 53-card deck), each in increasing order of codes. A walk can be shared out: it takes the
// hands whose lowest card is first, first + step, first + 2 step ..., so that step walks, from
// 1 to step, take every hand once between them.
template <typename Visit>
void forEachHand(Visit&& visit, int first = 1, int step = 1, int deckSize = kCardCount) {
    for (int a = first; a <= deckSize; a += step)
        for (int b = a + 1; b <= deckSize; ++b)
            for (int c = b + 1; c <= deckSize; ++c)
                for (int d = c + 1; d <= deckSize; ++d)
                    for (int e = d + 1; e <= deckSize; ++e)
                        visit(
                            Hand{CardCode(a), CardCode(b), CardCode(c), CardCode(d), CardCode(e)});
}
