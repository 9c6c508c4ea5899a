// SPDX-License-Identifier: GPL-3.0-or-later
#include "saves/RecordKeeper.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include "saves/RecordFile.h"

namespace {
// "record.bad-1", "record.bad-2" ... beside the file, the first name not taken.
std::string asideName(const std::string& path) {
    const std::filesystem::path file(path);
    for (int n = 1;; ++n) {
        std::filesystem::path aside = file;
        aside.replace_filename(file.stem().string() + ".bad-" + std::to_string(n));
        std::error_code error;
        if (!std::filesystem::exists(std::filesystem::symlink_status(aside, error))) {
            return aside.string();
        }
    }
}
}  // namespace

RecordKeeper::RecordKeeper(std::string path) : path_(std::move(path)) {
    if (path_.empty()) return;
    RecordRead read = readRecordFile(path_);
    if (read.status == RecordRead::Status::Read) {
        kept_ = std::move(*read.record);
        return;
    }
    if (read.status == RecordRead::Status::Missing) return;
    const std::string aside = asideName(path_);
    if (std::rename(path_.c_str(), aside.c_str()) == 0) {
        notice_ = "The record of your play in " + path_ + " could not be read (" + read.problem +
                  "). It was moved to " + aside + ", and a fresh record started.";
    } else {
        writable_ = false;
        notice_ = "The record of your play in " + path_ + " could not be read (" + read.problem +
                  ") nor moved aside. It is left as it is, and this run's play is not kept.";
    }
}

// The bet of a hand the run ended in is kept too.
RecordKeeper::~RecordKeeper() {
    if (unwritten_) write();
}

void RecordKeeper::handDealt(double bet, double balanceBefore) {
    run_.handDealt(bet, balanceBefore);
    kept_.handDealt(bet, balanceBefore);
    unwritten_ = true;
}

void RecordKeeper::handDrawn(const Hand& dealt, int heldMask, const Hand& final, double win,
                             double taken, double balanceAfter) {
    run_.handDrawn(dealt, heldMask, final, win, taken, balanceAfter);
    kept_.handDrawn(dealt, heldMask, final, win, taken, balanceAfter);
    write();
}

void RecordKeeper::drawWarned(const Hand& dealt, int heldMask, DrawWarning choice) {
    run_.drawWarned(dealt, heldMask, choice);
    kept_.drawWarned(dealt, heldMask, choice);
    unwritten_ = true;
}

void RecordKeeper::reset() {
    kept_.clear();
    write();
}

std::string RecordKeeper::takeNotice() { return std::exchange(notice_, {}); }

void RecordKeeper::write() {
    if (path_.empty() || !writable_) return;
    std::error_code ignored;  // a folder that cannot be made fails the write, which says why
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
    writeProblem_ = writeRecordFile(path_, kept_);
    unwritten_ = false;
}
