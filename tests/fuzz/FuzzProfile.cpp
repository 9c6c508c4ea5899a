// SPDX-License-Identifier: GPL-3.0-or-later
// ReadIni and WriteIni on any file bytes, section, key and value. Besides memory errors it
// stops on a broken promise: a value longer than 254, a failed write that changed the file, a
// written key that does not read back, another key that changed, a temporary file left over.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <filesystem>

#include "FuzzFiles.h"
#include "saves/ProfileFile.h"
#include "saves/ProfileText.h"

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// A name the file rules can hold as it is: one line, no blanks around it.
bool plainName(const std::string& name) {
    return !name.empty() && name.find_first_of("\r\n") == std::string::npos &&
           !isBlank(name.front()) && !isBlank(name.back());
}
bool plainSection(const std::string& section) {
    return plainName(section) && section.find(']') == std::string::npos;
}
bool plainKey(const std::string& key) {
    return plainName(key) && key.find('=') == std::string::npos && key.front() != '[' &&
           key.front() != ';' && key.front() != '#';
}
bool sameName(const std::string& a, const std::string& b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string section = input.ConsumeRandomLengthString(64);
    const std::string key = input.ConsumeRandomLengthString(64);
    const std::string other = input.ConsumeRandomLengthString(64);
    const std::string value = input.ConsumeRandomLengthString(600);
    const std::string before = input.ConsumeRemainingBytesAsString();

    const std::string file = scratchFile("profile.ini");
    putBytes(file, before);
    const std::string fallback = "\x01none";
    const std::string old = ReadIni(file, section, key, fallback);
    FUZZ_CHECK(old.size() <= ProfileText::kLongestValue || old == fallback, "value cut to 254");
    const std::string otherBefore = ReadIni(file, section, other, fallback);

    const bool written = WriteIni(file, section, key, value);
    const std::string after = takeBytes(file);
    FUZZ_CHECK(!std::filesystem::exists(file + ".new"), "no temporary file left");
    if (!written) {
        FUZZ_CHECK(after == before, "a failed write leaves the file as it was");
        return 0;
    }
    FUZZ_CHECK(after.size() <= kProfileFileLimit, "a written file can be read again");
    if (plainSection(section) && plainKey(key)) {
        FUZZ_CHECK(ReadIni(file, section, key, fallback) == storedForm(value),
                   "the written key reads back");
        if (plainKey(other) && !sameName(other, key)) {
            FUZZ_CHECK(ReadIni(file, section, other, fallback) == otherBefore,
                       "another key of the section is unchanged");
        }
    }
    return 0;
}
