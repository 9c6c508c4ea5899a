// SPDX-License-Identifier: GPL-3.0-or-later
// The record's file and its keeper: written and read back whole, every damaged file refused,
// set aside and told, and the record of all runs going on across runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "WrittenCards.h"
#include "cards/Bound.h"
#include "saves/RecordFile.h"
#include "saves/RecordKeeper.h"

namespace {
const Hand kJacks = hand("Jh Jd 2h 3d 4c");
const Hand kJacksDrawn = hand("Jh Jd 3h 4d 5c");

// Seeded play on any recorder: random deals and holds, warnings now and then, odd bets and
// wins, so every list of the record fills.
void playHands(HandRecorder& record, int hands, unsigned seed, double balance = 2000) {
    std::mt19937 random(seed);
    for (int h = 0; h < hands; ++h) {
        std::vector<int> pack(52);
        for (int i = 0; i < 52; ++i) pack[i] = i + 1;
        std::shuffle(pack.begin(), pack.end(), random);
        const Hand dealt{CardCode(pack[0]), CardCode(pack[1]), CardCode(pack[2]), CardCode(pack[3]),
                         CardCode(pack[4])};
        const Hand final{CardCode(pack[0]), CardCode(pack[5]), CardCode(pack[6]), CardCode(pack[3]),
                         CardCode(pack[4])};
        const double bet = 1 + random() % 100;
        record.handDealt(bet, balance);
        if (random() % 5 == 0) record.drawWarned(dealt, 0, DrawWarning::ChangedHolds);
        if (random() % 7 == 0) record.drawWarned(dealt, 0b10000, DrawWarning::DrewAnyway);
        const double win = random() % 4 == 0 ? bet * 2.5 : 0;
        balance += win - bet;
        record.handDrawn(dealt, int(random() % 32), final, win, win, balance);
    }
}

std::string textOf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// One hand, its hold weighed: the file exactly as documented in RecordFile.h.
TEST(RecordFileTest, OneHandIsWrittenAsDocumented) {
    PlayRecord record;
    record.handDealt(2, 100);
    record.handDrawn(kJacks, 0, kJacksDrawn, 2, 4, 102);
    const auto holds = HoldAnalysis().allHolds(kJacks);
    const double best = holds[0b00011].expected() * 2, held = holds[0].expected() * 2;
    const double lost = (holds[0b00011].expected() - holds[0].expected()) * 2;
    EXPECT_DOUBLE_EQ(record.givenAway(), lost);  // weighed: no hold is left waiting
    const std::string text = recordFileText(record);
    auto number = [](double value) {
        char out[32];
        return std::string(out, std::to_chars(out, out + sizeof out, value).ptr);
    };
    EXPECT_EQ(text, textOf(std::vector<std::string>{
                        "orvat-poker record 1", "table 1000 500 100 35 8 5 3 2 1", "hands 1",
                        "play 2 none", "coins 2 2 4", "wins 0 0 0 0 0 0 0 0 1",
                        "weighed " + number(held) + " " + number(best) + " 1", "chart 2 1 100 102",
                        "span 0 100 0 100", "span 1 102 1 102",
                        "mistake 10 23 1 15 29 0 3 " + number(lost) + " none", "end"}));
}

// A record read back from its file equals the one written, whether its holds were weighed or
// were waiting, and goes on as the original does.
TEST(RecordFileTest, ARecordReadsBackEqualAndGoesOnAlike) {
    TempFolder folder;
    const std::string path = folder.file("record.txt");
    struct Case {
        const char* name;
        int hands;
        bool weighed;
    };
    for (const Case c : {Case{"empty", 0, false}, Case{"waiting holds", 300, false},
                         Case{"weighed, thinned", 2600, true}}) {
        SCOPED_TRACE(c.name);
        PlayRecord record;
        playHands(record, c.hands, 11);
        if (c.weighed) {
            ASSERT_GT(record.mistakes().size(), 0u);
        }
        ASSERT_EQ(writeRecordFile(path, record), "");
        const RecordRead read = readRecordFile(path);
        ASSERT_EQ(read.status, RecordRead::Status::Read) << read.problem;
        PlayRecord again = *read.record;
        EXPECT_TRUE(again == record);
        EXPECT_EQ(recordFileText(again), recordFileText(record));
        playHands(record, 40, 12, 700);
        playHands(again, 40, 12, 700);
        EXPECT_TRUE(again == record);
        EXPECT_EQ(again.mistakes(), record.mistakes());
        EXPECT_EQ(again.expectedBest(), record.expectedBest());
    }
}

// Any change a file can suffer, at any of its parts, is refused with a reason.
TEST(RecordFileTest, ADamagedFileIsRefusedWhole) {
    PlayRecord record;
    playHands(record, 30, 5);
    record.drawWarned(kJacks, 0, DrawWarning::HeldTheBest);
    (void)record.mistakes();
    playHands(record, 3, 6);  // some holds waiting again
    const std::string text = recordFileText(record);
    ASSERT_EQ(parseRecordFile(text).status, RecordRead::Status::Read);

    auto replaced = [&](const std::string& from, const std::string& to) {
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text
                                       : text.substr(0, at) + to + text.substr(at + from.size());
    };
    // The file with one more line before its end.
    auto withLine = [&](const std::string& line) {
        return text.substr(0, text.size() - 4) + line + "\nend\n";
    };
    ASSERT_EQ(parseRecordFile(withLine("unweighed 1 2 3 4 5 3 1 none draw")).status,
              RecordRead::Status::Read)
        << "the lines the cases below change are sound as they stand";
    const std::string hands = "hands " + std::to_string(record.handsPlayed());
    const std::string chart = "chart " + std::to_string(record.balanceTrail().count());
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"another version", replaced("record 1\n", "record 2\n")},
        {"another pay table", replaced("table 1000 500", "table 800 500")},
        {"no end", text.substr(0, text.size() - 4)},
        {"a line lost", replaced(hands + "\n", "")},
        {"more after the end", text + "hands 1\n"},
        {"CR LF line ends", replaced("\nhands", "\r\nhands")},
        {"two blanks", replaced("coins ", "coins  ")},
        {"a blank at a line end", replaced("\nwins", " \nwins")},
        {"not a number", replaced("coins ", "coins x")},
        {"not finite", replaced("play ", "play nan ")},
        {"a negative bet", replaced("play ", "play -")},
        {"more coins than the game keeps", replaced("coins ", "coins 1e300 ")},
        {"coins one past the largest", replaced("coins ", "coins 9007199254740994 ")},
        {"more hands than the game counts", replaced(hands, "hands 9007199254740993")},
        {"more wins than hands", replaced(hands, "hands 0")},
        {"a chart from more hands than played", replaced(chart, chart + "0")},
        {"a card 53", withLine("unweighed 53 1 2 3 4 3 1 none draw")},
        {"a card twice", withLine("unweighed 1 1 2 3 4 3 1 none draw")},
        {"a mask 32", withLine("unweighed 1 2 3 4 5 32 1 none draw")},
        {"an unknown warning", withLine("unweighed 1 2 3 4 5 3 1 maybe draw")},
        {"a way back without its warning", withLine("unweighed 1 2 3 4 5 3 1 none back")},
        {"a draw after a way back's warning",
         withLine("unweighed 1 2 3 4 5 3 1 changed-holds draw")},
        {"items missing", withLine("unweighed 1 2 3")},
        {"a mistake after the holds waiting", withLine("mistake 1 2 3 4 5 0 3 0.5 none")},
        {"a NUL", replaced("hands", std::string("han\0s", 5))},
    };
    for (const Case& c : cases) {
        const RecordRead read = parseRecordFile(c.bytes);
        EXPECT_EQ(read.status, RecordRead::Status::Refused) << c.name;
        EXPECT_FALSE(read.problem.empty()) << c.name;
        EXPECT_FALSE(read.record) << c.name;
    }
    // Every file cut short, at every byte.
    for (std::size_t size = 0; size < text.size(); ++size) {
        ASSERT_EQ(parseRecordFile(text.substr(0, size)).status, RecordRead::Status::Refused)
            << size;
    }
    // More than a record can hold.
    std::string many = text.substr(0, text.find("mistake "));
    for (std::size_t i = 0; i <= PlayRecord::kMistakesKept; ++i) {
        many += "mistake 10 23 1 15 29 0 3 0.5 none\n";
    }
    EXPECT_EQ(parseRecordFile(many + "end\n").status, RecordRead::Status::Refused);
}

