// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The text of a profile file held in memory: sections opened by "[name]" lines, each holding
// name=value lines, CR LF line ends (or LF alone, for files the desktop's own tools write). Texts
// are single bytes and pass through unchanged. Lines this program never writes (blank lines,
// comments, lines without "=", text before the first header) are passed over when looking up and
// kept as they are when updating.
class ProfileText {
public:
    // The longest value a lookup gives back; a longer one is cut to this.
    static constexpr std::size_t kLongestValue = 254;

    ProfileText() = default;
    // lineEnd ends the lines that set() adds.
    explicit ProfileText(std::string bytes, std::string_view lineEnd = "\r\n")
        : bytes_(std::move(bytes)), lineEnd_(lineEnd) {}

    const std::string& bytes() const { return bytes_; }

    // Whether a header of this section is in the text (letter case aside).
    bool hasSection(std::string_view section) const;
    // The value of the first line of the key in the first matching section, blanks around it
    // dropped and cut to 254 characters; fallback when the section or the key is missing.
    // An empty value is a value, not a missing key.
    std::string value(std::string_view section, std::string_view key,
                      std::string_view fallback) const;
    // Stores the value, with each CR and LF turned into a blank: the first line of the key
    // is replaced in place; a missing key goes after the last key line of its section; a
    // missing section is added at the end. Every other line stays byte for byte.
    void set(std::string_view section, std::string_view key, std::string_view value);

private:
    std::string bytes_;
    std::string lineEnd_ = "\r\n";
};
