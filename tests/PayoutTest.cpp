// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "cards/NumberText.h"
#include "cards/PayoutAmounts.h"

// Each row's text is the cost times that row's multiplier, written the shortest way: at cost 33,
// the fourth row's multiplier of 35 (seen in the cost-1 case) gives 33 × 35 = 1155.
TEST(PayoutAmounts, CostShowsTheMultipliersTimesTheBet) {
    struct Case {
        double cost;
        std::array<const char*, 9> texts;
    };
    const Case cases[] = {
        {1, {"1000", "500", "100", "35", "8", "5", "3", "2", "1"}},
        {7, {"7000", "3500", "700", "245", "56", "35", "21", "14", "7"}},
        {33, {"33000", "16500", "3300", "1155", "264", "165", "99", "66", "33"}},
        {100, {"100000", "50000", "10000", "3500", "800", "500", "300", "200", "100"}},
    };
    for (const Case& c : cases) {
        PayoutAmounts table;
        table.Cost(c.cost);
        for (int row = 0; row < 9; ++row) {
            EXPECT_EQ(table.amountText(row), c.texts[row]) << c.cost << " row " << row;
            // The number behind the text is compared exactly as a double, so the amount must be
            // that product with no rounding.
            EXPECT_EQ(table.sYourWin(row), c.cost * kMultipliers[row]);
        }
    }
}

// The cases show indices 1 to 9 choosing a row (1 Royal Flash, 4 Full House, 9 Two of a Kind), and
// 0, 10 and 255 choosing none.
TEST(PayoutAmounts, SWinHighlightsOneRowOrNone) {
    PayoutAmounts table;
    using enum PayoutRow;
    struct Case {
        int index;
        PayoutRow row;
    };
    for (const Case c : {Case{9, TwoOfAKind},
                         {1, RoyalFlash},
                         {0, NoWin},
                         {10, NoWin},
                         {255, NoWin},
                         {4, FullHouse}}) {
        // One table is reused across the cases, so NoWin after RoyalFlash shows that an index with
        // no row clears the earlier highlight rather than keeping it.
        table.sWin(c.index);
        EXPECT_EQ(table.highlightedRow(), c.row) << c.index;
    }
}

// Negative zero comes out as "0" with no sign, and 1e7 is written out in full as eight digits.
TEST(NumberText, ShortestTextHasNoPointNoExponentNoGrouping) {
    struct Case {
        double value;
        const char* text;
    };
    for (const Case c : {Case{1000, "1000"},
                         {100000, "100000"},
                         {245, "245"},
                         {-5, "-5"},
                         {0, "0"},
                         {-0.0, "0"},
                         {2.5, "2.5"},
                         {1e7, "10000000"}}) {
        EXPECT_EQ(shortestText(c.value), c.text);
    }
}

// Spaces around the number, leading zeros, a point with no digits on one side and an exponent are
// read; a bare sign, trailing letters and a comma for the point are refused.
TEST(NumberText, ParseReadsNumbersAndRefusesTheRest) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"1", 1},
        {"007", 7},
        {" 12 ", 12},
        {"-3", -3},
        {"2.5", 2.5},
        {"5.", 5},
        {".5", 0.5},
        {"1e3", 1000},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"1a", std::nullopt},
        {"-", std::nullopt},
        {"1,5", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parseNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberText, AWholeNumberIsReadExactlyInAnyOfItsForms) {
    struct Case {
        const char* text;
        std::optional<std::string> digits;  // none: no whole number
        bool negative = false;
    };
    // The digits are kept as text: 9007199254740993 is 2^53 + 1 and stays exact. A zero is never
    // negative, so "-0" gives false.
    const Case cases[] = {
        {"2000", "2000"},
        {" +5 ", "5"},
        {"05", "5"},
        {"5.0", "5"},
        {"5.", "5"},
        {"1e2", "100"},
        {"1.5e1", "15"},
        {"2500e-2", "25"},
        {"-3", "3", true},
        {"-0", "0"},
        {"0.000", "0"},
        {"0e999999999999999", "0"},  // zero with any exponent, and no room asked for it
        {"-0.0e-999999999999999", "0"},
        {"9007199254740993", "9007199254740993"},  // a double reads it as 2^53
        {"2.5", std::nullopt},
        {".5", std::nullopt},
        {"4503599627370495.5", std::nullopt},  // a double reads it as a whole number
        {"1e-1", std::nullopt},
        {"", std::nullopt},
        {"five", std::nullopt},
        {"1e400", std::nullopt},  // no number a double holds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto number = wholeNumber(c.text);
        // An ASSERT leaves the whole test, so no case after a mismatch is checked.
        ASSERT_EQ(number.has_value(), c.digits.has_value());
        if (!number) continue;
        EXPECT_EQ(number->digits, *c.digits);
        EXPECT_EQ(number->negative, c.negative);
    }
}
