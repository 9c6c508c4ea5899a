// SPDX-License-Identifier: GPL-3.0-or-later
#include "side/StatisticsWindow.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include "art/DesignFonts.h"
#include "art/KeyGate.h"
#include "art/Palette.h"
#include "art/ToolWindow.h"
#include "art/Twips.h"
#include "art/WidgetColours.h"
#include "cards/CoreTexts.h"
#include "cards/GameTitle.h"
#include "saves/RecordKeeper.h"
#include "side/PayTablePage.h"
#include "side/RecordPage.h"

namespace {
void styleButton(QPushButton* button) {
    QPalette p = button->palette();
    p.setColor(QPalette::Button, bgr(palette::kDarkGrey));
    p.setColor(QPalette::ButtonText, bgr(palette::kLightGrey));
    button->setPalette(p);
}
}  // namespace

StatisticsWindow::StatisticsWindow(RecordKeeper& records, const TableReturnResult* known,
                                   QWidget* parent)
    : QDialog(parent), records_(records) {
    if (known) table_ = *known;
    setObjectName("StatisticsWindow");
    const Game& game = records.game();
    setWindowTitle(game.id == GameId::Table ? tr("Statistics")
                                            : tr("Statistics: %1").arg(gameTitle(game)));
    makeToolWindow(this, 9000, 8400);
    setBackground(this, bgr(palette::kBlack));
    setTextColour(this, bgr(palette::kLightGrey));
    setFont(designFont("Tahoma", 8.25, false));

    pages_ = new QTabWidget(this);
    pages_->setObjectName("pages");
    pages_->setAccessibleName(tr("Statistics pages"));
    pages_->setGeometry(twipsRect(120, 120, 8760, 7590));
    // The tabs in the buttons' colours, their captions light on dark as everywhere else.
    QPalette tabs = pages_->tabBar()->palette();
    for (QPalette::ColorRole role : {QPalette::Button, QPalette::Window}) {
        tabs.setColor(role, bgr(palette::kDarkGrey));
    }
    for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::WindowText}) {
        tabs.setColor(role, bgr(palette::kLightGrey));
    }
    pages_->tabBar()->setPalette(tabs);
    // The frame around the pages, drawn from the window colour, dark as the pages are.
    setBackground(pages_, bgr(palette::kBlack));
    pages_->setAutoFillBackground(false);
    run_ = new RecordPage("runPage");
    kept_ = new RecordPage("keptPage");
    // Works out the game's own table too, when it is not known yet.
    payTables_ = new PayTablePage(game, known);
    pages_->addTab(run_, tr("This run"));
    pages_->addTab(kept_, tr("All runs"));
    pages_->addTab(payTables_, tr("Pay tables"));
    // The pane the pages lie in is a control of its own to a screen reader.
    if (auto* stack = pages_->findChild<QStackedWidget*>()) stack->setAccessibleName(tr("Page"));
    connect(payTables_, &PayTablePage::figuresReady, this, &StatisticsWindow::figuresReady);

    reset_ = new QPushButton(tr("Reset record..."), this);
    reset_->setObjectName("reset");
    reset_->setGeometry(twipsRect(120, 7830, 1800, 405));
    styleButton(reset_);
    // Never the window's default button, which Enter presses from wherever it is not taken:
    // Enter is to close the window, never to ask to reset the record. Space presses it.
    reset_->setAutoDefault(false);
    connect(reset_, &QPushButton::clicked, this, &StatisticsWindow::resetClicked);

    close_ = new QPushButton(tr("Close"), this);
    close_->setObjectName("close");
    close_->setGeometry(twipsRect(7320, 7830, 1560, 405));
    styleButton(close_);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    KeyGate::instance().setPreview(this,
                                   [this](QKeyEvent* e) { return escClosesOnRelease(this, e); });

    fill();
    close_->setFocus();
    fitScreen();
}

// A screen lower than the window's design (a large scale factor makes screens small): the
// pages give up height, so the whole window, title bar and buttons, stays on the screen.
void StatisticsWindow::fitScreen() {
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen();
    if (!screen) return;
    // Room for a window manager's title bar and borders.
    constexpr int kFrameTwips = 600;
    const int spare = height() - (screen->availableGeometry().height() - twips(kFrameTwips));
    if (spare <= 0) return;
    setFixedHeight(height() - spare);
    pages_->resize(pages_->width(), pages_->height() - spare);
    for (QWidget* button : {static_cast<QWidget*>(reset_), static_cast<QWidget*>(close_)}) {
        button->move(button->x(), button->y() - spare);
    }
}

QString StatisticsWindow::reportText() const { return run_->reportText(); }

QString StatisticsWindow::keptReportText() const { return kept_->reportText(); }

void StatisticsWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A damaged record file set aside at start is told once, over this window.
    const QString notice = coreText(records_.takeNotice());
    if (!notice.isEmpty()) {
        QTimer::singleShot(
            0, this, [this, notice] { QMessageBox::warning(this, tr("Statistics"), notice); });
    }
}

void StatisticsWindow::figuresReady() {
    if (table_) return;
    const Game& game = records_.game();
    const TableReturnResult* own =
        payTables_->figuresFor(game.fullPay(), PayTablePage::ownRule(game));
    if (!own) return;
    table_ = *own;
    fill();
    emit tableShown();
}

void StatisticsWindow::resetClicked() {
    const auto answer = QMessageBox::question(
        this, tr("Reset record"),
        tr("Clear the record of all runs? Its file starts afresh; this run's figures stay."),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes) return;
    records_.reset();
    fill();
}

void StatisticsWindow::fill() {
    const TableReturnResult* table = table_ ? &*table_ : nullptr;
    run_->showRecord(records_.thisRun(), table, tr("This run"));
    QString note;
    if (!records_.path().empty()) {
        note = tr("Kept in %1 across runs.").arg(QString::fromStdString(records_.path()));
    }
    if (!records_.writeProblem().empty()) {
        note +=
            " " +
            tr("The record could not be written there: %1.").arg(coreText(records_.writeProblem()));
    }
    kept_->showRecord(records_.allRuns(), table, tr("All runs"), note.trimmed());
}
