// SPDX-License-Identifier: GPL-3.0-or-later
#include "side/HintWindow.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "art/DesignFonts.h"
#include "art/KeyGate.h"
#include "art/Palette.h"
#include "art/ToolWindow.h"
#include "art/Translations.h"
#include "art/Twips.h"
#include "art/WidgetColours.h"
#include "cards/CardText.h"
#include "cards/CardWords.h"
#include "cards/Games.h"

namespace {
// Dark grey buttons with light text, and grey text when disabled, as "Hold the best" is until the
// holds arrive.
void styleButton(QPushButton* button) {
    QPalette p = button->palette();
    p.setColor(QPalette::Button, bgr(palette::kDarkGrey));
    p.setColor(QPalette::ButtonText, bgr(palette::kLightGrey));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, bgr(palette::kGrey));
    button->setPalette(p);
}
}  // namespace

HintWindow::HintWindow(const Hand& dealt, double bet, int heldMask, HoldSetter setHolds,
                       QWidget* parent)
    : HintWindow(Games::table(), dealt, bet, heldMask, std::move(setHolds), parent) {}

HintWindow::HintWindow(const Game& game, const Hand& dealt, double bet, int heldMask,
                       HoldSetter setHolds, QWidget* parent)
    : QDialog(parent),
      dealt_(dealt),
      bet_(bet),
      heldMask_(heldMask),
      setHolds_(std::move(setHolds)) {
    setObjectName("HintWindow");
    setWindowTitle(tr("Hint"));
    makeToolWindow(this, 5400, 6300);
    setBackground(this, bgr(palette::kBlack));
    setTextColour(this, bgr(palette::kLightGrey));
    setFont(designFont("Tahoma", 8.25, false));

    caption_ = new QLabel(this);
    caption_->setObjectName("caption");
    caption_->setGeometry(twipsRect(120, 90, 5160, 450));
    // Shown only while the analysis runs; showHolds replaces it.
    caption_->setText(tr("Dealt %1, bet %2\nWorking out the holds...")
                          .arg(QString::fromStdString(handText(dealt)))
                          .arg(bet));
    caption_->setAccessibleName(
        tr("Dealt %1. Bet %2. Working out the holds.").arg(words::hand(dealt)).arg(bet));

    list_ = new QTreeWidget(this);
    list_->setAccessibleName(tr("Holds, best first"));
    list_->setObjectName("list");
    list_->setGeometry(twipsRect(120, 600, 5160, 4950));
    list_->setRootIsDecorated(false);
    list_->setColumnCount(2);
    list_->setHeaderLabels({tr("Cards held"), tr("Return")});
    // The cards column takes whatever width is left; the return column stays 1500 twips wide.
    list_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    list_->header()->setStretchLastSection(false);
    list_->setColumnWidth(1, twips(1500));
    setBaseColour(list_, bgr(palette::kNearBlack));
    setTextColour(list_, bgr(palette::kLightGrey));
    // The header keeps its own palette, so it is dark rather than drawn in the style's light
    // colours.
    QPalette header = list_->header()->palette();
    header.setColor(QPalette::Button, bgr(palette::kDarkGrey));
    header.setColor(QPalette::ButtonText, bgr(palette::kLightGrey));
    header.setColor(QPalette::Window, bgr(palette::kDarkGrey));
    header.setColor(QPalette::WindowText, bgr(palette::kLightGrey));
    list_->header()->setPalette(header);

    holdBest_ = new QPushButton(tr("Hold the best"), this);
    holdBest_->setObjectName("holdBest");
    holdBest_->setGeometry(twipsRect(2040, 5700, 1560, 405));
    // Stays off until the holds are in; holdBest also checks ready(), for the same reason.
    holdBest_->setEnabled(false);
    close_ = new QPushButton(tr("Close"), this);
    close_->setObjectName("close");
    close_->setGeometry(twipsRect(3720, 5700, 1560, 405));
    styleButton(holdBest_);
    styleButton(close_);
    // Only the default button takes Enter, not whichever has the focus.
    holdBest_->setAutoDefault(false);
    close_->setAutoDefault(false);
    // Close is the default until showHolds may hand Enter to "Hold the best".
    close_->setDefault(true);
    connect(holdBest_, &QPushButton::clicked, this, &HintWindow::holdBest);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    KeyGate::instance().setPreview(this,
                                   [this](QKeyEvent* e) { return escClosesOnRelease(this, e); });

    // The tables of final hands may still be in the making; the window shows meanwhile.
    // When it is done, it hands the holds to this window's thread. (The window waits for it
    // when it closes first, so the call never outlives the window.)
    setCursor(Qt::BusyCursor);
    // The hand is captured by copy, but the game by reference, so that Game must stay alive until
    // the work ends.
    work_ = std::async(std::launch::async, [this, dealt, &game] {
        const std::vector<int> multipliers = game.fullPay();
        std::vector<HoldOutcome> holds =
            HoldAnalysis(multipliers, FinalHandTable::shared(game)).ranked(dealt);
        // Queued, so analysisDone runs on the window's thread. It is posted before the lambda
        // returns, so the get() there may wait a moment for the return to finish.
        QMetaObject::invokeMethod(this, &HintWindow::analysisDone, Qt::QueuedConnection);
        return holds;
    });
    close_->setFocus();
}

