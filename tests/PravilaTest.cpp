// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QLabel>

#include "UiHelpers.h"
#include "art/DesignFonts.h"
#include "art/LineControl.h"
#include "art/Palette.h"
#include "art/WidgetColours.h"
#include "cards/Pravila.h"

namespace {
// Builds the object name from the array name and row, for example "Label2(3)", so each cell of the
// two label arrays is found by name. It returns null when no such child exists, which is why the
// loop asserts before using the result.
QLabel* label(const Pravila& table, const char* array, int row) {
    return table.findChild<QLabel*>(QStringLiteral("%1(%2)").arg(array).arg(row));
}
}  // namespace

// The nine rows sit 12 pixels apart from y 6: row 0 at 6 and row 8 at 6 + 96 = 102. Names stay
// left of the separator at x 96, and amounts are right-aligned inside the frame.
TEST(Pravila, LayoutFontAndFrame) {
    Pravila table;
    EXPECT_EQ(table.size(), QSize(145, 121));
    EXPECT_EQ(table.palette().color(QPalette::Window), bgr(0x00000000));
    const QStringList names{"Royal flash",     "Street flash", "Four of a kind",
                            "Full house",      "Flash",        "Street",
                            "Three of a kind", "Double pair",  "Two of a kind"};
    for (int row = 0; row < 9; ++row) {
        SCOPED_TRACE(row);
        QLabel* name = label(table, "Label1", row);
        QLabel* amount = label(table, "Label2", row);
        ASSERT_TRUE(name && amount);
        EXPECT_EQ(name->text(), names[row]);
        EXPECT_EQ(name->pos(), QPoint(4, 6 + 12 * row));
        EXPECT_EQ(amount->y(), 6 + 12 * row);
        // geometry().right() is the last pixel column, so adding 1 gives the edge after it. 142
        // leaves columns 142 and 143 free before the right frame line at x 144.
        EXPECT_EQ(amount->geometry().right() + 1, 142) << "amounts end 2 pixels short of the frame";
        EXPECT_EQ(name->font(), designFont("Tahoma", 8.25, true));
        EXPECT_LT(name->geometry().right(), 96) << "the name stays left of the separator";
    }
    struct Line {
        const char* name;
        QRect rect;
        std::uint32_t colour;
    };
    // Line2 and Line5 give white top and left edges, Line3 and Line4 grey right and bottom edges,
    // and Line1 is the light grey separator between names and amounts.
    for (const Line& l :
         {Line{"Line1", {96, 8, 1, 105}, 0x00C0C0C0}, Line{"Line2", {0, 0, 145, 1}, 0x00FFFFFF},
          Line{"Line5", {0, 1, 1, 120}, 0x00FFFFFF}, Line{"Line3", {144, 0, 1, 120}, 0x00808080},
          Line{"Line4", {0, 120, 145, 1}, 0x00808080}}) {
        auto* line = table.findChild<LineControl*>(l.name);
        ASSERT_NE(line, nullptr) << l.name;
        EXPECT_EQ(line->geometry(), l.rect) << l.name;
        EXPECT_EQ(line->colour(), bgr(l.colour)) << l.name;
    }
}

// Cost(n) multiplies each row's factor by n: row 0 has 1000, so 100 gives 100000; row 3 has 35,
// giving 3500. sYourWin(0) returns the same number the label shows.
TEST(Pravila, CostWritesTheAmountsAndSYourWinReadsThemExactly) {
    Pravila table;
    // Taken before any Cost, so that after the text widens to six digits it can be checked that
    // the label grew leftward and its right edge stayed put.
    const int right = label(table, "Label2", 0)->geometry().right();
    table.Cost(100);
    EXPECT_EQ(label(table, "Label2", 0)->text(), "100000");
    EXPECT_EQ(label(table, "Label2", 3)->text(), "3500");
    EXPECT_EQ(label(table, "Label2", 8)->text(), "100");
    EXPECT_EQ(table.sYourWin(0), 100000);
    EXPECT_EQ(label(table, "Label2", 0)->geometry().right(), right) << "grows to the left";
    table.Cost(33);
    EXPECT_EQ(label(table, "Label2", 0)->text(), "33000");
    EXPECT_EQ(table.sYourWin(0), 33000);
    table.Cost(1);
    // With a cost of 1 the labels show the row factors themselves.
    const char* design[] = {"1000", "500", "100", "35", "8", "5", "3", "2", "1"};
    for (int row = 0; row < 9; ++row) EXPECT_EQ(label(table, "Label2", row)->text(), design[row]);
}

// The row turned red is the index minus one: 9 gives row 8, 1 gives row 0, and 0 and 10 give none.
// The cases share one table, so each sWin must also turn the previous red row back to grey.
TEST(Pravila, SWinColoursOneRowRed) {
    Pravila table;
    struct Case {
        int index, redRow;
    };
    for (const Case c : {Case{9, 8}, {3, 2}, {0, -1}, {10, -1}, {1, 0}}) {
        table.sWin(c.index);
        for (int row = 0; row < 9; ++row) {
            const QColor expected = bgr(row == c.redRow ? 0x000000FF : 0x00E0E0E0);
            EXPECT_EQ(textColour(label(table, "Label1", row)), expected) << c.index << "/" << row;
            EXPECT_EQ(textColour(label(table, "Label2", row)), expected) << c.index << "/" << row;
        }
    }
}

// Smaller, larger and only taller sizes all return to 145 by 121.
TEST(Pravila, AnyResizeSnapsBack) {
    Pravila table;
    for (QSize size : {QSize(10, 10), QSize(300, 200), QSize(145, 500)}) {
        table.resize(size);
        EXPECT_EQ(table.size(), QSize(145, 121));
    }
}
