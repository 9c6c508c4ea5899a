// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>

#include "TempFolder.h"
#include "saves/ProfileText.h"
#include "saves/SaveFile.h"

namespace {
// A deck in an order no shuffle is needed for: position p holds 5p mod 52, plus 1.
std::vector<int> sampleDeck() {
    // The loop runs p from 1 so that position 1 holds 5 + 1 = 6 and position 52 holds 0 + 1 = 1;
    // since 5 and 52 share no factor, each code from 1 to 52 comes up exactly once.
    std::vector<int> deck(kCardCount);
    for (int p = 1; p <= kCardCount; ++p) deck[p - 1] = (5 * p) % kCardCount + 1;
    return deck;
}

// Each card code becomes one byte, shifted up by kDeckOffset; this is the form a version 1.1 save
// keeps in its Cards line.
std::string deckBytes(const std::vector<int>& deck) {
    std::string bytes;
    for (int code : deck) bytes += static_cast<char>(code + kDeckOffset);
    return bytes;
}

// Each field differs from the defaults a missing key takes (balance 2000, bet 1, CurrentCard 1, no
// deck), so a round trip that dropped a field would show.
StoredGame sampleGame() {
    StoredGame game;
    game.balance = "2150";
    game.bet = "5";
    game.currentCard = 6;
    game.deck = sampleDeck();
    return game;
}

// Builds a version 1 save with one CardN line per position, all ending in CR LF; extra goes in
// before the Card lines, so a key given there can duplicate one of them.
std::string v1File(const std::vector<int>& deck, const std::string& extra = "") {
    std::string text = "[Poker]\r\nVersion=1\r\nCash=300\r\nRate=7\r\nCurrentCard=11\r\n" + extra;
    for (int p = 1; p <= kCardCount; ++p) {
        text += "Card" + std::to_string(p) + "=" + std::to_string(deck[p - 1]) + "\r\n";
    }
    return text;
}

// The deck is optional, so comparing it checks both whether a deck is there and its order.
void expectSameGame(const StoredGame& a, const StoredGame& b) {
    EXPECT_EQ(a.balance, b.balance);
    EXPECT_EQ(a.bet, b.bet);
    EXPECT_EQ(a.currentCard, b.currentCard);
    EXPECT_EQ(a.deck, b.deck);
}
}  // namespace

// A slot counts as filled only when a regular file sits at its path, even an empty one that could
// not be read as a game; a folder of the same name does not count.
TEST(SaveFile, SlotNames) {
    EXPECT_EQ(slotName(1), "Save1");
    EXPECT_EQ(slotFileName(10), "Save10.psv");
    TempFolder folder;
    std::filesystem::create_directory(folder.file("Save2.psv"));
    writeBytes(folder.file("Save3.psv"), "");
    EXPECT_FALSE(slotFilled(folder.file("Save1.psv")));
    EXPECT_FALSE(slotFilled(folder.file("Save2.psv"))) << "a folder is no filled slot";
    EXPECT_TRUE(slotFilled(folder.file("Save3.psv")));
}

TEST(SaveFile, TheBytesOfASave) {
    const std::string text = saveFileText(sampleGame());
    EXPECT_EQ(text, "[Poker]\r\nVersion=1.1\r\nCash=2150\r\nRate=5\r\nCurrentCard=6\r\nCards=" +
                        deckBytes(sampleDeck()) + "\r\n");
    // The 52 card bytes follow the 6 characters of "Cards="; each lies above 127, so none can be
    // taken for a CR, an LF or any other ASCII character.
    const std::string cards = text.substr(text.find("Cards=") + 6, kCardCount);
    for (unsigned char byte : cards) EXPECT_GT(byte, 127);
}

TEST(SaveFile, RoundTrips) {
    TempFolder folder;
    const std::string slot = folder.file("Save1.psv");
    ASSERT_EQ(writeSlot(slot, sampleGame()), "");
    SlotRead read = readSlot(slot);
    ASSERT_TRUE(read.sound()) << read.problem;
    expectSameGame(read.game, sampleGame());

    // Version 1 is read, and saved again as 1.1: its Card keys do not survive.
    std::vector<int> reversed(kCardCount);
    // Position p holds 53 - p: 52 first and 1 last.
    for (int p = 1; p <= kCardCount; ++p) reversed[p - 1] = kCardCount + 1 - p;
    writeBytes(slot, v1File(reversed));
    read = readSlot(slot);
    ASSERT_TRUE(read.sound()) << read.problem;
    EXPECT_EQ(read.game.balance, "300");
    EXPECT_EQ(read.game.bet, "7");
    EXPECT_EQ(read.game.currentCard, 11);
    EXPECT_EQ(read.game.deck, reversed);
    // Saving what was read from version 1 writes the 1.1 form, the cards packed into one Cards
    // line.
    ASSERT_EQ(writeSlot(slot, read.game), "");
    EXPECT_EQ(readBytes(slot),
              "[Poker]\r\nVersion=1.1\r\nCash=300\r\nRate=7\r\nCurrentCard=11\r\n"
              "Cards=" +
                  deckBytes(reversed) + "\r\n");
}