HintWindow::~HintWindow() = default;

void HintWindow::analysisDone() {
    // get() can be called only once; afterwards work_ no longer holds a result.
    holds_ = work_.get();
    unsetCursor();
    showHolds();
    emit analysed();
}

void HintWindow::showHolds() {
    // The holds come ranked, best first, so the front is the best. This relies on the analysis
    // returning at least one hold.
    const HoldOutcome& best = holds_.front();
    const HoldOutcome* yours = nullptr;
    // Finds the hold that matches the cards held now. It stays null if no hold's mask equals
    // heldMask_.
    for (const HoldOutcome& h : holds_) {
        if (h.mask == heldMask_) yours = &h;
    }
    caption_->setText(tr("Dealt %1, bet %2\nBest: %3, %4 coins on average")
                          .arg(QString::fromStdString(handText(dealt_)))
                          .arg(bet_)
                          .arg(QString::fromStdString(holdText(dealt_, best.mask)))
                          .arg(translations::decimal(best.expected() * bet_, 4)));
    caption_->setAccessibleName(tr("Dealt %1. Bet %2. Best: %3, %4 coins on average.")
                                    .arg(words::hand(dealt_))
                                    .arg(bet_)
                                    .arg(words::hold(dealt_, best.mask))
                                    .arg(translations::decimal(best.expected() * bet_, 4)));
    QFont bold = list_->font();
    bold.setBold(true);
    for (const HoldOutcome& h : holds_) {
        QString cards = QString::fromStdString(holdText(dealt_, h.mask));
        // Mask 0 keeps no card, so all five are drawn again.
        if (h.mask == 0) cards += "  " + tr("(draw five)");
        if (&h == yours) cards += "  \u25C0 " + tr("held now", "the list's short marker");
        auto* item =
            new QTreeWidgetItem(list_, {cards, translations::decimal(h.expected() * bet_, 4)});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        // The hold's mask rides along with the row.
        item->setData(0, Qt::UserRole, h.mask);
        // The cards by name, not by their signs.
        item->setData(0, Qt::AccessibleTextRole,
                      words::hold(dealt_, h.mask) + (&h == &best ? ", " + tr("best") : QString()) +
                          (&h == yours ? ", " + tr("held now") : QString()));
        // Bold marks both the best hold and the current one; only the best is also green.
        if (&h == &best || &h == yours) {
            item->setFont(0, bold);
            item->setFont(1, bold);
        }
        if (&h == &best) {
            item->setForeground(0, bgr(palette::kPaleGreen));
            item->setForeground(1, bgr(palette::kPaleGreen));
        }
    }
    // Enter holds the best, where that changes anything; otherwise it closes.
    if (best.mask != heldMask_) {
        holdBest_->setEnabled(true);
        holdBest_->setDefault(true);
        holdBest_->setFocus();
    }
}

void HintWindow::holdBest() {
    // Does nothing before the holds are in. setHolds_ may be empty, and the window closes as
    // accepted either way.
    if (!ready()) return;
    if (setHolds_) setHolds_(holds_.front().mask);
    accept();
}
