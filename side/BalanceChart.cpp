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

void BalanceChart::setBalances(std::vector<double> balances) {
    balances_ = std::move(balances);
    // What the line shows, for a screen reader.
    setAccessibleName(QStringLiteral("Balance chart"));
    setAccessibleDescription(balances_.size() < 2
                                 ? QStringLiteral("No hand played yet")
                                 : QStringLiteral("From %1 to %2 coins over %3 hands")
                                       .arg(balances_.front())
                                       .arg(balances_.back())
                                       .arg(balances_.size() - 1));
    update();
}

void BalanceChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), bgr(palette::kBlack));
    p.setPen(bgr(palette::kDarkGrey));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setPen(bgr(palette::kLightGrey));
    if (balances_.size() < 2) {
        p.drawText(rect(), Qt::AlignCenter, "The balance shows here after the first hand.");
        return;
    }
    const auto [low, high] = std::minmax_element(balances_.begin(), balances_.end());
    const double top = *high, bottom = *low == *high ? *high - 1 : *low;
    const QString highText = QString::number(top), lowText = QString::number(bottom);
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
    const double n = double(balances_.size() - 1);
    for (std::size_t i = 0; i < balances_.size(); ++i) {
        const QPointF at(plot.left() + plot.width() * double(i) / n,
                         plot.bottom() - plot.height() * (balances_[i] - bottom) / (top - bottom));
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
