// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <functional>
#include <future>
#include <vector>

#include "cards/HoldAnalysis.h"

class QLabel;
class QPushButton;
class QTreeWidget;

// The holds of the dealt hand, best first, with the coins each returns on average for the
// bet under the game's usual pay table. The analysis runs on another thread, so the window
// answers at once, with the busy pointer until the holds are there (a game just chosen may
// have its tables still in the making); "Hold the best" hands the best hold to the table and
// closes.
class HintWindow : public QDialog {
    Q_OBJECT
public:
    using HoldSetter = std::function<void(int mask)>;

    // The table's own game.
    HintWindow(const Hand& dealt, double bet, int heldMask, HoldSetter setHolds,
               QWidget* parent = nullptr);
    HintWindow(const Game& game, const Hand& dealt, double bet, int heldMask, HoldSetter setHolds,
               QWidget* parent = nullptr);
    ~HintWindow() override;

    bool ready() const { return !holds_.empty(); }

signals:
    void analysed();

private:
    void analysisDone();
    void showHolds();
    void holdBest();

    Hand dealt_;
    double bet_;
    int heldMask_;
    HoldSetter setHolds_;
    std::future<std::vector<HoldOutcome>> work_;
    std::vector<HoldOutcome> holds_;

    QLabel* caption_ = nullptr;    // the dealt hand and the bet
    QTreeWidget* list_ = nullptr;  // hold, return
    QPushButton* holdBest_ = nullptr;
    QPushButton* close_ = nullptr;
};
