// SPDX-License-Identifier: GPL-3.0-or-later
// A scratch folder for the files one fuzzing process writes, in memory where the machine has
// /dev/shm: every save syncs its file, and a disk would make each run crawl.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

inline const std::string& scratchFolder() {
    // Never destroyed: the clean-up at exit still needs it.
    static const std::string* const folder = new std::string([] {
        std::string base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
        if (const char* tmp = std::getenv("FUZZ_SCRATCH")) base = tmp;
        std::string pattern = base + "/orvat-fuzz-XXXXXX";
        if (!::mkdtemp(pattern.data())) std::abort();
        std::atexit([] { std::filesystem::remove_all(scratchFolder()); });
        return pattern;
    }());
    return *folder;
}

inline std::string scratchFile(const char* name) { return scratchFolder() + "/" + name; }

inline void putBytes(const std::string& path, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) std::abort();
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

inline std::string takeBytes(const std::string& path) {
    std::string bytes;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
        std::fclose(file);
    }
    return bytes;
}

// What a lookup gives back for a stored value: one line (CR and LF made blanks), the blanks
// around it dropped, cut to 254.
inline std::string storedForm(std::string value) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    std::replace_if(
        value.begin(), value.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    std::size_t first = 0, last = value.size();
    while (first < last && blank(value[first])) ++first;
    while (last > first && blank(value[last - 1])) --last;
    return value.substr(first, std::min<std::size_t>(last - first, 254));
}

// Stops the run with the finding's description; libFuzzer keeps the input that caused it.
#define FUZZ_CHECK(condition, what)                                                 \
    do {                                                                            \
        if (!(condition)) {                                                         \
            std::fprintf(stderr, "fuzz check failed: %s (%s)\n", what, #condition); \
            std::abort();                                                           \
        }                                                                           \
    } while (0)
