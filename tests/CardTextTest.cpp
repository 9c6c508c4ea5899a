// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "cards/CardText.h"

namespace {
TEST(CardTextTest, NamesEachSuitBlockAndRank) {
    struct Case {
        int code;
        const char* name;
    };
    const Case cases[] = {{1, "2\u2665"},  {9, "10\u2665"}, {13, "A\u2665"}, {14, "2\u2666"},
                          {36, "J\u2663"}, {50, "Q\u2660"}, {52, "A\u2660"}, {0, "?"}};
    for (const Case& c : cases) EXPECT_EQ(shortCardName(CardCode(c.code)), c.name) << c.code;
}

TEST(CardTextTest, HoldsShowTheHeldCardsInTheirPlaces) {
    const Hand dealt{10, 23, 1, 15, 29};
    EXPECT_EQ(holdText(dealt, 0b00011), "J\u2665 J\u2666 \u00B7 \u00B7 \u00B7");
    EXPECT_EQ(holdText(dealt, 0b10100), "\u00B7 \u00B7 2\u2665 \u00B7 4\u2663");
    EXPECT_EQ(holdText(dealt, 0), "\u00B7 \u00B7 \u00B7 \u00B7 \u00B7");
    EXPECT_EQ(handText(dealt), "J\u2665 J\u2666 2\u2665 3\u2666 4\u2663");
}
}  // namespace
