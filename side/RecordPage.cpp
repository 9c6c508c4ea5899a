// SPDX-License-Identifier: GPL-3.0-or-later
#include "side/RecordPage.h"

#include <QVBoxLayout>

#include "art/Palette.h"
#include "art/Translations.h"
#include "art/Twips.h"
#include "art/WidgetColours.h"
#include "cards/CardText.h"
#include "cards/CardWords.h"
#include "cards/CoreTexts.h"
#include "cards/GameGuide.h"
#include "cards/GameTitle.h"
#include "cards/PlayRecord.h"
#include "cards/TableReturn.h"
#include "side/BalanceChart.h"
#include "side/ReportView.h"

namespace {
// Both helpers go through translations::decimal, and percent scales a share by 100 first, so a
// share of 0.995 with 4 decimals shows as 99.5 written to four decimals, followed by " %".
QString number(double value, int decimals) { return translations::decimal(value, decimals); }
QString percent(double share, int decimals) { return number(share * 100, decimals) + " %"; }

// The trainer's column for a mistake: None leaves the cell empty, and the return after the switch
// covers a value outside the four listed.
QString choiceText(DrawWarning warning) {
    switch (warning) {
        case DrawWarning::None:
            return {};
        case DrawWarning::DrewAnyway:
            return RecordPage::tr("Drew anyway");
        case DrawWarning::ChangedHolds:
            return RecordPage::tr("Changed the holds");
        case DrawWarning::HeldTheBest:
            return RecordPage::tr("Held the best");
    }
    return {};
}

// A hand or a hold as the table shows it, the cards named to a screen reader.
ReportView::Cell hand(const Hand& cards) {
    // The shown text is handText's short form, while the Cell's spoken part gives a screen reader
    // the words for the same cards.
    return {QString::fromStdString(handText(cards)), words::hand(cards)};
}
ReportView::Cell hold(const Hand& dealt, int mask) {
    return {QString::fromStdString(holdText(dealt, mask)), words::hold(dealt, mask)};
}
}  // namespace

// The chart keeps a fixed height, and the report is added with stretch 1, so it takes whatever
// height the page has left.
RecordPage::RecordPage(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    setBackground(this, bgr(palette::kBlack));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(twips(90), twips(90), twips(90), twips(90));
    layout->setSpacing(twips(120));

    chart_ = new BalanceChart(this);
    chart_->setFixedHeight(twips(1650));
    layout->addWidget(chart_);

    report_ = new ReportView(this);
    report_->setAccessibleName(tr("Statistics report"));
    layout->addWidget(report_, 1);
}

QString RecordPage::reportText() const { return report_->plainText(); }

