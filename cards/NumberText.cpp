// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/NumberText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

// to_chars in fixed form with no precision writes the shortest digits that read back exactly. 400
// bytes hold that text for any finite double; the smallest subnormal needs a little over 320.
std::string shortestText(double value) {
    // Negative zero, NaN and both infinities all come out as "0".
    if (value == 0 || !std::isfinite(value)) return "0";
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

std::optional<double> parseNumber(std::string_view text) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    bool negative = false;
    // The sign is taken here, so a second one ("--5", "+-5") fails the first-character check
    // below.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars takes no sign of its own here, and we want "5." and ".5" as numbers too.
    if (text.empty() ||
        !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.')) {
        // Demanding a digit or point first also turns away the "inf" and "nan" that from_chars
        // would otherwise read.
        return std::nullopt;
    }
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // A value past the double range, such as "1e999", comes back with an error code, so it is no
    // number.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        // "5." is a number; from_chars stops before the lone point.
        if (result.ec == std::errc() && result.ptr + 1 == text.data() + text.size() &&
            *result.ptr == '.') {
            return negative ? -value : value;
        }
        return std::nullopt;
    }
    return negative ? -value : value;
}

double numberOr0(std::string_view text) { return parseNumber(text).value_or(0); }

std::optional<WholeNumber> wholeNumber(std::string_view text) {
    // Once the text has passed parseNumber, it is non-empty, holds digits with at most one point,
    // and its value fits a double, so the scan below makes no checks of form.
    if (!parseNumber(text)) return std::nullopt;  // the same forms, and no overflow
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    WholeNumber number;
    if (text.front() == '+' || text.front() == '-') {
        number.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // The digits without the point, where the point stands among them, and the exponent.
    std::string digits;
    long point = -1;
    std::size_t i = 0;
    // For "1.50e2" this gives digits "150" and point 1; the exponent then moves the point to 3.
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        if (text[i] == '.') {
            point = long(digits.size());
        } else {
            digits += text[i];
        }
    }
    if (point < 0) point = long(digits.size());
    // Zero is zero whatever its exponent: "0e999999999999999" must not ask for that many zeros.
    if (digits.find_first_not_of('0') == std::string::npos) {
        number.digits = "0";
        number.negative = false;
        return number;
    }
    if (i < text.size()) {
        long exponent = 0;
        // from_chars reads a '-' but not a '+', so a '+' after the e is stepped over.
        std::from_chars(text.data() + i + 1 + (text[i + 1] == '+'), text.data() + text.size(),
                        exponent);
        point += exponent;
    }
    // Any nonzero digit past the point is a fraction: "12.5" gives digits "125" and point 2, and
    // the 5 rejects it.
    for (long d = std::max(point, 0L); d < long(digits.size()); ++d) {
        if (digits[std::size_t(d)] != '0') return std::nullopt;  // a fraction
    }
    number.digits = point <= 0 ? std::string() : digits.substr(0, std::size_t(point));
    // An exponent past the last digit asks for zeros: "1e3" gives point 4 and digits "1", which
    // become "1000".
    if (point > long(digits.size())) number.digits.append(std::size_t(point) - digits.size(), '0');
    const std::size_t first = number.digits.find_first_not_of('0');
    // Leading zeros are dropped: "007" becomes "7".
    number.digits = first == std::string::npos ? "0" : number.digits.substr(first);
    if (number.digits == "0") number.negative = false;
    return number;
}
