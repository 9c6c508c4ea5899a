// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/Standart.h"

#include <QPainter>
#include <QSvgRenderer>
#include <stdexcept>

#include "art/BackDesigns.h"
#include "art/WildMark.h"
#include "cards/CardCode.h"

namespace {
// Element names in the deck's drawing: "heart_1" is the Ace, "heart_2" the Two.
QString elementFor(int code) {
    // rankOf counts 1 to 13 with the Two first: rank 1 takes index 0, "2", and rank 13 takes index
    // 12, "1", the Ace.
    static const char* const kSuits[] = {"heart", "diamond", "club", "spade"};
    static const char* const kRanks[] = {"2", "3",  "4",    "5",     "6",    "7", "8",
                                         "9", "10", "jack", "queen", "king", "1"};
    return QStringLiteral("%1_%2").arg(QLatin1String(kSuits[suitOf(code)]),
                                       QLatin1String(kRanks[rankOf(code) - 1]));
}

QPixmap blankCard(qreal ratio) {
    // The pixmap is sized in device pixels and given the ratio, so painting is done in logical
    // card units.
    QPixmap pixmap(Standart::kCardSize * ratio);
    pixmap.setDevicePixelRatio(ratio);
    // Transparent, so any part a drawing leaves unpainted stays see-through.
    pixmap.fill(Qt::transparent);
    return pixmap;
}
}  // namespace

Standart::Standart(qreal devicePixelRatio) : devicePixelRatio_(devicePixelRatio) {}

const Picture& Standart::Card(int code) {
    // The joker is handled before the card-code check and drawn on its first request.
    if (code == kJoker) {
        if (joker_.pixmap.isNull()) loadJoker();
        return joker_;
    }
    if (!isCardCode(code)) throw std::out_of_range("no card with this code");
    // The first face asked for renders all of them at once.
    if (!facesLoaded_) loadFaces();
    return faces_[code - 1];
}

const Picture& Standart::WildCard(int code) {
    const Picture& face = Card(code);
    Picture& wild = wildFaces_[code - 1];
    // Each wild face is made once from the plain face and cached; it keeps the plain face's name.
    if (wild.pixmap.isNull()) {
        QPixmap pixmap = face.pixmap.copy();
        // The copy is given the ratio again, so the mark is painted in the same logical units as
        // the face.
        pixmap.setDevicePixelRatio(devicePixelRatio_);
        QPainter painter(&pixmap);
        paintWildMark(painter, QRectF(QPointF(0, 0), QSizeF(kCardSize)));
        painter.end();
        wild = {pixmap, face.name};
    }
    return wild;
}

void Standart::loadJoker() {
    // Drawn for this game, in the manner of the deck's court cards.
    QSvgRenderer drawing(QStringLiteral(":/art/joker.svg"));
    QPixmap pixmap = blankCard(devicePixelRatio_);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    drawing.render(&painter, QRectF(QPointF(0, 0), QSizeF(kCardSize)));
    painter.end();
    const auto name = cardName(kJoker);
    joker_ = {pixmap, QString::fromUtf8(name.data(), qsizetype(name.size()))};
}

const Picture& Standart::Jacket(int design) {
    // A design outside 0 to kBackDesigns - 1 throws.
    if (design < 0 || design >= kBackDesigns) throw std::out_of_range("no such back design");
    if (backs_[design].pixmap.isNull()) loadBack(design);
    return backs_[design];
}

void Standart::loadFaces() {
    // The drawing holds the whole deck; it goes once the faces are rendered.
    QSvgRenderer deck(QStringLiteral(":/art/faces.svgz"));
    const QRectF bounds(QPointF(0, 0), QSizeF(kCardSize));
    for (int code = 1; code <= kCardCount; ++code) {
        QPixmap pixmap = blankCard(devicePixelRatio_);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        const QString element = elementFor(code);
        // Each card is looked up by its element name.
        if (deck.elementExists(element)) {
            deck.render(&painter, element, bounds);
        } else {
            // A missing picture shows as a red cross rather than as an empty place.
            qWarning("Card faces: the deck has no %s", qPrintable(element));
            painter.fillRect(bounds, Qt::white);
            painter.setPen(QPen(Qt::red, 3));
            painter.drawLine(bounds.topLeft(), bounds.bottomRight());
            painter.drawLine(bounds.topRight(), bounds.bottomLeft());
        }
        painter.end();
        const auto name = cardName(code);
        faces_[code - 1] = {pixmap, QString::fromUtf8(name.data(), qsizetype(name.size()))};
    }
    // Set only after every face is filled, the missing ones included.
    facesLoaded_ = true;
}

void Standart::loadBack(int design) {
    // One at a time: a run only ever shows the one design drawn at start.
    QPixmap pixmap = blankCard(devicePixelRatio_);
    QPainter painter(&pixmap);
    paintBackDesign(painter, design, QRectF(QPointF(0, 0), QSizeF(kCardSize)));
    painter.end();
    // Named by its design number, as in "Jacket(3)".
    backs_[design] = {pixmap, QStringLiteral("Jacket(%1)").arg(design)};
}

// Drops every picture; with null pixmaps and facesLoaded_ false, the next request renders them
// again.
void Standart::close() {
    faces_ = {};
    joker_ = {};
    wildFaces_ = {};
    backs_ = {};
    facesLoaded_ = false;
}
