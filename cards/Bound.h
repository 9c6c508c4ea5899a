// SPDX-License-Identifier: GPL-3.0-or-later
// The largest number the game keeps: a balance, an amount at stake, a count of hands or of
// coins. A double holds every whole number up to it exactly, so a balance is paid exactly and
// every file that keeps one is read back as it was written. What would grow past it stops at it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

inline constexpr std::int64_t kLargestCount = std::int64_t(1) << 53;
inline constexpr double kLargestAmount = double(kLargestCount);
inline constexpr std::string_view kLargestAmountText = "9007199254740992";

// a + b, stopping at the largest amount.
constexpr double addBounded(double a, double b) { return std::min(a + b, kLargestAmount); }
// n + 1, stopping at the largest count.
constexpr std::int64_t countOneMore(std::int64_t n) { return std::min(n + 1, kLargestCount); }