// Found by fuzzing: a value may hold a CR that does not end its line. It loads as it is
// (the bet validation deals with the bet), and a save writes it as a blank, so the file stays
// six lines.
TEST(SaveFile, ACarriageReturnInsideAValueIsSavedAsABlank) {
    TempFolder folder;
    const std::string slot = folder.file("Save1.psv");
    writeBytes(slot, "[Poker]\r\nVersion=1.1\r\nCash=2150\r\nRate=5\r\x02x\r\nCards=0\r\n");
    SlotRead read = readSlot(slot);
    ASSERT_TRUE(read.sound()) << read.problem;
    EXPECT_EQ(read.game.bet, "5\r\x02x");
    ASSERT_EQ(writeSlot(slot, read.game), "");
    // The inner CR becomes a blank; CurrentCard, absent from the file, is written with its default
    // 1, and Cards=0 still stands for no deck.
    EXPECT_EQ(
        readBytes(slot),
        "[Poker]\r\nVersion=1.1\r\nCash=2150\r\nRate=5 \x02x\r\nCurrentCard=1\r\nCards=0\r\n");
    read = readSlot(slot);
    ASSERT_TRUE(read.sound()) << read.problem;
    EXPECT_EQ(read.game.bet, "5 \x02x");
}

TEST(SaveFile, MissingKeysTakeTheirDefaults) {
    struct Case {
        const char* name;
        std::string file;
        const char* balance;
        const char* bet;
        int currentCard;
        bool deck;
    };
    // The second case also shows that a lowercase section name and a last line without CR LF are
    // accepted.
    const Case cases[] = {
        {"section only", "[Poker]\r\n", "2000", "1", 1, false},
        {"no Version reads as 1.1", "[poker]\r\nCash=5\r\nCards=" + deckBytes(sampleDeck()), "5",
         "1", 1, true},
        {"Cards 0: no deck, whatever CurrentCard says", "[Poker]\r\nCurrentCard=30\r\nCards=0\r\n",
         "2000", "1", 30, false},
        {"version 1 without Card1", "[Poker]\r\nVersion=1\r\nRate=4\r\n", "2000", "4", 1, false},
        {"version 1 with Card1 0", "[Poker]\r\nVersion=1\r\nCard1=0\r\nCard2=zz\r\n", "2000", "1",
         1, false},
        {"bytes past the 52nd are not used",
         "[Poker]\r\nCards=" + deckBytes(sampleDeck()) + "xyz\r\n", "2000", "1", 1, true},
        {"a bet that is no number is left to the bet validation", "[Poker]\r\nRate=abc\r\n", "2000",
         "abc", 1, false},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(folder.file("Save1.psv"), c.file);
        const SlotRead read = readSlot(folder.file("Save1.psv"));
        ASSERT_TRUE(read.sound()) << read.problem;
        EXPECT_EQ(read.game.balance, c.balance);
        EXPECT_EQ(read.game.bet, c.bet);
        EXPECT_EQ(read.game.currentCard, c.currentCard);
        EXPECT_EQ(read.game.deck.has_value(), c.deck);
        // The deck's order is compared only where one is expected.
        if (c.deck) {
            EXPECT_EQ(read.game.deck, sampleDeck());
        }
    }
}

