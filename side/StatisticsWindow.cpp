// SPDX-License-Identifier: GPL-3.0-or-later
#include "side/StatisticsWindow.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTextBrowser>

#include "art/DesignFonts.h"
#include "art/KeyGate.h"
#include "art/Palette.h"
#include "art/ToolWindow.h"
#include "art/Twips.h"
#include "art/WidgetColours.h"
#include "cards/CardText.h"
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
}  // namespace

StatisticsWindow::StatisticsWindow(const PlayRecord& record, const TableReturnResult* known,
                                   QWidget* parent)
    : QDialog(parent), record_(record) {
    if (known) {
        table_ = *known;
    } else {
        // When it is done, it hands the figures to this window's thread. (The window waits
        // for it when it closes first, so the call never outlives the window.)
        work_ = std::async(std::launch::async, [this] {
            TableReturnResult result = TableReturn::analyse(kMultipliers);
            QMetaObject::invokeMethod(this, &StatisticsWindow::analysisDone, Qt::QueuedConnection);
            return result;
        });
    }
    setObjectName("StatisticsWindow");
    setWindowTitle("Statistics");
    makeToolWindow(this, 9000, 8400);
    setBackground(this, bgr(palette::kBlack));
    setTextColour(this, bgr(palette::kLightGrey));
    setFont(designFont("Tahoma", 8.25, false));

    chart_ = new BalanceChart(this);
    chart_->setGeometry(twipsRect(120, 120, 8760, 1650));
    chart_->setBalances(record.balances());

    report_ = new QTextBrowser(this);
    report_->setAccessibleName("Statistics report");
    report_->setObjectName("report");
    report_->setGeometry(twipsRect(120, 1890, 8760, 5790));
    setBaseColour(report_, bgr(palette::kNearBlack));
    setTextColour(report_, bgr(palette::kLightGrey));

    close_ = new QPushButton("Close", this);
    close_->setObjectName("close");
    close_->setGeometry(twipsRect(7320, 7830, 1560, 405));
    QPalette p = close_->palette();
    p.setColor(QPalette::Button, bgr(palette::kDarkGrey));
    p.setColor(QPalette::ButtonText, bgr(palette::kLightGrey));
    close_->setPalette(p);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    KeyGate::instance().setPreview(this,
                                   [this](QKeyEvent* e) { return escClosesOnRelease(this, e); });

    fill();
    close_->setFocus();
}

// An unfinished analysis is waited for: it reads tables that outlive no window.
StatisticsWindow::~StatisticsWindow() = default;

QString StatisticsWindow::reportText() const { return report_->toPlainText(); }

void StatisticsWindow::analysisDone() {
    table_ = work_.get();
    fill();
    emit tableShown();
}

void StatisticsWindow::fill() {
    const PlayRecord& r = record_;
    const int hands = r.handsPlayed();
    const double best = table_ ? double(table_->expected(kMultipliers)) : 0;
    QString html = "<style>td, th { padding: 1px 6px; } h3 { margin: 8px 0 2px 0; }</style>";

    html += "<h3>This pay table with best play</h3>";
    if (!table_) {
        html += "<p>Working out every deal...</p>";
    } else {
        html += QStringLiteral(
                    "<p>Long-run return with best play: %1 of the bet (%2 coins per "
                    "coin).</p>")
                    .arg(percent(best, 6), number(best, 8));
        html += "<table>" + row({"Final hand", "Pays", "Probability", "Expected", "Won"}, "th");
        int noWins = hands;
        for (int w : r.wins()) noWins -= w;
        for (int i = 0; i <= kPayoutRows; ++i) {
            const bool win = i < kPayoutRows;
            const double p = table_->probability(i);
            html += row({win ? QString::fromUtf8(kRowNames[i]) : QString("No win"),
                         win ? QString::number(kMultipliers[i]) : QString("0"), number(p, 10),
                         number(p * hands, 2), QString::number(win ? r.wins()[i] : noWins)});
        }
        html += "</table>";
    }

    html +=
        "<h3>Double-up</h3><p>A guess wins on 7 of the 13 ranks and doubles the stake: on "
        "average it returns 14/13 of it, " +
        number(14.0 / 13, 8) + " coins per coin (" + percent(1.0 / 13, 4) +
        " more than taking the coins).</p>";

    html += "<h3>This run</h3><table>";
    // Both returns over this run's own deals and bets, so they compare.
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
        html += "<table>" + row({"Dealt", "Held", "Best", "Given away"}, "th", 3);
        for (auto m = r.mistakes().rbegin(); m != r.mistakes().rend(); ++m) {
            html +=
                row({QString::fromStdString(handText(m->dealt)),
                     QString::fromStdString(holdText(m->dealt, m->heldMask)),
                     QString::fromStdString(holdText(m->dealt, m->bestMask)), number(m->lost, 4)},
                    "td", 3);
        }
        html += "</table>";
    }
    report_->setHtml(html);
}
