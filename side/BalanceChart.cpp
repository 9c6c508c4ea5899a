// SPDX-License-Identifier: GPL-3.0-or-later
#include "side/BalanceChart.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "art/DesignFonts.h"
#include "art/Palette.h"

BalanceChart::BalanceChart(QWidget* parent) : QWidget(parent) {
    setObjectName("BalanceChart");
    setFont(designFont("Tahoma", 8.25, false));
}

// Copies the trail's points and rewrites the screen-reader text. The first point is the balance
// before any hand, so a trail of 4 points reads "over 3 hands" and one of 0 or 1 point reads "No
// hand played yet".
void BalanceChart::setTrail(const BalanceTrail& trail) {
    points_ = trail.points();
    // What the line shows, for a screen reader.
    setAccessibleName(tr("Balance chart"));
    setAccessibleDescription(trail.count() < 2 ? tr("No hand played yet")
                                               : tr("From %1 to %2 coins over %3 hands")
                                                     .arg(trail.first())
                                                     .arg(trail.latest())
                                                     .arg(trail.count() - 1));
    update();
}

// Balances in the order the points are stored, which is the order the line is drawn in.
std::vector<double> BalanceChart::balances() const {
    std::vector<double> values;
    for (const BalancePoint& p : points_) values.push_back(p.balance);
    return values;
}

void BalanceChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), bgr(palette::kBlack));
    p.setPen(bgr(palette::kDarkGrey));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setPen(bgr(palette::kLightGrey));
    // With fewer than two points there is no line to draw, so only the message shows; no axes or
    // figures are drawn.
    if (points_.size() < 2) {
        p.drawText(rect(), Qt::AlignCenter, tr("The balance shows here after the first hand."));
        return;
    }
    const auto [low, high] = std::minmax_element(
        points_.begin(), points_.end(),
        [](const BalancePoint& a, const BalancePoint& b) { return a.balance < b.balance; });
    const double top = high->balance;
    // A flat trail would divide by zero below, so the range is widened down by one: all points at
    // 100 give 99 to 100, and the line runs along the top.
    const double bottom = low->balance == top ? top - 1 : low->balance;
    const QString highText = QString::number(top), lowText = QString::number(bottom);
    // The left margin fits the wider of the two figures plus 8 px. The text boxes are 4 px
    // narrower than that, which leaves a gap before the axis.
    const int labelWidth = std::max(fontMetrics().horizontalAdvance(highText),
                                    fontMetrics().horizontalAdvance(lowText)) +
                           8;
    const QRectF plot = QRectF(rect()).adjusted(labelWidth, 6, -6, -6);
    p.drawText(QRect(0, 0, labelWidth - 4, fontMetrics().height() + 2),
               Qt::AlignRight | Qt::AlignTop, highText);
    p.drawText(
        QRect(0, height() - fontMetrics().height() - 2, labelWidth - 4, fontMetrics().height()),
        Qt::AlignRight | Qt::AlignBottom, lowText);
    p.setPen(bgr(palette::kDarkGrey));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());

    QPainterPath line;
    // Placed by hand, so a thinned trail keeps its shape.
    const double lastHand = double(points_.back().hand);
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const QPointF at(
            plot.left() + plot.width() * double(points_[i].hand) / lastHand,
            plot.bottom() - plot.height() * (points_[i].balance - bottom) / (top - bottom));
        if (i == 0) {
            line.moveTo(at);
        } else {
            line.lineTo(at);
        }
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(bgr(palette::kGreen), 1.5));
    p.drawPath(line);
}
