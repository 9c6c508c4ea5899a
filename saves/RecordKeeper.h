// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "cards/PlayRecord.h"

// The player's record of this run and of every run, the latter kept in a file across runs
// and written whole at the end of each hand, and as the keeper goes if a hand was dealt since:
// a run that is killed loses at most the hand in play. A damaged or foreign file is set aside
// under another name, never written over, and a fresh record started; the player is told once.
class RecordKeeper : public HandRecorder {
public:
    // The record kept in path, or a fresh one; an empty path keeps it in memory only.
    explicit RecordKeeper(std::string path = {});
    ~RecordKeeper() override;
    RecordKeeper(const RecordKeeper&) = delete;
    RecordKeeper& operator=(const RecordKeeper&) = delete;

    const PlayRecord& thisRun() const { return run_; }
    const PlayRecord& allRuns() const { return kept_; }
    const std::string& path() const { return path_; }

    // Both records take every hand; the file is written after each draw.
    void handDealt(double bet, double balanceBefore) override;
    void handDrawn(const Hand& dealt, int heldMask, const Hand& final, double win, double taken,
                   double balanceAfter) override;
    void drawWarned(const Hand& dealt, int heldMask, DrawWarning choice) override;

    // Every run's record starts afresh, and its file with it; this run's stays.
    void reset();

    // What the player is to be told about the file, once: where a damaged one was put. Empty
    // when there is nothing to tell, or it was told.
    std::string takeNotice();
    // Why the last write failed, or the empty text.
    const std::string& writeProblem() const { return writeProblem_; }

private:
    void write();

    std::string path_;
    PlayRecord run_, kept_;
    std::string notice_;
    std::string writeProblem_;
    bool writable_ = true;    // false when a damaged file stays where it was
    bool unwritten_ = false;  // a deal or a warning since the last write
};
