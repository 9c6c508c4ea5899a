// SPDX-License-Identifier: GPL-3.0-or-later
// The sound files the build makes, and where the program finds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "cards/SoundFolder.h"
#include "cards/Sounds.h"

namespace {
// What readWave found. problem names the last header check that failed, the format fields come
// from the header, and samples are the data as signed 16-bit values.
struct Wave {
    std::string problem;  // empty for a plain PCM file
    int channels = 0, rate = 0, bits = 0;
    std::vector<std::int16_t> samples;
};

// Reads size bytes at offset at as a little-endian unsigned number, shifting the last byte
// furthest up. The bytes 0x11 0x2B give 0x2B11, which is 11025. bytes.at throws when the range
// runs past the end.
std::uint32_t little(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | std::uint8_t(bytes.at(at + i));
    return value;
}

// Expects the plain 44-byte header: a RIFF size at 4 equal to the file size minus 8, format at 20,
// channels at 22, rate at 24, bits at 34, and a data chunk at 36 whose size at 40 is the file size
// minus 44. A bad RIFF size or format is noted but reading goes on, while a missing header or data
// chunk stops early. A trailing odd byte is not read as a sample.
Wave readWave(const std::string& path) {
    Wave wave;
    const std::string bytes = readBytes(path);
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") || bytes.compare(8, 8, "WAVEfmt ")) {
        wave.problem = "not a WAVE file";
        return wave;
    }
    if (little(bytes, 4, 4) != bytes.size() - 8) wave.problem = "RIFF size";
    if (little(bytes, 20, 2) != 1) wave.problem = "not PCM";
    wave.channels = int(little(bytes, 22, 2));
    wave.rate = int(little(bytes, 24, 4));
    wave.bits = int(little(bytes, 34, 2));
    if (bytes.compare(36, 4, "data") || little(bytes, 40, 4) != bytes.size() - 44) {
        wave.problem = "data chunk";
        return wave;
    }
    for (std::size_t at = 44; at + 1 < bytes.size(); at += 2) {
        wave.samples.push_back(std::int16_t(little(bytes, at, 2)));
    }
    return wave;
}

TEST(SoundFilesTest, EachSoundIsAShortQuietMonoWaveThatStartsAndEndsInSilence) {
    std::set<std::vector<std::int16_t>> distinct;
    for (std::string_view name : kSoundNames) {
        SCOPED_TRACE(std::string(name));
        const std::string path = std::string(ORVAT_BUILT_SOUNDS) + "/" + std::string(name) + ".wav";
        ASSERT_TRUE(std::filesystem::is_regular_file(path)) << path;
        EXPECT_LE(std::filesystem::file_size(path), 16u * 1024) << "a few KB";
        const Wave wave = readWave(path);
        ASSERT_EQ(wave.problem, "");
        EXPECT_EQ(wave.channels, 1);
        EXPECT_EQ(wave.bits, 16);
        EXPECT_EQ(wave.rate, 11025);
        // Sample count over rate gives the length. For example, 5513 samples at 11025 Hz last 0.5
        // s.
        const double seconds = double(wave.samples.size()) / wave.rate;
        EXPECT_GE(seconds, 0.03);
        EXPECT_LE(seconds, 0.8);
        int peak = 0;
        for (std::int16_t s : wave.samples) peak = std::max(peak, std::abs(int(s)));
        // The peak must sit between 30% and 60% of full scale, about 9830 and 19660.
        EXPECT_GT(peak, 32767 * 0.3) << "heard";
        EXPECT_LT(peak, 32767 * 0.6) << "never loud, never clipped";
        // A sound that starts or stops away from zero clicks.
        EXPECT_LT(std::abs(int(wave.samples.front())), 300);
        EXPECT_LT(std::abs(int(wave.samples.back())), 300);
        // The set collapses identical sample runs, so its size reaches kSoundCount only if the
        // sounds all differ from one another.
        distinct.insert(wave.samples);
    }
    EXPECT_EQ(distinct.size(), std::size_t(kSoundCount)) << "each sound its own";
}

TEST(SoundFilesTest, TheProgramFindsItsSoundsBesideItOrWhereTheyAreInstalled) {
    struct Case {
        const char* what;
        const char* soundsAt;  // below the program's folder; nullptr: none
        bool found;
    };
    const Case cases[] = {
        {"a build tree", "sounds", true},
        {"an install", ORVAT_SOUNDS_FROM_PROGRAM, true},
        {"nowhere", nullptr, false},
        {"an empty sounds folder", "sounds/none", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder root;
        const std::filesystem::path program = std::filesystem::path(root.path()) / "prefix/bin";
        std::filesystem::create_directories(program);
        std::filesystem::path sounds;
        // In the empty case only the path sounds/none is made, so a sounds folder exists beside
        // the program but holds no sound files.
        if (c.soundsAt) {
            sounds = program / c.soundsAt;
            std::filesystem::create_directories(sounds);
            if (c.found) {
                for (std::string_view name : kSoundNames) {
                    writeBytes((sounds / (std::string(name) + ".wav")).string(), "RIFF");
                }
            }
        }
        const std::string folder = soundFolder(program.string());
        if (c.found) {
            // The expected folder is normalised lexically, so a relative part such as .. in the
            // install location still compares equal.
            EXPECT_EQ(std::filesystem::path(folder), sounds.lexically_normal());
            EXPECT_TRUE(
                std::filesystem::is_regular_file(std::filesystem::path(folder) / "win.wav"));
        } else {
            EXPECT_EQ(folder, "");
        }
    }
}
}  // namespace
