// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <array>

#include "cards/PayoutAmounts.h"

class QLabel;

// The payout table on the card table: the nine combinations with what each pays for the
// current bet, the row of the last win in red. The amount paid is read from here.
class Pravila : public QWidget, public PayoutTable {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 2175;
    static constexpr int kHeightTwips = 1815;

    explicit Pravila(QWidget* parent = nullptr);

    void Cost(double New_Cost) override;
    void sWin(std::uint8_t iIndex) override;
    double sYourWin(std::uint8_t iWins) const override;

    // The rows as a screen reader lists them: the row whose name a label shows (-1 for any
    // other label), and a row read out whole ("Double pair, 2 coins").
    int rowOfName(const QObject* label) const;
    QLabel* rowName(int row) const { return Label1.at(row); }
    QString spokenRow(int row) const;
    bool rowHighlighted(int row) const;

private:
    void showAmounts();
    void describeWin();

    PayoutAmounts amounts_;
    std::array<QLabel*, kPayoutRows> Label1{};  // name of each combination
    std::array<QLabel*, kPayoutRows> Label2{};  // what each combination pays for the bet
};
