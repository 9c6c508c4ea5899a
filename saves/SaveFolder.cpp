// SPDX-License-Identifier: GPL-3.0-or-later
#include "saves/SaveFolder.h"

#include <filesystem>
#include <system_error>

namespace {
// Picks the slot folder, ending in "/": "Save" beside the program when it is there or can be made,
// else "Save" in the data folder.
std::string saveFolderIn(std::string folder) {
    // An empty folder gives "/Save/".
    if (folder.empty() || folder.back() != '/') folder += '/';  // the root has its separator
    return folder + "Save/";
}
}  // namespace

std::string saveFolder(const std::string& programFolder, const std::string& dataFolder) {
    const std::string besideProgram = saveFolderIn(programFolder);
    std::error_code error;
    // The error_code overloads turn a failure into false instead of throwing.
    if (std::filesystem::is_directory(besideProgram, error) ||
        std::filesystem::create_directory(besideProgram, error)) {
        return besideProgram;
    }
    return saveFolderIn(dataFolder);
}
