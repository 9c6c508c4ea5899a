// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <array>

#include "cards/PayoutAmounts.h"

class LineControl;
class QLabel;

// The payout table on the card table: the combinations of the game in play with what each pays
// for the current bet, the row of the last win in red. The amount paid is read from here. A
// game of more than nine rows makes it taller by a row's height for each.
class Pravila : public QWidget, public PayoutTable {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 2175;
    static constexpr int kHeightTwips = 1815;
    static constexpr int kRowTwips = 180;

    explicit Pravila(QWidget* parent = nullptr);

    // How much taller than the table's own game's the table of a game is.
    static int extraHeightTwips(const Game& game);

    void Cost(double New_Cost) override;
    void sWin(std::uint8_t iIndex) override;
    double sYourWin(std::uint8_t iWins) const override;
    void setGame(const Game& game) override;
    const Game& game() const { return amounts_.game(); }

    // The rows as a screen reader lists them: as many as the game has, the row whose name a
    // label shows (-1 for any other label), and a row read out whole ("Double pair, 2 coins").
    int rowCount() const;
    int rowOfName(const QObject* label) const;
    QLabel* rowName(int row) const { return Label1.at(row); }
    QString spokenRow(int row) const;
    bool rowHighlighted(int row) const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void addRow(int row);
    void layOut();
    // The rows' names in the language spoken.
    void showNames();
    void showAmounts();
    void showHighlight();
    void describeWin();

    PayoutAmounts amounts_;
    std::array<QLabel*, kMaxRows> Label1{};  // name of each combination
    std::array<QLabel*, kMaxRows> Label2{};  // what each combination pays for the bet
    LineControl* Line1 = nullptr;            // between the names and the amounts
    LineControl* Line3 = nullptr;            // the right edge
    LineControl* Line4 = nullptr;            // the bottom edge
    LineControl* Line5 = nullptr;            // the left edge
};
