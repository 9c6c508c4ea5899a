// SPDX-License-Identifier: GPL-3.0-or-later
// Amounts live as texts in the controls that show them; these two carry them between text and
// number.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The shortest decimal text that reads back as exactly this number: "1000", "245", "-5",
// "2.5". No exponent, no grouping, no leading zeros.
std::string shortestText(double value);

// The number a text shows: optional blanks, an optional sign, digits with an optional decimal
// point, an optional exponent. Leading zeros count by value ("007" is 7). Anything else,
// the empty text included, is no number.
std::optional<double> parseNumber(std::string_view text);

// parseNumber, with 0 for a text that is no number.
double numberOr0(std::string_view text);

// A whole number exactly as a text writes it, whatever its form ("2000", "+5", "05", "5.0",
// "1e3"): its sign and its decimal digits without leading zeros ("0" for zero). None for a
// text that is no number, or a number with a fraction, however small: the double a text reads
// as cannot tell 9007199254740993 from 2^53, nor 4503599627370495.5 from a whole number.
struct WholeNumber {
    bool negative = false;
    std::string digits;
};
std::optional<WholeNumber> wholeNumber(std::string_view text);
