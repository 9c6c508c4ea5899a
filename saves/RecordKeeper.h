// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cards/Message.h"
#include "cards/PlayRecord.h"

// The player's record of one game in this run and in every run, the latter kept in a file across
// runs.
// Each step of play is kept until it is in the file, which is written at the end of each hand,
// and as the keeper goes if a hand was dealt since: a run that is killed loses at most the hand
// in play. Other copies of the game may write the same file: each write takes the folder's
// lock, reads what the file holds now and adds this run's new steps to it, so no copy's hands
// are lost. A damaged or foreign file is set aside under another name, never written over, and
// a fresh record started. The player is told once of a file set aside, and once of the first
// write of a run that failed; steps that could not be written are written with the next hand.
class RecordKeeper : public HandRecorder {
public:
    // The record of the game kept in path, or a fresh one; an empty path keeps it in memory
    // only. The table's own game when no game is named.
    explicit RecordKeeper(std::string path = {});
    RecordKeeper(std::string path, const Game& game);
    // Keeps the record of all runs in path from now on: reads what the file holds, or sets a
    // damaged one aside. Before any hand is played.
    void keepIn(std::string path);
    ~RecordKeeper() override;
    RecordKeeper(const RecordKeeper&) = delete;
    RecordKeeper& operator=(const RecordKeeper&) = delete;

    const PlayRecord& thisRun() const { return run_; }
    const PlayRecord& allRuns() const { return kept_; }
    const std::string& path() const { return path_; }
    const Game& game() const { return game_; }

    // Both records take every hand; the file is written after each draw.
    void handDealt(double bet, double balanceBefore) override;
    void handDrawn(const Hand& dealt, int heldMask, const Hand& final, double win, double taken,
                   double balanceAfter) override;
    void drawWarned(const Hand& dealt, int heldMask, DrawWarning choice) override;

    // Every run's record starts afresh, and its file with it; this run's stays. A hand in play
    // is the first of the fresh record.
    void reset();

    // What the player is to be told about the file, once each: where a damaged one was put,
    // the first write of this run that failed. Empty when there is nothing to tell, or it was
    // told.
    Message takeNotice();
    // Why the last write failed, or the empty text.
    const Message& writeProblem() const { return writeProblem_; }

    // Steps kept for the next write after writes failed; past this the oldest are given up.
    static constexpr std::size_t kMostUnwritten = 10000;

private:
    // One step of play as a record takes it.
    struct Step {
        enum class Kind : std::uint8_t { Dealt, Drawn, Warned };
        Kind kind = Kind::Dealt;
        Hand dealt{}, final{};
        int heldMask = 0;
        double bet = 0, balance = 0, win = 0, taken = 0;
        DrawWarning choice = DrawWarning::None;
    };
    static void replay(PlayRecord& record, const Step& step);
    void take(const Step& step);
    // The file's record as it stands, under the folder's lock: fresh when there is none, or
    // when a damaged one was set aside.
    PlayRecord current();
    bool setAside(const Message& problem);
    void write();

    std::string path_;
    const Game& game_;
    PlayRecord run_, kept_;
    std::vector<Step> unwritten_;  // this run's steps not yet in the file
    Message notice_;
    Message writeProblem_;
    bool writable_ = true;           // false when a damaged file stays where it was
    bool writeFailureTold_ = false;  // the first failed write of the run was told
};
