// SPDX-License-Identifier: GPL-3.0-or-later
#include "saves/RecordKeeper.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include "cards/Games.h"
#include "saves/FolderLock.h"
#include "saves/RecordFile.h"

namespace {
// "record.bad-1", "record.bad-2" ... beside the file, the first name not taken.
std::string asideName(const std::string& path) {
    // The stem drops the last extension, so "record.txt" gives "record.bad-1" in the same folder.
    // symlink_status treats even a dangling link as a name that is taken.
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

RecordKeeper::RecordKeeper(std::string path) : RecordKeeper(std::move(path), Games::table()) {}

RecordKeeper::RecordKeeper(std::string path, const Game& game)
    : game_(game), run_(game), kept_(game) {
    // An empty path keeps the record only in memory. Reading is done under the FolderLock, as
    // write() and reset() also hold it.
    keepIn(std::move(path));
}

void RecordKeeper::keepIn(std::string path) {
    path_ = std::move(path);
    if (path_.empty()) return;
    const FolderLock lock(path_);
    kept_ = current();
}

// The bet of a hand the run ended in is kept too.
RecordKeeper::~RecordKeeper() {
    // Steps not yet written, for example a deal with no draw after it, are written before the
    // keeper goes.
    if (!unwritten_.empty()) write();
}

// Every record, the run's, the kept one and the one merged in write(), is changed only through
// this, so all see the same calls.
void RecordKeeper::replay(PlayRecord& record, const Step& step) {
    switch (step.kind) {
        case Step::Kind::Dealt:
            record.handDealt(step.bet, step.balance);
            break;
        case Step::Kind::Drawn:
            record.handDrawn(step.dealt, step.heldMask, step.final, step.win, step.taken,
                             step.balance);
            break;
        case Step::Kind::Warned:
            record.drawWarned(step.dealt, step.heldMask, step.choice);
            break;
    }
}

void RecordKeeper::take(const Step& step) {
    replay(run_, step);
    replay(kept_, step);
    // With no file, or after the file could neither be read nor moved aside, nothing is kept for
    // writing.
    if (path_.empty() || !writable_) return;
    // At the cap the oldest step is dropped. A long series of failed writes therefore loses its
    // earliest steps from the file, though not from kept_.
    if (unwritten_.size() == kMostUnwritten) unwritten_.erase(unwritten_.begin());
    unwritten_.push_back(step);
}

void RecordKeeper::handDealt(double bet, double balanceBefore) {
    take({.kind = Step::Kind::Dealt, .bet = bet, .balance = balanceBefore});
}

void RecordKeeper::handDrawn(const Hand& dealt, int heldMask, const Hand& final, double win,
                             double taken, double balanceAfter) {
    take({.kind = Step::Kind::Drawn,
          .dealt = dealt,
          .final = final,
          .heldMask = heldMask,
          .balance = balanceAfter,
          .win = win,
          .taken = taken});
    // Only a drawn hand triggers a write; deals and warnings wait in unwritten_ for the next draw
    // or for the destructor.
    write();
}

void RecordKeeper::drawWarned(const Hand& dealt, int heldMask, DrawWarning choice) {
    take({.kind = Step::Kind::Warned, .dealt = dealt, .heldMask = heldMask, .choice = choice});
}

void RecordKeeper::reset() {
    // Only the hand in play, if there is one, goes into the fresh record.
    std::vector<Step> inPlay;
    // This keeps the steps after the last draw. For example, Dealt, Drawn, Dealt, Warned leaves
    // Dealt, Warned.
    for (const Step& step : unwritten_) {
        if (step.kind == Step::Kind::Drawn) {
            inPlay.clear();
        } else {
            inPlay.push_back(step);
        }
    }
    kept_ = PlayRecord(game_);
    for (const Step& step : inPlay) replay(kept_, step);
    unwritten_ = std::move(inPlay);
    if (path_.empty() || !writable_) return;
    std::error_code ignored;  // a folder that cannot be made fails the write, which says why
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
    const FolderLock lock(path_);
    // Unlike write(), this does not merge with the file, so the fresh record replaces whatever the
    // file held.
    writeProblem_ = writeRecordFile(path_, kept_);
    if (writeProblem_.empty()) unwritten_.clear();
}

// Exchanging with the empty text hands each notice out once.
Message RecordKeeper::takeNotice() { return std::exchange(notice_, {}); }

bool RecordKeeper::setAside(const Message& problem) {
    const std::string aside = asideName(path_);
    if (std::rename(path_.c_str(), aside.c_str()) == 0) {
        notice_ = Message(
            "The record of your play in %1 could not be read (%2). It was moved to %3, and a "
            "fresh record started.",
            {path_, problem, aside});
        return true;
    }
    // Once the file cannot be moved aside it is never written again in this keeper, so the
    // unreadable file stays as it was.
    writable_ = false;
    unwritten_.clear();
    notice_ = Message(
        "The record of your play in %1 could not be read (%2) nor moved aside. It is left as it "
        "is, and this run's play is not kept.",
        {path_, problem});
    return false;
}

PlayRecord RecordKeeper::current() {
    RecordRead read = readRecordFile(path_, game_);
    if (read.status == RecordRead::Status::Read) return std::move(*read.record);
    // setAside() may also turn writing off, which write() checks right after this call.
    if (read.status == RecordRead::Status::Refused) setAside(read.problem);
    return PlayRecord(game_);
}

void RecordKeeper::write() {
    if (path_.empty() || !writable_) return;
    std::error_code ignored;  // a folder that cannot be made fails the write, which says why
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
    const FolderLock lock(path_);
    // The file is read again under the lock, and the unwritten steps are replayed on it. This
    // keeps whatever another process wrote since the last read.
    PlayRecord merged = current();
    if (!writable_) return;
    for (const Step& step : unwritten_) replay(merged, step);
    writeProblem_ = writeRecordFile(path_, merged);
    // kept_ takes the merged record even when the write fails. The steps stay in unwritten_ and
    // are replayed on a fresh read at the next write.
    kept_ = std::move(merged);
    if (writeProblem_.empty()) {
        unwritten_.clear();
        return;
    }
    // The failure is told once for the life of the keeper; later failures only update
    // writeProblem_.
    if (!writeFailureTold_) {
        writeFailureTold_ = true;
        notice_ = Message(
            "The record of your play could not be written to %1 (%2). Play goes on; the hands "
            "are written with the next hand that can be.",
            {path_, writeProblem_});
    }
}