// What the record writes, it reads back: counts and coins stop at the largest number the game
// keeps, and a record that reaches it takes no more hands.
TEST(RecordFileTest, ARecordAtTheLargestNumbersIsWrittenAndReadBack) {
    PlayRecord base;
    playHands(base, 3, 9);
    const std::string text = recordFileText(base);
    struct Case {
        const char* name;
        std::string from, to;
    };
    const std::string hands = "hands " + std::to_string(base.handsPlayed());
    char bet[32];
    const std::string coins =
        "coins " + std::string(bet, std::to_chars(bet, bet + sizeof bet, base.coinsBet()).ptr);
    const Case cases[] = {
        {"hands one short of what an int holds", hands, "hands 2147483646"},
        {"hands one short of the largest", hands, "hands 9007199254740991"},
        {"hands at the largest", hands, "hands 9007199254740992"},
        {"coins bet at the largest", coins, "coins 9007199254740992"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = text;
        bytes.replace(bytes.find(c.from), c.from.size(), c.to);
        const RecordRead read = parseRecordFile(bytes);
        ASSERT_EQ(read.status, RecordRead::Status::Read) << read.problem;
        PlayRecord record = *read.record;
        for (int hand = 0; hand < 3; ++hand) {
            record.handDealt(100, 500);
            record.handDrawn(kJacks, 3, kJacksDrawn, 100000, 100000, 600);
            const RecordRead again = parseRecordFile(recordFileText(record));
            ASSERT_EQ(again.status, RecordRead::Status::Read) << again.problem;
            EXPECT_TRUE(*again.record == record);
        }
        EXPECT_LE(record.handsPlayed(), kLargestCount);
        EXPECT_LE(record.coinsBet(), kLargestAmount);
        EXPECT_LE(record.coinsWon(), kLargestAmount);
    }
}

class RecordKeeperTest : public ::testing::Test {
protected:
    TempFolder folder;
    const std::string path = folder.file("record.txt");
};

// Each run adds to the record of all runs, written after every draw: a keeper started on the
// file reads what the last one left, and its own run starts empty.
TEST_F(RecordKeeperTest, TheRecordOfAllRunsSurvivesARestart) {
    PlayRecord expected;
    {
        RecordKeeper first(path);
        playHands(first, 120, 1);
        playHands(expected, 120, 1);
        EXPECT_TRUE(first.thisRun() == expected);
        EXPECT_TRUE(first.allRuns() == expected);
        EXPECT_EQ(first.writeProblem(), "");
    }
    RecordKeeper second(path);
    EXPECT_EQ(second.takeNotice(), "");
    EXPECT_TRUE(second.allRuns() == expected);
    EXPECT_EQ(second.thisRun().handsPlayed(), 0);
    playHands(second, 30, 2, 1500);
    playHands(expected, 30, 2, 1500);
    const RecordRead read = readRecordFile(path);
    ASSERT_EQ(read.status, RecordRead::Status::Read) << read.problem;
    EXPECT_TRUE(*read.record == expected) << "written after the last draw";
    EXPECT_EQ(second.thisRun().handsPlayed(), 30);
    EXPECT_EQ(second.allRuns().handsPlayed(), 150);
    EXPECT_EQ(second.allRuns().balanceTrail().count(), 151) << "the second run's start is no point";
}

// A run that ends between the deal and the draw keeps the bet taken.
TEST_F(RecordKeeperTest, ARunEndedInAHandKeepsItsBet) {
    {
        RecordKeeper records(path);
        playHands(records, 4, 8);
        records.handDealt(7, 500);
        records.drawWarned(kJacks, 0, DrawWarning::ChangedHolds);
        EXPECT_EQ(readRecordFile(path).record->coinsBet() + 7, records.allRuns().coinsBet())
            << "written at the draws";
    }
    RecordKeeper again(path);
    EXPECT_EQ(again.allRuns().handsPlayed(), 4);
    EXPECT_EQ(again.allRuns().contents().bet, 7);
    EXPECT_EQ(again.allRuns().contents().unweighed.back().warning, DrawWarning::ChangedHolds);
}

TEST_F(RecordKeeperTest, AMissingFolderIsMadeAndResetStartsTheFileAfresh) {
    const std::string deeper = folder.file("data/orvat-poker/record.txt");
    RecordKeeper records(deeper);
    playHands(records, 10, 3);
    ASSERT_EQ(records.writeProblem(), "");
    records.reset();
    EXPECT_EQ(records.allRuns().handsPlayed(), 0);
    EXPECT_EQ(records.thisRun().handsPlayed(), 10) << "this run's record stays";
    const RecordRead read = readRecordFile(deeper);
    ASSERT_EQ(read.status, RecordRead::Status::Read);
    EXPECT_TRUE(*read.record == records.allRuns());
}

// A file that is no sound record is moved aside, never written over, and a fresh record is
// started; the player is told once, with the place the old file went to.
TEST_F(RecordKeeperTest, ADamagedFileIsSetAsideToldOnceAndAFreshRecordStarted) {
    PlayRecord sound;
    playHands(sound, 5, 4);
    const std::string soundText = recordFileText(sound);
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"cut short", soundText.substr(0, soundText.size() / 2)},
        {"another program's file", "[Poker]\r\nVersion=1.1\r\n"},
        {"empty", ""},
        {"bytes", std::string("\x89PNG\r\n\x1a\n\0\0", 10)},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(path, c.bytes);
        const std::string aside = folder.file("record.bad-" + std::to_string(++n));
        RecordKeeper records(path);
        EXPECT_EQ(records.allRuns().handsPlayed(), 0);
        const std::string notice = records.takeNotice();
        EXPECT_NE(notice.find(path), std::string::npos) << notice;
        EXPECT_NE(notice.find(aside), std::string::npos) << notice;
        EXPECT_EQ(records.takeNotice(), "") << "told once";
        EXPECT_EQ(readBytes(aside), c.bytes) << "kept as it was";
        EXPECT_FALSE(std::filesystem::exists(path));
        playHands(records, 2, 5);
        const RecordRead read = readRecordFile(path);
        ASSERT_EQ(read.status, RecordRead::Status::Read);
        EXPECT_EQ(read.record->handsPlayed(), 2);
    }
    // A folder where the file should be is no record either.
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    RecordKeeper records(path);
    EXPECT_NE(records.takeNotice().find("record.bad-5"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("record.bad-5")));
}

// The play of the table tells the keeper; without a path it keeps both records in memory.
TEST_F(RecordKeeperTest, WithoutAPathNothingIsWritten) {
    RecordKeeper records;
    playHands(records, 3, 6);
    records.reset();
    EXPECT_EQ(records.thisRun().handsPlayed(), 3);
    EXPECT_EQ(records.allRuns().handsPlayed(), 0);
    EXPECT_EQ(records.takeNotice(), "");
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}
}  // namespace
