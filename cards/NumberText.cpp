// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/NumberText.h"

#include <cctype>
#include <charconv>
#include <cmath>

std::string shortestText(double value) {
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
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars takes no sign of its own here, and we want "5." and ".5" as numbers too.
    if (text.empty() ||
        !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.')) {
        return std::nullopt;
    }
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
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
