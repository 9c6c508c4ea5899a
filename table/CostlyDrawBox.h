// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>

#include "cards/DrawCheck.h"
#include "cards/PlayRecord.h"

// The trainer's question before a draw that gives coins away: the player's holds and the best
// ones with what each returns on average for the bet, and the difference. "Change holds" is
// the default and Esc's answer: it draws nothing and changes nothing.
class CostlyDrawBox : public QMessageBox {
    Q_OBJECT
public:
    CostlyDrawBox(const CostlyDraw& draw, QWidget* parent = nullptr);

    // Shows the question modally and gives the answer.
    DrawWarning ask();

private:
    QPushButton* drawAnyway_ = nullptr;
    QPushButton* holdTheBest_ = nullptr;
    QPushButton* changeHolds_ = nullptr;
};
