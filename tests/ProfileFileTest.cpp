// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>

#include "TempFolder.h"
#include "saves/ProfileFile.h"
#include "saves/ProfileText.h"

namespace {
// Used in both read and write cases, to show that such bytes pass through unchanged in each
// direction.
const std::string kHigh = "\x81\x9a\xb4\xff";  // bytes above 127

struct ReadCase {
    const char* name;
    std::string file;  // the file's bytes; "<none>" for no file at all
    const char* section;
    const char* key;
    std::string expected;
};
}  // namespace

// The default "dflt" marks a failed lookup, while "" marks a key that is present with an empty
// value. Section and key names match regardless of letter case and with blanks trimmed. Only the
// first matching section is searched, and within it the first matching key wins. Keys before any
// header, comment lines and lines without '=' are skipped. Values are cut to 254 bytes, and
// everything after the first '=' belongs to the value.
TEST(ReadIni, LooksUpKeysByTheFileRules) {
    const std::string sample = "[Poker]\r\nVersion=1.1\r\nCash=2000\r\n";
    const ReadCase cases[] = {
        {"no file", "<none>", "Poker", "Cash", "dflt"},
        {"no section", sample, "Other", "Cash", "dflt"},
        {"no key", sample, "Poker", "Rate", "dflt"},
        {"found", sample, "Poker", "Cash", "2000"},
        {"letter case aside", sample, "POKER", "cash", "2000"},
        {"empty value is no default", "[Poker]\r\nCash=\r\n", "Poker", "Cash", ""},
        {"blanks dropped", "[ Poker ]\r\n  Cash \t=  2000  \r\n", "Poker", "Cash", "2000"},
        {"first key wins", "[Poker]\r\nCash=1\r\ncash=2\r\n", "Poker", "Cash", "1"},
        {"first section wins", "[Poker]\r\nA=1\r\n[Poker]\r\nCash=2\r\n", "Poker", "Cash", "dflt"},
        {"key of another section", "[Other]\r\nCash=5\r\n[Poker]\r\nA=1\r\n", "Poker", "Cash",
         "dflt"},
        {"cut to 254", "[Poker]\r\nCash=" + std::string(300, 'x') + "\r\n", "Poker", "Cash",
         std::string(254, 'x')},
        {"254 kept whole", "[Poker]\r\nCash=" + std::string(254, 'y'), "Poker", "Cash",
         std::string(254, 'y')},
        {"bytes above 127", "[Poker]\r\nCards=" + kHigh + "\r\n", "Poker", "Cards", kHigh},
        {"everything after the first =", "[Poker]\r\nCash=a=b\r\n", "Poker", "Cash", "a=b"},
        {"LF alone ends a line too", "[Poker]\nCash=7\nRate=2\n", "Poker", "Rate", "2"},
        {"lines passed over", "Cash=9\r\n[Poker]\r\n\r\n; Cash=8\r\nno equals sign\r\nCash=3\r\n",
         "Poker", "Cash", "3"},
        {"no line end at the end", "[Poker]\r\nCash=44", "Poker", "Cash", "44"},
    };
    TempFolder folder;
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.file("read.ini");
        std::filesystem::remove(path);
        if (c.file != "<none>") writeBytes(path, c.file);
        EXPECT_EQ(ReadIni(path, c.section, c.key, "dflt"), c.expected);
    }
}

namespace {
struct WriteCase {
    const char* name;
    std::string before;  // "<none>" for no file
    const char* section;
    const char* key;
    std::string value;
    std::string after;
};
}  // namespace

// A missing section is appended at the end, after a line end is added to a last line that lacks
// one. A new key goes after the last key line of its section, ahead of any blank line, or straight
// after a header with no keys. An existing key keeps its spelling and blanks, and only its value
// changes. Other lines keep their own line ends, including a bare LF.
TEST(WriteIni, UpdatesOneKeyAndKeepsEveryOtherLine) {
    const WriteCase cases[] = {
        {"new file", "<none>", "Poker", "Cash", "2000", "[Poker]\r\nCash=2000\r\n"},
        {"new section at the end", "; note\r\n[Other]\r\nA=1\r\n", "Poker", "Cash", "5",
         "; note\r\n[Other]\r\nA=1\r\n[Poker]\r\nCash=5\r\n"},
        {"new section after a last line without its end", "[Other]\r\nA=1", "Poker", "Cash", "5",
         "[Other]\r\nA=1\r\n[Poker]\r\nCash=5\r\n"},
        {"new key after the last key line of its section",
         "[Poker]\r\nA=1\r\n; c\r\nB=2\r\n\r\n[Other]\r\nC=3\r\n", "poker", "Cash", "5",
         "[Poker]\r\nA=1\r\n; c\r\nB=2\r\nCash=5\r\n\r\n[Other]\r\nC=3\r\n"},
        {"new key in a section without keys", "[Poker]\r\n\r\n[Other]\r\n", "Poker", "Cash", "5",
         "[Poker]\r\nCash=5\r\n\r\n[Other]\r\n"},
        {"key replaced in place, its letter case kept",
         "x\r\n[POKER]\r\n CASH =1\r\nRate=2\r\ncash=3\r\n", "Poker", "Cash", "77",
         "x\r\n[POKER]\r\n CASH =77\r\nRate=2\r\ncash=3\r\n"},
        {"only the key's own section", "[Other]\r\nCash=1\r\n[Poker]\r\nCash=2\n", "Poker", "Cash",
         "9", "[Other]\r\nCash=1\r\n[Poker]\r\nCash=9\n"},
        {"CR and LF become blanks", "<none>", "Poker", "K", "a\r\nb", "[Poker]\r\nK=a  b\r\n"},
        {"bytes above 127", "<none>", "Poker", "Cards", kHigh,
         "[Poker]\r\nCards=" + kHigh + "\r\n"},
        // A last line ended by CR alone lacks only its LF: without it the new key joins the
        // line before, and neither key reads back as it was.
        {"new key after a last key line ended by CR alone", "[Poker]\r\nCash=7\r", "Poker", "Rate",
         "4", "[Poker]\r\nCash=7\r\nRate=4\r\n"},
        {"new key after a header ended by CR alone", "[Poker]\r", "Poker", "Rate", "4",
         "[Poker]\r\nRate=4\r\n"},
        {"new section after a last line ended by CR alone", "[Other]\r\nA=1\r", "Poker", "Cash",
         "5", "[Other]\r\nA=1\r\n[Poker]\r\nCash=5\r\n"},
    };
    TempFolder folder;
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.file("write.ini");
        std::filesystem::remove(path);
        if (c.before != "<none>") writeBytes(path, c.before);
        // Asserted, so a refused write ends the case before the bytes are compared.
        ASSERT_TRUE(WriteIni(path, c.section, c.key, c.value));
        EXPECT_EQ(readBytes(path), c.after);
    }
}

