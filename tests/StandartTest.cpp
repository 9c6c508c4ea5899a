// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <set>

#include "cards/CardCode.h"
#include "cards/Standart.h"

namespace {
// Share of the picture's pixels that are drawn (not transparent).
QByteArray pixels(const QPixmap& pixmap) {
    // Copies the picture's bytes after conversion to ARGB32, so two pictures compare equal exactly
    // when every pixel matches, whatever format each pixmap had.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    return QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
}

// Counts pixels with any alpha at all, so a faint edge counts as drawn. For example, 9000 drawn of
// 10000 gives 0.9, which the > 0.9 checks below reject.
double coverage(const QPixmap& pixmap) {
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    long drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) drawn += qAlpha(image.pixel(x, y)) > 0;
    return double(drawn) / (image.width() * image.height());
}

// All 52 faces in four rows by suit and the five backs in a fifth row, for a person to look
// at: build/cards-1x.png and build/cards-2x.png.
void writeSheet(Standart& store, const QString& path) {
    // The sheet is sized in logical units times the ratio and given that ratio, so painter
    // coordinates stay logical. That gives 13 columns of 75 and five rows of 100 after a 4-unit
    // margin.
    const qreal ratio = store.devicePixelRatio();
    QImage sheet(QSize(13 * 75 + 4, 5 * 100 + 4) * ratio, QImage::Format_RGB32);
    sheet.setDevicePixelRatio(ratio);
    sheet.fill(QColor(0, 90, 40));
    QPainter painter(&sheet);
    for (int code = 1; code <= 52; ++code) {
        // rankOf(code) − 1 picks the column and suitOf(code) the row. The backs go in the fifth
        // row, at y = 4 + 100 × 4 = 404.
        painter.drawPixmap(4 + 75 * (rankOf(code) - 1), 4 + 100 * suitOf(code),
                           store.Card(code).pixmap);
    }
    for (int d = 0; d < Standart::kBackDesigns; ++d) {
        painter.drawPixmap(4 + 75 * d, 404, store.Jacket(d).pixmap);
    }
    painter.end();
    sheet.save(path);
}
}  // namespace

TEST(Standart, EveryPictureIsCardSizedAndDifferentAtTheDevicePixelRatio) {
    for (qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        Standart store(ratio);
        std::set<QByteArray> distinct;
        for (int code = 1; code <= 52; ++code) {
            const Picture& face = store.Card(code);
            // Device pixels scale with the ratio, while the device-independent size stays
            // kCardSize.
            EXPECT_EQ(face.pixmap.size(), Standart::kCardSize * ratio) << code;
            EXPECT_EQ(face.pixmap.deviceIndependentSize().toSize(), Standart::kCardSize);
            EXPECT_GT(coverage(face.pixmap), 0.9) << "face " << code << " is drawn";
            distinct.insert(pixels(face.pixmap));
        }
        for (int d = 0; d < Standart::kBackDesigns; ++d) {
            const Picture& back = store.Jacket(d);
            EXPECT_EQ(back.pixmap.size(), Standart::kCardSize * ratio) << d;
            EXPECT_GT(coverage(back.pixmap), 0.9) << "back " << d;
            distinct.insert(pixels(back.pixmap));
        }
        // The set holds one entry per distinct picture, so 57 means the 52 faces and five backs
        // all differ.
        EXPECT_EQ(distinct.size(), 57u) << "52 faces and 5 backs, no two alike";
        writeSheet(store, QStringLiteral("%1/../cards-%2x.png")
                              .arg(QCoreApplication::applicationDirPath())
                              .arg(int(ratio)));
    }
}

TEST(Standart, FacesCarryTheirCardNames) {
    Standart store;
    // Codes run thirteen ranks per suit, starting from the two. 1 is the two of hearts, 13 the ace
    // of hearts, 14 the two of diamonds, 52 the ace of spades, and 53 the joker. Codes 0 and 54
    // and back design 5 are out of range.
    EXPECT_EQ(store.Card(1).name, QString::fromUtf8("Двойка червей"));
    EXPECT_EQ(store.Card(13).name, QString::fromUtf8("Туз червей"));
    EXPECT_EQ(store.Card(14).name, QString::fromUtf8("Двойка бубей"));
    EXPECT_EQ(store.Card(52).name, QString::fromUtf8("Туз пик"));
    EXPECT_EQ(store.Card(53).name, QString::fromUtf8("Джокер"));
    EXPECT_THROW(store.Card(0), std::out_of_range);
    EXPECT_THROW(store.Card(54), std::out_of_range);
    EXPECT_THROW(store.Jacket(5), std::out_of_range);
}

TEST(Standart, FacesLoadAtFirstUseAndCloseFreesThem) {
    Standart store;
    // Backs alone leave the faces unloaded. The first Card call loads them, close frees them, and
    // a later Card call loads them again, so the name of code 7 is still found.
    store.Jacket(0);
    EXPECT_FALSE(store.facesLoaded()) << "the backs alone do not load the faces";
    store.Card(7);
    EXPECT_TRUE(store.facesLoaded());
    store.close();
    EXPECT_FALSE(store.facesLoaded());
    EXPECT_EQ(store.Card(7).name, QString::fromUtf8("Восьмёрка червей"));
}

// The joker, drawn for this game, and the faces of wild cards, at both device pixel ratios:
// card-sized, drawn over the whole card, each unlike every other picture, the wild face its
// card's with the mark over it, the mark taking a part of the face only.
TEST(Standart, TheJokerAndTheWildFacesAreCardsOfTheirOwn) {
    for (qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        Standart store(ratio);
        const Picture& joker = store.Card(53);
        EXPECT_EQ(joker.pixmap.size(), Standart::kCardSize * ratio);
        EXPECT_GT(coverage(joker.pixmap), 0.9);
        std::set<QByteArray> distinct{pixels(joker.pixmap)};
        for (int code = 1; code <= 52; ++code) distinct.insert(pixels(store.Card(code).pixmap));
        EXPECT_EQ(distinct.size(), 53u) << "the joker is like no other face";
        // Codes 1, 14, 27 and 40 are the twos of the four suits, and 53 is the joker. Each wild
        // face must differ from its plain face in more than 10% and less than 50% of its pixels.
        for (int code : {1, 14, 27, 40, 53}) {
            const Picture& wild = store.WildCard(code);
            EXPECT_EQ(wild.pixmap.size(), Standart::kCardSize * ratio) << code;
            EXPECT_EQ(wild.name, store.Card(code).name) << code;
            const QImage plain =
                store.Card(code).pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
            const QImage marked = wild.pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
            long changed = 0;
            for (int y = 0; y < plain.height(); ++y) {
                for (int x = 0; x < plain.width(); ++x)
                    changed += plain.pixel(x, y) != marked.pixel(x, y);
            }
            const double share = double(changed) / (plain.width() * plain.height());
            EXPECT_GT(share, 0.1) << code << ": the mark shows at a glance";
            EXPECT_LT(share, 0.5) << code << ": the card shows under it";
        }
    }
}
