// SPDX-License-Identifier: GPL-3.0-or-later
#include "side/RecordPage.h"

#include <QTextBrowser>
#include <QVBoxLayout>

#include "art/Palette.h"
#include "art/Twips.h"
#include "art/WidgetColours.h"
#include "cards/CardText.h"
#include "cards/GameGuide.h"
#include "cards/GameTitle.h"
#include "cards/PlayRecord.h"
#include "cards/TableReturn.h"
#include "side/BalanceChart.h"

namespace {
QString number(double value, int decimals) { return QString::number(value, 'f', decimals); }
QString percent(double share, int decimals) { return number(share * 100, decimals) + " %"; }

// One row of cells; the first `left` of them to the left, the others, figures, to the right.
QString row(const QStringList& cells, const char* tag = "td", int left = 1) {
    QString html = "<tr>";
    for (int i = 0; i < cells.size(); ++i) {
        html += QStringLiteral("<%1 align=\"%2\">%3</%1>")
                    .arg(tag, i < left ? "left" : "right", cells[i].toHtmlEscaped());
    }
    return html + "</tr>";
}

QString choiceText(DrawWarning warning) {
    switch (warning) {
        case DrawWarning::None:
            return {};
        case DrawWarning::DrewAnyway:
            return "Drew anyway";
        case DrawWarning::ChangedHolds:
            return "Changed the holds";
        case DrawWarning::HeldTheBest:
            return "Held the best";
    }
    return {};
}
}  // namespace

RecordPage::RecordPage(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    setBackground(this, bgr(palette::kBlack));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(twips(90), twips(90), twips(90), twips(90));
    layout->setSpacing(twips(120));

    chart_ = new BalanceChart(this);
    chart_->setFixedHeight(twips(1650));
    layout->addWidget(chart_);

    report_ = new QTextBrowser(this);
    report_->setAccessibleName("Statistics report");
    report_->setObjectName("report");
    setBaseColour(report_, bgr(palette::kNearBlack));
    setTextColour(report_, bgr(palette::kLightGrey));
    layout->addWidget(report_, 1);
}

QString RecordPage::reportText() const { return report_->toPlainText(); }

void RecordPage::showRecord(const PlayRecord& r, const TableReturnResult* table,
                            const QString& heading, const QString& note) {
    chart_->setTrail(r.balanceTrail());
    const std::int64_t hands = r.handsPlayed();
    QString html = "<style>td, th { padding: 1px 6px; } h3 { margin: 8px 0 2px 0; }</style>";

    const Game& game = r.game();
    const std::vector<int> multipliers = game.fullPay();
    html += "<h3>This pay table with best play</h3>";
    if (!table) {
        html += "<p>Working out every deal...</p>";
    } else {
        const double best = double(table->expected(multipliers));
        html += QStringLiteral(
                    "<p>Long-run return with best play: %1 of the bet (%2 coins per "
                    "coin).</p>")
                    .arg(percent(best, 6), number(best, 8));
        html += "<table>" + row({"Final hand", "Pays", "Probability", "Expected", "Won"}, "th");
        std::int64_t noWins = hands;
        for (std::int64_t w : r.wins()) noWins -= w;
        for (int i = 0; i <= game.rowCount(); ++i) {
            const bool win = i < game.rowCount();
            const double p = table->probability(i);
            html += row({win ? rowName(game, i) : QString("No win"),
                         win ? QString::number(multipliers[i]) : QString("0"), number(p, 10),
                         number(p * hands, 2), QString::number(win ? r.wins()[i] : noWins)});
        }
        html += "</table>";
    }

    html +=
        "<h3>Double-up</h3><p>A guess wins on 7 of the 13 ranks and doubles the stake: on "
        "average it returns 14/13 of it, " +
        number(14.0 / 13, 8) + " coins per coin (" + percent(1.0 / 13, 4) +
        " more than taking the coins).</p>";
    if (game.deckSize > kCardCount)
        html += "<p>" + QString::fromUtf8(doubleUpRule().data()) + "</p>";

    html += "<h3>" + heading.toHtmlEscaped() + "</h3>";
    if (!note.isEmpty()) html += "<p>" + note.toHtmlEscaped() + "</p>";
    html += "<table>";
    // Both returns over the record's own deals and bets, so they compare.
    const double paidShare = r.coinsBet() > 0 ? r.coinsPaid() / r.coinsBet() : 0;
    const double heldShare = r.coinsBet() > 0 ? r.expectedAsHeld() / r.coinsBet() : 0;
    const double bestShare = r.coinsBet() > 0 ? r.expectedBest() / r.coinsBet() : 0;
    html += row({"Hands played", QString::number(hands)});
    html += row({"Coins bet", QString::number(r.coinsBet())});
    html += row({"Coins won by the table", QString::number(r.coinsWon())});
    html += row({"Coins paid after the double-up", QString::number(r.coinsPaid())});
    html += row({"Your return", percent(paidShare, 4)});
    html += row({"Return of your holds", percent(heldShare, 4)});
    html += row({"Return of the best holds on these deals", percent(bestShare, 4)});
    html += row({"Expected coins of your holds", number(r.expectedAsHeld(), 4)});
    html += row({"Expected coins of the best holds", number(r.expectedBest(), 4)});
    html += row({"Given away by other holds", number(r.givenAway(), 4)});
    html += row({"Hands not held the best way", QString::number(r.mistakeCount())});
    html += "</table>";

    html += QStringLiteral("<h3>Holds not played best (the last %1, latest first)</h3>")
                .arg(PlayRecord::kMistakesKept);
    if (r.mistakes().empty()) {
        html += "<p>None yet.</p>";
    } else {
        // The trainer's column: what the player did when warned about the holds.
        html += "<table>" + row({"Dealt", "Held", "Best", "Trainer", "Given away"}, "th", 4);
        for (auto m = r.mistakes().rbegin(); m != r.mistakes().rend(); ++m) {
            html += row({QString::fromStdString(handText(m->dealt)),
                         QString::fromStdString(holdText(m->dealt, m->heldMask)),
                         QString::fromStdString(holdText(m->dealt, m->bestMask)),
                         choiceText(m->warning), number(m->lost, 4)},
                        "td", 4);
        }
        html += "</table>";
    }
    report_->setHtml(html);
}
