// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/CostlyDrawBox.h"

#include <QPushButton>

#include "cards/CardText.h"

namespace {
QString holds(const Hand& dealt, int mask) {
    QString text = QString::fromStdString(holdText(dealt, mask));
    return mask == 0 ? text + "  (draw five)" : text;
}

QString coins(double amount) { return QString::number(amount, 'f', 4); }
}  // namespace

CostlyDrawBox::CostlyDrawBox(const CostlyDraw& draw, QWidget* parent)
    : QMessageBox(QMessageBox::Warning, "Costly draw", {}, QMessageBox::NoButton, parent) {
    setObjectName("CostlyDrawBox");
    setText(QStringLiteral("Your holds:  %1\n"
                           "return %2 coins on average for the bet of %3.\n\n"
                           "The best holds:  %4\n"
                           "return %5 coins.\n\n"
                           "This draw gives away %6 coins on average.")
                .arg(holds(draw.dealt, draw.heldMask), coins(draw.heldReturn))
                .arg(draw.bet)
                .arg(holds(draw.dealt, draw.bestMask), coins(draw.bestReturn), coins(draw.cost())));
    drawAnyway_ = addButton("&Draw anyway", QMessageBox::AcceptRole);
    drawAnyway_->setObjectName("drawAnyway");
    holdTheBest_ = addButton("&Hold the best", QMessageBox::ActionRole);
    holdTheBest_->setObjectName("holdTheBest");
    changeHolds_ = addButton("&Change holds", QMessageBox::RejectRole);
    changeHolds_->setObjectName("changeHolds");
    // The answer that changes nothing, for an Enter pressed without a look.
    setDefaultButton(changeHolds_);
    setEscapeButton(changeHolds_);
}

DrawWarning CostlyDrawBox::ask() {
    exec();
    if (clickedButton() == drawAnyway_) return DrawWarning::DrewAnyway;
    if (clickedButton() == holdTheBest_) return DrawWarning::HeldTheBest;
    return DrawWarning::ChangedHolds;
}
