// SPDX-License-Identifier: GPL-3.0-or-later
// The file the player's record is kept in across runs: plain text, one item a line, each line
// a word and its numbers separated by one blank, "\n" after each line:
//   orvat-poker record 1                  what the file is, and its version
//   table 1000 500 100 35 8 5 3 2 1       the pay table the holds are weighed with
//   hands 1234                            hands drawn
//   play 5 none                           the bet of the hand in play, the warning before its draw
//   coins 1250 1100 1180                  bet, won by the table, paid after the double-up
//   wins 0 0 1 3 5 7 40 60 150            hands that ended in each payout row
//   weighed 1180.25 1210.5 37             expected coins of the holds and of the best holds,
//                                         hands not held the best way
//   chart 1235 4 2000 1930                balances added, hands per span, first, latest
//   span 0 2000 3 2010                    per span: the low's hand and balance, the high's
//   mistake 10 23 1 15 29 0 3 0.25 none   dealt, held, best, coins given away, warning
//   unweighed 10 23 1 15 29 3 5 none draw dealt, held, bet, warning, "draw" or "back"
//   end
// A file that differs from this in any way, or whose numbers do not fit together, is refused
// whole. That is the record of the table's own game; each other game keeps its own file, which
// no reader of the table's own takes: its first line is "orvat-poker record 2", the next names
// the game ("game deuces-wild"), and then come the same lines with one number for each row of
// the game's table and its cards, the joker being 53.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "cards/Message.h"
#include "cards/PlayRecord.h"

// Far above what a record can reach (about 100 KB with every list full).
inline constexpr std::size_t kRecordFileLimit = 512 * 1024;

std::string recordFileText(const PlayRecord& record);

// A record read from a file, or why it cannot be used.
struct RecordRead {
    enum class Status { Read, Missing, Refused };
    Status status = Status::Missing;
    std::optional<PlayRecord> record;  // when Read
    Message problem;                   // when Refused
};
// A record of this game from the bytes of a file; any other game's or table's is refused.
RecordRead parseRecordFile(std::string_view bytes, const Game& game);
RecordRead parseRecordFile(std::string_view bytes);  // the table's own game
RecordRead readRecordFile(const std::string& path, const Game& game);
RecordRead readRecordFile(const std::string& path);

// Replaces the file whole (see replaceFile). Gives the reason of a failure, or the empty text.
Message writeRecordFile(const std::string& path, const PlayRecord& record);
