// SPDX-License-Identifier: GPL-3.0-or-later
#include "saves/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace {
std::string folderOf(const std::string& file) {
    const std::size_t slash = file.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : file.substr(0, slash);
}
}  // namespace

FolderLock::FolderLock(const std::string& file) {
    // The folder itself is locked, so no lock file is left lying beside the record.
    folder_ = ::open(folderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0) return;
    int result;
    do {
        result = ::flock(folder_, LOCK_EX);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        ::close(folder_);
        folder_ = -1;
    }
}

FolderLock::~FolderLock() {
    if (folder_ >= 0) ::close(folder_);  // closing lets the lock go
}
