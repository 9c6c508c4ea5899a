// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/CostlyDrawBox.h"

#include <QLabel>
#include <QPushButton>

#include "art/Translations.h"
#include "cards/CardText.h"
#include "cards/CardWords.h"

namespace {
// The hold text for the mask; a mask of 0 gets the note that all five cards are drawn.
QString holds(const Hand& dealt, int mask) {
    QString text = QString::fromStdString(holdText(dealt, mask));
    return mask == 0 ? text + "  " + CostlyDrawBox::tr("(draw five)") : text;
}

QString spoken(const Hand& dealt, int mask) { return words::hold(dealt, mask); }

QString coins(double amount) { return translations::decimal(amount, 4); }
}  // namespace

CostlyDrawBox::CostlyDrawBox(const CostlyDraw& draw, QWidget* parent)
    : QMessageBox(QMessageBox::Warning, tr("Costly draw"), {}, QMessageBox::NoButton, parent) {
    setObjectName("CostlyDrawBox");
    // Each chained arg() fills the lowest-numbered marker still open, so the calls must run in
    // this order: %1 and %2 first, then the bet as %3, then %4 to %6.
    setText(tr("Your holds:  %1\n"
               "return %2 coins on average for the bet of %3.\n\n"
               "The best holds:  %4\n"
               "return %5 coins.\n\n"
               "This draw gives away %6 coins on average.")
                .arg(holds(draw.dealt, draw.heldMask), coins(draw.heldReturn))
                .arg(draw.bet)
                .arg(holds(draw.dealt, draw.bestMask), coins(draw.bestReturn), coins(draw.cost())));
    // What a screen reader says of the question: the cards by name, not by their signs.
    if (auto* label = findChild<QLabel*>("qt_msgbox_label")) {
        // Set only when the label is found by this name; otherwise the box keeps no spoken text of
        // its own.
        label->setAccessibleName(
            tr("Your holds: %1. They return %2 coins on average for the bet of %3. "
               "The best holds: %4. They return %5 coins. This draw gives away %6 "
               "coins on average.")
                .arg(spoken(draw.dealt, draw.heldMask), coins(draw.heldReturn))
                .arg(draw.bet)
                .arg(spoken(draw.dealt, draw.bestMask), coins(draw.bestReturn),
                     coins(draw.cost())));
    }
    // Each button's pointer is kept so that ask() can tell which one was clicked.
    drawAnyway_ = addButton(tr("&Draw anyway"), QMessageBox::AcceptRole);
    drawAnyway_->setObjectName("drawAnyway");
    holdTheBest_ = addButton(tr("&Hold the best"), QMessageBox::ActionRole);
    holdTheBest_->setObjectName("holdTheBest");
    changeHolds_ = addButton(tr("&Change holds"), QMessageBox::RejectRole);
    changeHolds_->setObjectName("changeHolds");
    // The answer that changes nothing, for an Enter pressed without a look.
    setDefaultButton(changeHolds_);
    // Esc and the window's close give the same answer as this button.
    setEscapeButton(changeHolds_);
}

DrawWarning CostlyDrawBox::ask() {
    // The return value of exec() is not used; the clicked button decides the answer.
    exec();
    if (clickedButton() == drawAnyway_) return DrawWarning::DrewAnyway;
    if (clickedButton() == holdTheBest_) return DrawWarning::HeldTheBest;
    // Change holds, and any close without a click on the other two buttons, land here.
    return DrawWarning::ChangedHolds;
}
