// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/Pravila.h"

#include <QLabel>
#include <algorithm>

#include "art/DesignFonts.h"
#include "art/LabelFit.h"
#include "art/LineControl.h"
#include "art/Palette.h"
#include "art/Twips.h"
#include "art/WidgetColours.h"
#include "cards/AccessiblePravila.h"
#include "cards/NumberText.h"
#include "cards/SpokenText.h"

namespace {
constexpr int kAmountsRightEdge = 2130;

int rowTop(int row) { return 90 + 180 * row; }
}  // namespace

Pravila::Pravila(QWidget* parent) : QWidget(parent) {
    setFixedSize(twips(kWidthTwips), twips(kHeightTwips));
    setBackground(this, bgr(palette::kBlack));
    setFont(designFont("Tahoma", 8.25, true));
    installPayoutTableRoles();

    for (int row = 0; row < kPayoutRows; ++row) {
        Label1[row] = new QLabel(
            QString::fromLatin1(kRowNames[row].data(), qsizetype(kRowNames[row].size())), this);
        Label1[row]->setObjectName(QStringLiteral("Label1(%1)").arg(row));
        Label1[row]->move(twips(60), twips(rowTop(row)));
        Label2[row] = new QLabel(this);
        Label2[row]->setObjectName(QStringLiteral("Label2(%1)").arg(row));
        Label2[row]->setAlignment(Qt::AlignRight | Qt::AlignTop);
    }
    new LineControl(this, "Line1", 1440, 120, 1440, 1695, palette::kSilver);
    new LineControl(this, "Line2", 0, 0, 2175, 0, palette::kWhite);
    new LineControl(this, "Line5", 0, 1800, 0, 0, palette::kWhite);
    new LineControl(this, "Line3", 2160, 0, 2160, 1800, palette::kGrey);
    new LineControl(this, "Line4", 0, 1800, 2175, 1800, palette::kGrey);

    sWin(0);
    showAmounts();
    for (QLabel* name : Label1) name->adjustSize();
}

void Pravila::showAmounts() {
    for (int row = 0; row < kPayoutRows; ++row) {
        QLabel* amount = Label2[row];
        amount->setText(QString::fromStdString(amounts_.amountText(row)));
        amount->move(amount->x(), twips(rowTop(row)));
        fitRight(amount, twips(kAmountsRightEdge));
    }
    describeWin();
}

void Pravila::describeWin() {
    // The table is named by its red row, the current win.
    const PayoutRow row = amounts_.highlightedRow();
    setAccessibleName(row == PayoutRow::NoWin ? QStringLiteral("Payout table")
                                              : "Win: " + spokenRow(rowIndex(row)));
}

int Pravila::rowOfName(const QObject* label) const {
    const auto found = std::find(Label1.begin(), Label1.end(), label);
    return found == Label1.end() ? -1 : int(found - Label1.begin());
}

QString Pravila::spokenRow(int row) const {
    return Label1.at(row)->text() + ", " +
           QString::fromStdString(coinsText(numberOr0(Label2.at(row)->text().toStdString())));
}

bool Pravila::rowHighlighted(int row) const { return rowAt(row) == amounts_.highlightedRow(); }

void Pravila::Cost(double New_Cost) {
    amounts_.Cost(New_Cost);
    showAmounts();
}

void Pravila::sWin(std::uint8_t iIndex) {
    amounts_.sWin(iIndex);
    for (int row = 0; row < kPayoutRows; ++row) {
        const QColor colour =
            bgr(rowAt(row) == amounts_.highlightedRow() ? palette::kRed : palette::kLightGrey);
        setTextColour(Label1[row], colour);
        setTextColour(Label2[row], colour);
    }
    describeWin();
}

double Pravila::sYourWin(std::uint8_t iWins) const {
    return numberOr0(Label2.at(iWins)->text().toStdString());
}