TEST(SaveFile, DamagedFilesAreRefused) {
    std::string repeated = deckBytes(sampleDeck());
    // The code at position 21 overwrites position 11, so one code appears twice and another is
    // missing.
    repeated[10] = repeated[20];
    std::string v1Repeated = v1File(sampleDeck());
    // The first Card7 value is sampleDeck()[6] = 36, so "Card7=" and its two digits are exactly 8
    // characters; they are replaced by position 9's code, 46, which then appears twice.
    v1Repeated.replace(v1Repeated.find("Card7="), 8, "Card7=" + std::to_string(sampleDeck()[8]));
    std::string junk;
    // 600 bytes cycling through many byte values, none of which form a section the reader accepts.
    for (int i = 0; i < 600; ++i) junk += static_cast<char>((i * 37) % 256);
    const std::string cards = "[Poker]\r\nVersion=1.1\r\nCards=";
    struct Case {
        const char* name;
        std::string file;  // "<none>": the slot vanished
        const char* says;  // part of the reason given
    };
    // 9007199254740994 is 2^53 + 2, just past the range where every whole number can be held
    // exactly as a double.
    const Case cases[] = {
        {"vanished", "<none>", "gone"},
        {"empty", "", "not a saved game"},
        {"binary junk", junk, "not a saved game"},
        {"10 MB", "[Poker]\r\nCash=1\r\n" + std::string(10 * 1024 * 1024, ';'), "larger"},
        {"Cash not a number", "[Poker]\r\nCash=lots\r\n", "balance"},
        {"Cash empty", "[Poker]\r\nCash=\r\n", "balance"},
        {"Cash below 0", "[Poker]\r\nCash=-5\r\n", "balance \"-5\" is not a whole number"},
        {"Cash not whole", "[Poker]\r\nCash=50.25\r\n", "balance"},
        {"Cash past 2^53", "[Poker]\r\nCash=9007199254740994\r\n", "balance"},
        {"Cash of 200 digits, shown cut", "[Poker]\r\nCash=" + std::string(200, '9') + "\r\n",
         "balance \"999999999999999999999999...\" is not"},
        {"Rate not whole", "[Poker]\r\nRate=2.5\r\n", "bet \"2.5\""},
        // No number as it stands, but ".2" once saved and read again.
        {"Rate not whole once saved", "[Poker]\r\nRate=\r.2\r\n", "is not a whole number"},
        {"CurrentCard 0", "[Poker]\r\nCurrentCard=0\r\n", "CurrentCard"},
        {"CurrentCard 99", "[Poker]\r\nCurrentCard=99\r\n", "CurrentCard"},
        {"CurrentCard not a number", "[Poker]\r\nCurrentCard=six\r\n", "CurrentCard"},
        {"Cards of 51 bytes", cards + deckBytes(sampleDeck()).substr(0, 51) + "\r\n", "51 cards"},
        {"a byte below the offset",
         cards + std::string(1, '\x80') + deckBytes(sampleDeck()).substr(1) + "\r\n",
         "position 1 is 0"},
        {"a byte past 52",
         cards + std::string(1, static_cast<char>(kDeckOffset + 53)) +
             deckBytes(sampleDeck()).substr(1) + "\r\n",
         "position 1 is 53"},
        {"a repeated code", cards + repeated + "\r\n", "twice"},
        {"Version 3", "[Poker]\r\nVersion=3\r\n", "version \"3\""},
        {"version 1 with a card past 52", v1File(sampleDeck(), "Card1=53\r\n"), "Card1"},
        {"version 1 with a repeated card", v1Repeated, "twice"},
        {"no Poker section", "[Game]\r\nCash=5\r\n", "not a saved game"},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The slot is removed before every case, so the vanished case really finds no file and no
        // case reads what the one before it wrote.
        const std::string slot = folder.file("Save4.psv");
        std::filesystem::remove(slot);
        if (c.file != "<none>") writeBytes(slot, c.file);
        const SlotRead read = readSlot(slot);
        EXPECT_FALSE(read.sound());
        EXPECT_NE(read.problem.find(c.says), std::string::npos) << read.problem;
    }
}

// Two of the reasons are the system's own error text, while a read-only slot gets a message of its
// own; in each case the file already there must stay unchanged.
TEST(SaveFile, AFailedSaveKeepsTheOldFileAndGivesTheReason) {
    TempFolder folder;
    writeBytes(folder.file("plain"), "x");
    EXPECT_EQ(writeSlot(folder.file("plain/Save1.psv"), sampleGame()), "Not a directory");

    const std::string folderSlot = folder.file("Save2.psv");
    std::filesystem::create_directory(folderSlot);
    EXPECT_EQ(writeSlot(folderSlot, sampleGame()), "Is a directory");

    const std::string readOnly = folder.file("Save3.psv");
    writeBytes(readOnly, "[Poker]\r\nCash=1\r\n");
    // Replaces all permissions with owner read alone, so the slot cannot be written over.
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read);
    EXPECT_EQ(writeSlot(readOnly, sampleGame()), "the file is read-only");
    EXPECT_EQ(readBytes(readOnly), "[Poker]\r\nCash=1\r\n");
    // The three entries are the file plain, the folder Save2.psv and Save3.psv; a fourth would be
    // a temporary file left by one of the failed saves.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 3)
        << "no temporary file left behind";
}
