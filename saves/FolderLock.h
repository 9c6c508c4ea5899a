// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Holds the folder of a file for as long as it lives, against the other processes that take
// the same lock: two copies of the game then read, change and write a shared file in turn.
// Where the folder cannot be locked (it is missing, or its file system takes no locks) the
// lock is not held and the work goes on without it.
class FolderLock {
public:
    // Waits for the lock on the folder that holds `file`.
    explicit FolderLock(const std::string& file);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return folder_ >= 0; }

private:
    int folder_ = -1;
};