// Clears the report first, so each call rebuilds the whole page rather than appending; the chart's
// trail is replaced too.
void RecordPage::showRecord(const PlayRecord& r, const TableReturnResult* table,
                            const QString& heading, const QString& note) {
    chart_->setTrail(r.balanceTrail());
    const std::int64_t hands = r.handsPlayed();
    report_->clear();

    const Game& game = r.game();
    const std::vector<int> multipliers = game.fullPay();
    report_->addHeading(tr("This pay table with best play"));
    // Without figures, a placeholder paragraph stands in and the final-hand table is left out
    // entirely.
    if (!table) {
        report_->addParagraph(tr("Working out every deal..."));
    } else {
        const double best = double(table->expected(multipliers));
        report_->addParagraph(
            tr("Long-run return with best play: %1 of the bet (%2 coins per coin).")
                .arg(percent(best, 6), number(best, 8)));
        // Hands that won nothing are the hands played minus every row's wins: for example, 100
        // hands with wins summing to 45 give 55.
        std::int64_t noWins = hands;
        for (std::int64_t w : r.wins()) noWins -= w;
        std::vector<ReportView::Row> rows;
        // Runs rowCount + 1 times: the last pass, i == rowCount, is the "No win" row that pays 0
        // and asks the table for probability(rowCount). Only winning rows index multipliers and
        // r.wins().
        for (int i = 0; i <= game.rowCount(); ++i) {
            const bool win = i < game.rowCount();
            const double p = table->probability(i);
            rows.push_back({win ? rowName(game, i) : tr("No win"),
                            win ? QString::number(multipliers[i]) : QString("0"), number(p, 10),
                            number(p * hands, 2), QString::number(win ? r.wins()[i] : noWins)});
        }
        report_->addTable(
            tr("Final hands"),
            {tr("Final hand"), tr("Pays"), tr("Probability"), tr("Expected"), tr("Won")}, rows);
    }

    report_->addHeading(tr("Double-up"));
    // Doubling on 7 of 13 ranks returns 2 × 7/13 = 14/13 ≈ 1.07692308 coins per coin, the extra
    // being 1/13 ≈ 7.6923 %.
    report_->addParagraph(tr("A guess wins on 7 of the 13 ranks and doubles the stake: on average "
                             "it returns 14/13 of it, %1 coins per coin (%2 more than taking the "
                             "coins).")
                              .arg(number(14.0 / 13, 8), percent(1.0 / 13, 4)));
    // The extra double-up rule text is shown only for a deck larger than kCardCount.
    if (game.deckSize > kCardCount) report_->addParagraph(coreText(doubleUpRule()));

    report_->addHeading(heading);
    if (!note.isEmpty()) report_->addParagraph(note);
    // Both returns over the record's own deals and bets, so they compare.
    const double paidShare = r.coinsBet() > 0 ? r.coinsPaid() / r.coinsBet() : 0;
    const double heldShare = r.coinsBet() > 0 ? r.expectedAsHeld() / r.coinsBet() : 0;
    const double bestShare = r.coinsBet() > 0 ? r.expectedBest() / r.coinsBet() : 0;
    // One left-aligned column and no header row: the "Figure" and "Value" headers only name the
    // columns to a screen reader.
    report_->addTable(heading, {tr("Figure"), tr("Value")},
                      {{tr("Hands played"), QString::number(hands)},
                       {tr("Coins bet"), QString::number(r.coinsBet())},
                       {tr("Coins won by the table"), QString::number(r.coinsWon())},
                       {tr("Coins paid after the double-up"), QString::number(r.coinsPaid())},
                       {tr("Your return"), percent(paidShare, 4)},
                       {tr("Return of your holds"), percent(heldShare, 4)},
                       {tr("Return of the best holds on these deals"), percent(bestShare, 4)},
                       {tr("Expected coins of your holds"), number(r.expectedAsHeld(), 4)},
                       {tr("Expected coins of the best holds"), number(r.expectedBest(), 4)},
                       {tr("Given away by other holds"), number(r.givenAway(), 4)},
                       {tr("Hands not held the best way"), QString::number(r.mistakeCount())}},
                      1, false);

    report_->addHeading(
        tr("Holds not played best (the last %1, latest first)").arg(PlayRecord::kMistakesKept));
    // The heading stays even with no mistakes; the paragraph replaces the table, and nothing
    // follows.
    if (r.mistakes().empty()) {
        report_->addParagraph(tr("None yet."));
        return;
    }
    // The trainer's column: what the player did when warned about the holds.
    std::vector<ReportView::Row> rows;
    // Walks the kept mistakes from the back, giving the order the heading calls latest first.
    for (auto m = r.mistakes().rbegin(); m != r.mistakes().rend(); ++m) {
        rows.push_back({hand(m->dealt), hold(m->dealt, m->heldMask), hold(m->dealt, m->bestMask),
                        choiceText(m->warning), number(m->lost, 4)});
    }
    // Four columns to the left (dealt, held, best, trainer) and the given-away coins right-aligned
    // as a figure.
    report_->addTable(tr("Holds not played best"),
                      {tr("Dealt"), tr("Held"), tr("Best"), tr("Trainer"), tr("Given away")}, rows,
                      4);
}
