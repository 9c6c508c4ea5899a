// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of the windows, written &H00BBGGRR as the designs give them (see bgr()).
#pragma once

#include <QColor>
#include <cstdint>

// A colour written &H00BBGGRR.
inline QColor bgr(std::uint32_t value) {
    return QColor(value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff);
}

namespace palette {
inline constexpr std::uint32_t kBlack = 0x00000000;
inline constexpr std::uint32_t kNearBlack = 0x00202020;
inline constexpr std::uint32_t kDarkGrey = 0x00404040;
inline constexpr std::uint32_t kGrey = 0x00808080;
inline constexpr std::uint32_t kSilver = 0x00C0C0C0;
inline constexpr std::uint32_t kLightGrey = 0x00E0E0E0;
inline constexpr std::uint32_t kWhite = 0x00FFFFFF;
inline constexpr std::uint32_t kRed = 0x000000FF;
inline constexpr std::uint32_t kOrange = 0x000054FF;
inline constexpr std::uint32_t kYellow = 0x0000FFFF;
inline constexpr std::uint32_t kGreen = 0x0000C000;
inline constexpr std::uint32_t kPaleGreen = 0x00C0FFC0;

// The caption of a control of the card table: light grey while it can be used, grey when not.
constexpr std::uint32_t captionColour(bool enabled) { return enabled ? kLightGrey : kGrey; }
}  // namespace palette
