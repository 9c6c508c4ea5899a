// SPDX-License-Identifier: GPL-3.0-or-later
// Profile files on disk: one key read or written at a time, and the two file operations
// underneath, a capped read and a write that replaces a file only once the new one is whole.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "cards/Message.h"

// No profile file of this program comes near this size; a larger file is no profile of ours.
inline constexpr std::size_t kProfileFileLimit = 8192;

struct FileRead {
    enum class Status { Read, Missing, TooLarge, Unreadable };
    Status status = Status::Missing;
    std::string bytes;  // the whole file when Read
    Message reason;     // why not, when Unreadable
};
// Reads the whole file when it is no larger than the limit.
FileRead readSmallFile(const std::string& path, std::size_t limit = kProfileFileLimit);

// Writes the bytes into a new file of a name of its own beside path and renames it over path,
// so path holds either its old bytes or all the new ones, even with other processes writing
// it at the same time. A file whose write permissions are all off is read-only and is not
// replaced. Gives the reason of a failure, or the empty text.
Message replaceFile(const std::string& path, std::string_view bytes);

// The value of a key (see ProfileText), or fallback when the file, the section or the key is
// missing, or the file cannot be read or is larger than the limit.
std::string ReadIni(const std::string& file, std::string_view section, std::string_view key,
                    std::string_view fallback);
// Stores one key, keeping every other line of the file. Gives false when the file could not
// be written, or would grow past the limit; it is then unchanged.
bool WriteIni(const std::string& file, std::string_view section, std::string_view key,
              std::string_view value);
// WriteIni, giving the reason of a failure or the empty text; lines it adds end in lineEnd.
Message storeKey(const std::string& file, std::string_view section, std::string_view key,
                 std::string_view value, std::string_view lineEnd = "\r\n");
