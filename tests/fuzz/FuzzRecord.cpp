// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the file of the player's record. A record that reads back sound must keep to
// its bounds, be written to the same record, and take one more hand and still be written and
// read back whole.
#include <string>

#include "FuzzFiles.h"
#include "saves/RecordFile.h"

namespace {
void checkBounds(const PlayRecord& record) {
    const RecordContents& c = record.contents();
    FUZZ_CHECK(c.mistakes.size() <= PlayRecord::kMistakesKept, "at most the mistakes kept");
    FUZZ_CHECK(c.unweighed.size() <= PlayRecord::kUnweighedKept, "at most the holds kept");
    FUZZ_CHECK(c.balances.points().size() <= BalanceTrail::kMostPoints, "a bounded chart");
    FUZZ_CHECK(c.mistakeCount <= c.handsPlayed, "no more mistakes than hands");
    std::int64_t wins = 0;
    for (std::int64_t w : c.wins) wins += w;
    FUZZ_CHECK(wins <= c.handsPlayed, "no more wins than hands");
}

// The text of a record reads back as the same record.
void checkWrittenAgain(const PlayRecord& record, const char* what) {
    const std::string text = recordFileText(record);
    FUZZ_CHECK(text.size() <= kRecordFileLimit, "a record fits its file limit");
    const RecordRead again = parseRecordFile(text);
    if (again.status != RecordRead::Status::Read) {
        std::fprintf(stderr, "%s\n%s", again.problem.c_str(), text.c_str());
    }
    FUZZ_CHECK(again.status == RecordRead::Status::Read, what);
    FUZZ_CHECK(*again.record == record, "the record read back is the one written");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string file = scratchFile("record.txt");
    putBytes(file, bytes);
    const RecordRead read = readRecordFile(file);
    const RecordRead parsed = parseRecordFile(bytes);
    FUZZ_CHECK(read.status == parsed.status, "the file reads as its bytes parse");
    if (read.status == RecordRead::Status::Refused) {
        FUZZ_CHECK(!read.problem.empty() && !read.record, "a refusal says why and gives nothing");
        return 0;
    }
    FUZZ_CHECK(read.status == RecordRead::Status::Read && read.record, "an existing file is read");
    PlayRecord record = *read.record;
    checkBounds(record);
    checkWrittenAgain(record, "a record read is written readable");

    // One more hand, as the game plays it: the record goes on from what the file held.
    const Hand dealt{10, 23, 1, 15, 29}, final{10, 23, 2, 16, 30};
    record.handDealt(1, 100);
    record.handDrawn(dealt, 0b00011, final, 1, 1, 100);
    checkBounds(record);
    checkWrittenAgain(record, "a record that took a hand is written readable");

    FUZZ_CHECK(writeRecordFile(file, record).empty(), "a record can be written");
    const RecordRead back = readRecordFile(file);
    FUZZ_CHECK(back.status == RecordRead::Status::Read && *back.record == record,
               "the file written reads back");
    return 0;
}
