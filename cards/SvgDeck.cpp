// SPDX-License-Identifier: GPL-3.0-or-later
// The card-face module: the deck's SVG drawing, built into this module, and its renderer.
#include <QSvgRenderer>

#include "cards/DeckDrawing.h"

namespace {
class SvgDeck final : public DeckDrawing {
public:
    bool valid() const { return renderer_.isValid(); }
    bool render(QPainter& painter, const QString& element, const QRectF& bounds) override {
        if (!renderer_.elementExists(element)) return false;
        renderer_.render(&painter, element, bounds);
        return true;
    }

private:
    QSvgRenderer renderer_{QStringLiteral(":/art/faces.svgz")};
};
}  // namespace

extern "C" Q_DECL_EXPORT DeckDrawing* orvat_open_deck_drawing() {
    auto deck = std::make_unique<SvgDeck>();
    return deck->valid() ? deck.release() : nullptr;
}
