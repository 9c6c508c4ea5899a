// SPDX-License-Identifier: GPL-3.0-or-later
#include "saves/ProfileFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <random>

#include "saves/ProfileText.h"

namespace {
std::string lastError() { return std::strerror(errno); }

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A new file is written under "<name>.new-<process>-<number>" beside its place: two copies of
// the game, or two writes of one, never share a temporary file.
constexpr std::string_view kTemporaryMark = ".new-";

std::string temporaryName(const std::string& path) {
    static std::atomic<unsigned> written{0};
    static const unsigned salt = std::random_device{}();
    return path + std::string(kTemporaryMark) + std::to_string(::getpid()) + "-" +
           std::to_string(salt) + "-" + std::to_string(written++);
}

// Temporary files of this name that a process left when it ended in the middle of a write:
// those of processes that no longer run go. A live process's are its writes under way.
void removeLeftovers(const std::string& path) {
    DIR* folder = ::opendir(folderOf(path).c_str());
    if (!folder) return;
    const std::string prefix = baseName(path) + std::string(kTemporaryMark);
    while (const dirent* entry = ::readdir(folder)) {
        const std::string_view name = entry->d_name;
        if (!name.starts_with(prefix)) continue;
        const std::string_view rest = name.substr(prefix.size());
        pid_t writer = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), writer);
        if (error != std::errc() || writer <= 0 || end == rest.data() + rest.size() ||
            *end != '-') {
            continue;
        }
        if (::kill(writer, 0) != 0 && errno == ESRCH) {
            ::unlink((folderOf(path) + "/" + std::string(name)).c_str());
        }
    }
    ::closedir(folder);
}

// The rename is only lasting once the folder's entry is on disk too; failing that is no
// reason to call the write failed.
void syncFolder(const std::string& path) {
    const int folder = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY);
    if (folder < 0) return;
    ::fsync(folder);
    ::close(folder);
}
}  // namespace

FileRead readSmallFile(const std::string& path, std::size_t limit) {
    FileRead result;
    // Opened without waiting, then looked at: a named pipe or a device put where a slot was
    // would hold the program in the open, or in the read, for as long as nobody writes to it.
    const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) {
        if (errno == ENOENT) return result;
        result.status = FileRead::Status::Unreadable;
        result.reason = lastError();
        return result;
    }
    struct stat info {};
    if (::fstat(file, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.status = FileRead::Status::Unreadable;
        result.reason = Message("it is not a regular file");
        ::close(file);
        return result;
    }
    // One byte past the limit tells a file of exactly the limit from a larger one.
    result.bytes.resize(limit + 1);
    std::size_t read = 0;
    while (read < result.bytes.size()) {
        const ssize_t n = ::read(file, result.bytes.data() + read, result.bytes.size() - read);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            result.status = FileRead::Status::Unreadable;
            result.reason = lastError();
            result.bytes.clear();
            ::close(file);
            return result;
        }
        read += static_cast<std::size_t>(n);
    }
    ::close(file);
    result.bytes.resize(read);
    if (read > limit) {
        result.status = FileRead::Status::TooLarge;
        result.bytes.clear();
        return result;
    }
    result.status = FileRead::Status::Read;
    return result;
}

Message replaceFile(const std::string& path, std::string_view bytes) {
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode) &&
        (existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        return Message("the file is read-only");
    }
    removeLeftovers(path);
    const std::string temporary = temporaryName(path);
    const int out = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (out < 0) return lastError();
    auto fail = [&] {
        const std::string reason = lastError();
        ::close(out);
        ::unlink(temporary.c_str());
        return reason;
    };
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(out, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail();
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(out) != 0) return fail();
    if (::close(out) != 0) {
        const std::string reason = lastError();
        ::unlink(temporary.c_str());
        return reason;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string reason = lastError();
        ::unlink(temporary.c_str());
        return reason;
    }
    syncFolder(path);
    return {};
}

std::string ReadIni(const std::string& file, std::string_view section, std::string_view key,
                    std::string_view fallback) {
    FileRead read = readSmallFile(file);
    if (read.status != FileRead::Status::Read) return std::string(fallback);
    return ProfileText(std::move(read.bytes)).value(section, key, fallback);
}

bool WriteIni(const std::string& file, std::string_view section, std::string_view key,
              std::string_view value) {
    return storeKey(file, section, key, value).empty();
}

Message storeKey(const std::string& file, std::string_view section, std::string_view key,
                 std::string_view value, std::string_view lineEnd) {
    FileRead read = readSmallFile(file);
    // Never rewrite a file whose lines could not all be kept.
    switch (read.status) {
        case FileRead::Status::Read:
        case FileRead::Status::Missing:
            break;
        case FileRead::Status::TooLarge:
            return Message("the file is far larger than it should be");
        case FileRead::Status::Unreadable:
            return read.reason;
    }
    ProfileText text(std::move(read.bytes), lineEnd);
    text.set(section, key, value);
    // A file past the limit is read as no file at all: writing one would lose every key in it.
    if (text.bytes().size() > kProfileFileLimit) return Message("the file would grow too large");
    return replaceFile(file, text.bytes());
}
