// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include "art/AppIcon.h"
#include "art/DesignFonts.h"

namespace {
// How much ink a text leaves: the summed grey of its pixels, white on black.
long ink(const QFont& font, const QString& text) {
    QImage image(200, 40, QImage::Format_Grayscale8);
    image.fill(0);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(2, 30, text);
    painter.end();
    long sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) sum += line[x];
    }
    return sum;
}
}  // namespace

TEST(DesignFonts, BoldTextLooksBoldBesideRegularTextAtEverySizeUsed) {
    struct Case {
        const char* family;
        double points;
        const char* text;
    };
    for (const Case c : {Case{"Tahoma", 8.25, "Three of a kind"},
                         {"Tahoma", 9.75, "Hold"},
                         {"Tahoma", 9.75, "You won:"},
                         {"Tahoma", 14.25, "Deal"},
                         {"Arial", 15.75, "2000"}}) {
        SCOPED_TRACE(std::string(c.family) + " " + std::to_string(c.points) + " " + c.text);
        const QFont bold = designFont(c.family, c.points, true);
        const QFont regular = designFont(c.family, c.points, false);
        EXPECT_TRUE(bold.bold());
        EXPECT_EQ(bold.pixelSize(), regular.pixelSize());
        // A bold face in name only leaves about the ink of the regular one.
        EXPECT_GT(ink(bold, c.text), ink(regular, c.text) * 13 / 10);
    }
}

TEST(DesignFonts, BoldTahomaKeepsTheWidthTheLayoutsWereMadeFor) {
    // Widths the layouts give these captions ("Hold" 420 twips, "You won:" 915, "Deal" 630),
    // and Tahoma Bold's for a payout name, within two pixels.
    struct Case {
        double points;
        const char* text;
        int width;
    };
    for (const Case c : {Case{8.25, "Three of a kind", 83},
                         {9.75, "Hold", 28},
                         {9.75, "You won:", 61},
                         {14.25, "Deal", 42}}) {
        SCOPED_TRACE(c.text);
        const int width =
            QFontMetrics(designFont("Tahoma", c.points, true)).horizontalAdvance(c.text);
        EXPECT_NEAR(width, c.width, 2);
    }
}

TEST(DesignFonts, TheDollarSignIsHeavyAndCondensed) {
    const QFont dollar = designFont("Impact", 18, false);
    const QFont plain = designFont("Arial", 18, false);
    EXPECT_EQ(dollar.pixelSize(), 24);
    const int dollarWidth = QFontMetrics(dollar).horizontalAdvance("$");
    const int plainWidth = QFontMetrics(plain).horizontalAdvance("$");
    EXPECT_LT(dollarWidth, plainWidth) << "condensed";
    // Heavier strokes: more ink for each pixel of width.
    EXPECT_GT(ink(dollar, "$") * 100 / dollarWidth, ink(plain, "$") * 115 / plainWidth);
}

// Liberation Sans Narrow Bold, or where the Liberation fonts have no narrow faces, Nimbus Sans
// Narrow Bold: not whatever face Qt falls back to.
TEST(DesignFonts, ImpactIsANarrowBoldFace) {
    const QFontInfo info(designFont("Impact", 18, false));
    EXPECT_TRUE(info.family().startsWith("Liberation Sans Narrow") ||
                info.family().startsWith("Nimbus Sans Narrow"))
        << info.family().toStdString();
    EXPECT_TRUE(info.bold());
    EXPECT_EQ(info.pixelSize(), 24);
}

TEST(DesignFonts, ArialIsLiberationSansInBothWeights) {
    for (const bool bold : {false, true}) {
        const QFont font = designFont("Arial", 14.25, bold);
        EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans") << bold;
        EXPECT_EQ(QFontInfo(font).bold(), bold);
        EXPECT_EQ(font.pixelSize(), 19);
    }
}

TEST(AppIcon, HasTheWindowSizesAndTheDesignsColours) {
    const QIcon icon = appIcon();
    EXPECT_EQ(icon.availableSizes(),
              (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}));
    const QImage image = icon.pixmap(64).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(image.size(), QSize(64, 64));
    EXPECT_EQ(qAlpha(image.pixel(0, 63)), 0) << "the corners are see-through";
    // The heart is red and the back card blue, whatever order the bytes were written in.
    bool red = false, blue = false;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const QColor c = image.pixelColor(x, y);
            red = red || (c.alpha() == 255 && c.red() > 180 && c.green() < 60 && c.blue() < 60);
            blue = blue || (c.alpha() == 255 && c.blue() > 120 && c.red() < 60);
        }
    }
    EXPECT_TRUE(red);
    EXPECT_TRUE(blue);
}

// Text none of the design faces can draw, such as a system error in Chinese in a save's
// warning, still finds a face on the system (Droid Sans Fallback, installed for the tests),
// as the program starts its fonts: every glyph is a real one, none the empty box.
TEST(DesignFonts, TextOutsideTheDesignFacesFindsAFaceOnTheSystem) {
    const QString chinese = QString::fromUtf8("\u4E2D\u6587");
    for (const QFont& font : {designFont("Tahoma", 8.25, false), designFont("Tahoma", 8.25, true),
                              designFont("Arial", 15.75, true)}) {
        SCOPED_TRACE(font.family().toStdString());
        QTextLayout layout(chinese, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        ASSERT_FALSE(runs.isEmpty());
        int glyphs = 0;
        for (const QGlyphRun& run : runs) {
            EXPECT_FALSE(run.rawFont().familyName().startsWith("DejaVu"));
            for (quint32 glyph : run.glyphIndexes()) {
                EXPECT_NE(glyph, 0u) << "drawn as the empty box";
                ++glyphs;
            }
        }
        EXPECT_EQ(glyphs, 2);
    }
}
