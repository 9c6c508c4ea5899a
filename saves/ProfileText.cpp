// SPDX-License-Identifier: GPL-3.0-or-later
#include "saves/ProfileText.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {
// Only space and tab count as blanks; a CR before the LF is already cut off by splitLines, so it
// never reaches the trimming.
bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Folds only the ASCII letters A to Z and leaves every other byte as it is, so names match
// regardless of letter case in those letters alone, whatever the locale.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return lower(x) == lower(y); });
}

enum class Kind { Other, Header, Key };

// One line of the text: where it starts, where its content ends (before CR LF or LF) and
// where the next line starts.
struct Line {
    std::size_t begin = 0, contentEnd = 0, end = 0;
    Kind kind = Kind::Other;
    std::string_view name;   // the section of a header, the key of a key line
    std::size_t equals = 0;  // offset of the "=" of a key line
};

// Offsets, and names as views into bytes, are good only while bytes is unchanged. For this reason
// set() changes the text at most once and then returns.
std::vector<Line> splitLines(const std::string& bytes) {
    std::vector<Line> lines;
    std::size_t begin = 0;
    while (begin < bytes.size()) {
        Line line;
        line.begin = begin;
        const std::size_t lf = bytes.find('\n', begin);
        line.end = lf == std::string::npos ? bytes.size() : lf + 1;
        line.contentEnd = lf == std::string::npos ? bytes.size() : lf;
        // A CR is dropped only right before the LF, or at the very end of text with no LF:
        // "a=1\r\n" has content "a=1".
        if (line.contentEnd > begin && bytes[line.contentEnd - 1] == '\r') --line.contentEnd;
        const std::string_view content(bytes.data() + begin, line.contentEnd - begin);
        const std::string_view text = trimmed(content);
        // A header is a first non-blank "[" with a "]" later on. The name is what lies between
        // them, trimmed, and anything after "]" is ignored: "[ Game ] x" names "Game". A "[" with
        // no "]" is neither a header nor a key line, even with an "=".
        if (!text.empty() && text.front() == '[') {
            const std::size_t close = text.find(']');
            if (close != std::string_view::npos) {
                line.kind = Kind::Header;
                line.name = trimmed(text.substr(1, close - 1));
            }
        } else if (!text.empty() && text.front() != ';' && text.front() != '#') {
            // The first "=" of the untrimmed content splits the line, so a key cannot hold "=" but
            // a value can: "a=b=c" gives key "a" and value "b=c".
            const std::size_t equals = content.find('=');
            if (equals != std::string_view::npos) {
                line.kind = Kind::Key;
                line.name = trimmed(content.substr(0, equals));
                // This is an offset into the whole text, not into the line, so value() and set()
                // can cut the value straight out of the text.
                line.equals = begin + equals;
            }
        }
        lines.push_back(line);
        begin = line.end;
    }
    return lines;
}

// The lines of the first section of this name: [header, end of section).
struct SectionSpan {
    std::size_t header = 0, end = 0;
};

// Only the first header of the name counts; a later header of the same name is skipped over. A
// section ends at the next header of any name, or at the last line.
std::optional<SectionSpan> findSection(const std::vector<Line>& lines, std::string_view section) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].kind != Kind::Header || !sameName(lines[i].name, section)) continue;
        std::size_t end = i + 1;
        while (end < lines.size() && lines[end].kind != Kind::Header) ++end;
        return SectionSpan{i, end};
    }
    return std::nullopt;
}

// Turning CR and LF into blanks keeps a stored value on its own line, so it can never start a new
// key or header line.
std::string oneLine(std::string_view value) {
    std::string result(value);
    std::replace_if(
        result.begin(), result.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return result;
}

// What ends a last line that has no LF: a line ended by CR alone only lacks the LF.
std::string_view lineEndAfter(std::string_view text, std::string_view lineEnd) {
    // Examples: empty text or text ending in LF needs nothing, "x=1\r" needs "\n", and "x=1" needs
    // the whole lineEnd.
    if (text.empty() || text.back() == '\n') return {};
    return text.back() == '\r' ? "\n" : lineEnd;
}
}  // namespace

bool ProfileText::hasSection(std::string_view section) const {
    return findSection(splitLines(bytes_), section).has_value();
}

std::string ProfileText::value(std::string_view section, std::string_view key,
                               std::string_view fallback) const {
    const std::vector<Line> lines = splitLines(bytes_);
    std::string_view found = fallback;
    if (const auto span = findSection(lines, section)) {
        for (std::size_t i = span->header + 1; i < span->end; ++i) {
            const Line& line = lines[i];
            if (line.kind != Kind::Key || !sameName(line.name, key)) continue;
            found = trimmed(std::string_view(bytes_).substr(line.equals + 1,
                                                            line.contentEnd - line.equals - 1));
            break;
        }
    }
    // The cut applies to the fallback as well as to a found value.
    return std::string(found.substr(0, kLongestValue));
}

void ProfileText::set(std::string_view section, std::string_view key, std::string_view value) {
    const std::string keyLine = std::string(key) + "=" + oneLine(value);
    const std::vector<Line> lines = splitLines(bytes_);
    const auto span = findSection(lines, section);
    if (!span) {
        // If the last line has no line end, one is added first, so the new header starts a line of
        // its own.
        bytes_ += lineEndAfter(bytes_, lineEnd_);
        bytes_ += "[" + std::string(section) + "]" + lineEnd_ + keyLine + lineEnd_;
        return;
    }
    // lastKey starts at the header, so in a section without keys the new key goes right after the
    // header. Blank or comment lines after the last key stay after the new one.
    std::size_t lastKey = span->header;
    for (std::size_t i = span->header + 1; i < span->end; ++i) {
        const Line& line = lines[i];
        if (line.kind != Kind::Key) continue;
        if (sameName(line.name, key)) {
            // The name keeps its letter case and its place; only the value changes.
            bytes_.replace(line.equals + 1, line.contentEnd - line.equals - 1, oneLine(value));
            return;
        }
        lastKey = i;
    }
    const Line& after = lines[lastKey];
    // The prefix ends in an unended line only when the key goes after the last line of the text.
    // For example, "[s]\r\na=1" with set("s","b","2") becomes "[s]\r\na=1\r\nb=2\r\n".
    const std::string insert =
        std::string(lineEndAfter(std::string_view(bytes_).substr(0, after.end), lineEnd_)) +
        keyLine + lineEnd_;
    bytes_.insert(after.end, insert);
}
