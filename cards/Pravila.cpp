// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/Pravila.h"

#include <QLabel>
#include <algorithm>
#include <stdexcept>

#include "art/DesignFonts.h"
#include "art/LabelFit.h"
#include "art/LineControl.h"
#include "art/Palette.h"
#include "art/Twips.h"
#include "art/WidgetColours.h"
#include "cards/AccessiblePravila.h"
#include "cards/CardWords.h"
#include "cards/GameTitle.h"
#include "cards/NumberText.h"

namespace {
// Amounts are right-aligned to this x, in twips, just inside the right edge line at 2160.
constexpr int kAmountsRightEdge = 2130;

// Rows start 90 twips down, one kRowTwips apart: row 2 tops at 90 + 360 = 450.
int rowTop(int row) { return 90 + Pravila::kRowTwips * row; }
}  // namespace

Pravila::Pravila(QWidget* parent) : QWidget(parent) {
    setBackground(this, bgr(palette::kBlack));
    setFont(designFont("Tahoma", 8.25, true));
    installPayoutTableRoles();

    // Labels for the nine standard rows are made up front; layOut adds any a longer game needs.
    for (int row = 0; row < kPayoutRows; ++row) addRow(row);
    Line1 = new LineControl(this, "Line1", 1440, 120, 1440, 1695, palette::kSilver);
    // The top edge is not kept, since layOut never moves it.
    new LineControl(this, "Line2", 0, 0, 2175, 0, palette::kWhite);
    Line5 = new LineControl(this, "Line5", 0, 1800, 0, 0, palette::kWhite);
    Line3 = new LineControl(this, "Line3", 2160, 0, 2160, 1800, palette::kGrey);
    Line4 = new LineControl(this, "Line4", 0, 1800, 2175, 1800, palette::kGrey);
    layOut();
}

// Names sit at a fixed x; the amount label gets its place from showAmounts, once it has text.
void Pravila::addRow(int row) {
    Label1[row] = new QLabel(this);
    Label1[row]->setObjectName(QStringLiteral("Label1(%1)").arg(row));
    Label1[row]->move(twips(60), twips(rowTop(row)));
    Label2[row] = new QLabel(this);
    Label2[row]->setObjectName(QStringLiteral("Label2(%1)").arg(row));
    Label2[row]->setAlignment(Qt::AlignRight | Qt::AlignTop);
}

// A game of 11 rows gives (11 - 9) * 180 = 360 twips more; nine rows or fewer give 0.
int Pravila::extraHeightTwips(const Game& game) {
    return std::max(0, game.rowCount() - kPayoutRows) * kRowTwips;
}

void Pravila::setGame(const Game& game) {
    // Games are compared by address, so passing the same game object again changes nothing.
    if (&game == &amounts_.game()) return;
    amounts_.setGame(game);
    layOut();
}

void Pravila::layOut() {
    const Game& game = amounts_.game();
    const int extra = extraHeightTwips(game);
    // Only the height grows with the game; the width stays kWidthTwips.
    setFixedSize(twips(kWidthTwips), twips(kHeightTwips + extra));
    Line1->place(1440, 120, 1440, 1695 + extra);
    Line5->place(0, 1800 + extra, 0, 0);
    Line3->place(2160, 0, 2160, 1800 + extra);
    Line4->place(0, 1800 + extra, 2175, 1800 + extra);
    // Every possible row is visited, so labels left from a longer game are hidden; labels for
    // extra rows are made on first need.
    for (int row = 0; row < kMaxRows; ++row) {
        const bool shown = row < game.rowCount();
        if (!shown) {
            if (Label1[row]) Label1[row]->hide();
            if (Label2[row]) Label2[row]->hide();
            continue;
        }
        if (!Label1[row]) addRow(row);
        Label1[row]->show();
        Label2[row]->show();
    }
    // Names, colours, then amounts; showAmounts ends by renaming the widget, so the accessible
    // name follows the new game.
    showNames();
    showHighlight();
    showAmounts();
}

void Pravila::showNames() {
    const Game& game = amounts_.game();
    for (int row = 0; row < game.rowCount(); ++row) {
        Label1[row]->setText(shortRowName(game, row));
        // A name cut short for the table is shown whole on a hover (and read out whole).
        const QString whole = ::rowName(game, row);
        // The tooltip stays empty unless the short name differs from the whole one.
        Label1[row]->setToolTip(whole == Label1[row]->text() ? QString() : whole);
        Label1[row]->adjustSize();
    }
}

void Pravila::changeEvent(QEvent* event) {
    // Names and the accessible name are words and follow the language; the amounts are numbers and
    // are left as they are.
    if (event->type() == QEvent::LanguageChange) {
        showNames();
        describeWin();
    }
    QWidget::changeEvent(event);
}

void Pravila::showAmounts() {
    for (int row = 0; row < amounts_.rowCount(); ++row) {
        QLabel* amount = Label2[row];
        amount->setText(QString::fromStdString(amounts_.amountText(row)));
        // Each amount keeps its x and moves to its row's top; fitRight then lines its right side
        // up with the amounts' edge.
        amount->move(amount->x(), twips(rowTop(row)));
        fitRight(amount, twips(kAmountsRightEdge));
    }
    describeWin();
}

void Pravila::describeWin() {
    // The table is named by its red row, the current win.
    const int row = amounts_.highlighted();
    // A negative highlighted row means no row is highlighted.
    setAccessibleName(row < 0 ? tr("Payout table") : tr("Win: %1").arg(spokenRow(row)));
}

int Pravila::rowCount() const { return amounts_.rowCount(); }

int Pravila::rowOfName(const QObject* label) const {
    // The labels of rows past the game's are no rows of the table.
    const auto found = std::find(Label1.begin(), Label1.begin() + rowCount(), label);
    return found == Label1.begin() + rowCount() ? -1 : int(found - Label1.begin());
}

QString Pravila::spokenRow(int row) const {
    // A name shortened on the table is said whole.
    return ::rowName(amounts_.game(), row) + ", " +
           words::coins(numberOr0(Label2.at(row)->text().toStdString()));
}

bool Pravila::rowHighlighted(int row) const { return row == amounts_.highlighted(); }

void Pravila::Cost(double New_Cost) {
    amounts_.Cost(New_Cost);
    // The amounts are redrawn at once, because the paid amount is read back from them.
    showAmounts();
}

void Pravila::sWin(std::uint8_t iIndex) {
    amounts_.sWin(iIndex);
    // Only colours change with a win; names and amounts stay as they are.
    showHighlight();
    describeWin();
}

void Pravila::showHighlight() {
    for (int row = 0; row < amounts_.rowCount(); ++row) {
        const QColor colour =
            bgr(row == amounts_.highlighted() ? palette::kRed : palette::kLightGrey);
        setTextColour(Label1[row], colour);
        setTextColour(Label2[row], colour);
    }
}

double Pravila::sYourWin(std::uint8_t iWins) const {
    // A row past the game's last throws rather than reading a hidden label.
    if (iWins >= amounts_.rowCount()) throw std::out_of_range("no such payout row");
    // For another game the amount comes from the computed amounts; for the table's own game it is
    // read back from the label, so the pay is exactly the figure on screen.
    if (amounts_.game().id != GameId::Table) return amounts_.sYourWin(iWins);
    return numberOr0(Label2[iWins]->text().toStdString());
}
