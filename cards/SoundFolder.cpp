// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/SoundFolder.h"

#include <filesystem>
#include <system_error>

#include "cards/Sounds.h"

std::string soundFolder(const std::string& programFolder) {
    const std::filesystem::path program(programFolder);
    for (const std::filesystem::path& folder :
         {program / "sounds", program / ORVAT_SOUNDS_FROM_PROGRAM}) {
        // A folder that holds the first sound holds them all: they are made and installed
        // together.
        std::error_code error;
        const auto first = folder / (std::string(kSoundNames[0]) + ".wav");
        if (std::filesystem::is_regular_file(first, error)) {
            return folder.lexically_normal().string();
        }
    }
    return {};
}