// The third write names "a", which matches "A" regardless of case and so replaces its value
// instead of adding a line. The file therefore holds just the two keys, in the order they were
// first written.
TEST(WriteIni, ARunOfWritesIntoANewFileGivesTheKeysInOrderOnce) {
    TempFolder folder;
    const std::string path = folder.file("run.ini");
    WriteIni(path, "Poker", "A", "1");
    WriteIni(path, "Poker", "B", "2");
    WriteIni(path, "Poker", "a", "3");
    EXPECT_EQ(readBytes(path), "[Poker]\r\nA=3\r\nB=2\r\n");
    EXPECT_EQ(ReadIni(path, "Poker", "A", ""), "3");
    // Each of CR and LF turns into a blank, so the value reads back as "a  b".
    WriteIni(path, "Poker", "K", "a\r\nb");
    EXPECT_EQ(ReadIni(path, "Poker", "K", ""), "a  b");
}

TEST(WriteIni, AFailedWriteChangesNothingAndSaysSo) {
    TempFolder folder;
    // A plain file stands where a folder is needed, so the path under it cannot be created.
    const std::string notAFolder = folder.file("plain");
    writeBytes(notAFolder, "x");
    EXPECT_FALSE(WriteIni(notAFolder + "/a.ini", "Poker", "Cash", "1"));

    const std::string readOnly = folder.file("ro.ini");
    writeBytes(readOnly, "[Poker]\r\nCash=1\r\n");
    std::filesystem::permissions(
        readOnly, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    EXPECT_FALSE(WriteIni(readOnly, "Poker", "Cash", "2"));
    EXPECT_EQ(readBytes(readOnly), "[Poker]\r\nCash=1\r\n");

    // A value that would take the file past what ReadIni reads would hide every key in it.
    const std::string full = folder.file("full.ini");
    writeBytes(full, "[Poker]\r\nCash=1\r\n");
    // A value that alone is kProfileFileLimit bytes long is refused, and the key already in the
    // file still reads back.
    EXPECT_FALSE(WriteIni(full, "Poker", "Note", std::string(kProfileFileLimit, 'n')));
    EXPECT_EQ(ReadIni(full, "Poker", "Cash", ""), "1");
    // These are the file's bytes with Note empty, 9 + 8 + 7 = 24. A Note value of
    // kProfileFileLimit - 24 bytes therefore makes the file exactly the limit.
    const std::string exact = "[Poker]\r\nCash=1\r\nNote=\r\n";
    EXPECT_TRUE(WriteIni(full, "Poker", "Note", std::string(kProfileFileLimit - exact.size(), 'n')))
        << "a file of exactly the limit is still read";
    EXPECT_EQ(readBytes(full).size(), kProfileFileLimit);
    // The only entries are plain, ro.ini and full.ini, so any temporary file left by the writes
    // would raise the count.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 3)
        << "no temporary file left behind";
}

// replaceFile returns an empty string on success and otherwise the system's reason. A directory at
// the target path is left standing.
TEST(ReplaceFile, GivesTheReasonAndLeavesNoTemporaryFile) {
    TempFolder folder;
    writeBytes(folder.file("plain"), "x");
    std::filesystem::create_directory(folder.file("dir.psv"));
    EXPECT_EQ(replaceFile(folder.file("plain/a"), "new"), "Not a directory");
    EXPECT_EQ(replaceFile(folder.file("dir.psv"), "new"), "Is a directory");
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("dir.psv")));
    EXPECT_EQ(replaceFile(folder.file("ok"), "new"), "");
    EXPECT_EQ(readBytes(folder.file("ok")), "new");
    // The three entries are plain, dir.psv and ok.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 3);
}

// A file of exactly kProfileFileLimit bytes is still read, while one byte more gives TooLarge. A
// directory gives Unreadable rather than Missing.
TEST(ReadSmallFile, TellsMissingFromTooLarge) {
    TempFolder folder;
    EXPECT_EQ(readSmallFile(folder.file("none")).status, FileRead::Status::Missing);
    writeBytes(folder.file("limit"), std::string(kProfileFileLimit, 'a'));
    EXPECT_EQ(readSmallFile(folder.file("limit")).status, FileRead::Status::Read);
    writeBytes(folder.file("over"), std::string(kProfileFileLimit + 1, 'a'));
    EXPECT_EQ(readSmallFile(folder.file("over")).status, FileRead::Status::TooLarge);
    EXPECT_EQ(readSmallFile(folder.path()).status, FileRead::Status::Unreadable);
}
