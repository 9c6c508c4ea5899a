// SPDX-License-Identifier: GPL-3.0-or-later
#include "side/PayTablePage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "art/Palette.h"
#include "art/Twips.h"
#include "art/WidgetColours.h"
#include "side/ReportView.h"

// Published tables pay per coin of a five-coin bet, which is where their Royal flash pays 800.
const std::array<PayTablePage::Preset, 6> PayTablePage::kPresets{{
    {"This game", kMultipliers},
    {"9/6 Jacks or Better", {800, 50, 25, 9, 6, 4, 3, 2, 1}},
    {"9/5 Jacks or Better", {800, 50, 25, 9, 5, 4, 3, 2, 1}},
    {"8/5 Jacks or Better", {800, 50, 25, 8, 5, 4, 3, 2, 1}},
    {"7/5 Jacks or Better", {800, 50, 25, 7, 5, 4, 3, 2, 1}},
    {"6/5 Jacks or Better", {800, 50, 25, 6, 5, 4, 3, 2, 1}},
}};

namespace {
constexpr int kOwnTable = int(PayTablePage::kPresets.size());  // the list's last item

// A published table is published with A-2-3-4-5 a straight; the game's own has the game's rule.
StraightRule presetRule(int index) {
    return index == 0 ? StraightRule::AceHighOnly : StraightRule::AceLowToo;
}

// A box on the page's black: dark inside, light text, and its arrows or check mark light on a
// dark grey button, where the style would draw them light on white.
void darkBox(QWidget* box) {
    setBaseColour(box, bgr(palette::kNearBlack));
    setTextColour(box, bgr(palette::kLightGrey));
    QPalette p = box->palette();
    p.setColor(QPalette::Button, bgr(palette::kDarkGrey));
    p.setColor(QPalette::ButtonText, bgr(palette::kLightGrey));
    box->setPalette(p);
}
}  // namespace

PayTablePage::PayTablePage(const TableReturnResult* gameTable, QWidget* parent) : QWidget(parent) {
    setObjectName("PayTablePage");
    setBackground(this, bgr(palette::kBlack));
    if (gameTable) known_[{kMultipliers, StraightRule::AceHighOnly}] = *gameTable;

    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(twips(120), twips(120), twips(120), twips(120));
    columns->setSpacing(twips(240));
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignLeft);
    columns->addLayout(form);

    presets_ = new QComboBox(this);
    presets_->setObjectName("presets");
    presets_->setAccessibleName("Pay table");
    for (const Preset& preset : kPresets) presets_->addItem(preset.name);
    presets_->addItem("Your own");
    darkBox(presets_);
    form->addRow("Pay table", presets_);

    for (int r = 0; r < kPayoutRows; ++r) {
        QSpinBox* spin = spins_[r] = new QSpinBox(this);
        spin->setObjectName(QStringLiteral("multiplier(%1)").arg(r));
        const QString name = QString::fromUtf8(kRowNames[r]);
        spin->setAccessibleName(name + " pays");
        spin->setRange(0, 1000000);
        spin->setValue(kMultipliers[r]);
        darkBox(spin);
        form->addRow(name, spin);
        connect(spin, &QSpinBox::valueChanged, this, &PayTablePage::choiceChanged);
        spin->installEventFilter(this);
    }
    form->itemAt(kPayoutRows, QFormLayout::LabelRole)
        ->widget()
        ->setToolTip("A pair of Jacks or better");

    aceLow_ = new QCheckBox("A-2-3-4-5 counts as a straight", this);
    aceLow_->setObjectName("aceLow");
    aceLow_->setAccessibleName(aceLow_->text());
    aceLow_->setToolTip(
        "This game counts the Ace high only: A-2-3-4-5 is no straight, and in one suit a "
        "Flash. Published tables count it as a straight, and in one suit as a straight flush.");
    darkBox(aceLow_);
    form->addRow(aceLow_);
    connect(aceLow_, &QCheckBox::toggled, this, &PayTablePage::choiceChanged);
    connect(presets_, &QComboBox::currentIndexChanged, this, &PayTablePage::presetPicked);

    auto* results = new QVBoxLayout;
    columns->addLayout(results, 1);
    return_ = new QLabel(this);
    return_->setObjectName("return");
    return_->setWordWrap(true);
    QFont bold = return_->font();
    bold.setBold(true);
    return_->setFont(bold);
    results->addWidget(return_);
    busy_ = new QProgressBar(this);
    busy_->setObjectName("busy");
    busy_->setAccessibleName("Working out every deal");
    busy_->setRange(0, 0);  // no steps to show: it only moves while the work goes on
    busy_->setTextVisible(false);
    busy_->setFixedHeight(twips(180));
    results->addWidget(busy_);
    figures_ = new ReportView(this);
    figures_->setObjectName("figures");
    figures_->setAccessibleName("Final hands with best play");
    results->addWidget(figures_, 1);

    choiceChanged();
}

// An analysis still running is stopped and waited for: it reads this page's flag.
PayTablePage::~PayTablePage() {
    stop_ = true;
    if (work_.valid()) work_.wait();
}

// Enter in a multiplier takes the number typed and goes no further: a spin box passes it on to
// the window, whose default button would close it.
bool PayTablePage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* spin = qobject_cast<QSpinBox*>(watched);
        if (spin && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            spin->interpretText();
            spin->selectAll();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

Multipliers PayTablePage::multipliers() const {
    Multipliers m{};
    for (int r = 0; r < kPayoutRows; ++r) m[r] = spins_[r]->value();
    return m;
}

StraightRule PayTablePage::rule() const {
    return aceLow_->isChecked() ? StraightRule::AceLowToo : StraightRule::AceHighOnly;
}

const TableReturnResult* PayTablePage::figuresFor(const Multipliers& multipliers,
                                                  StraightRule rule) const {
    const auto found = known_.find({multipliers, rule});
    return found == known_.end() ? nullptr : &found->second;
}

QString PayTablePage::returnText() const { return return_->text(); }

QString PayTablePage::figuresText() const { return figures_->plainText(); }

// A published table comes with the rule it is published under, A-2-3-4-5 a straight; the game's
// own with the game's rule.
void PayTablePage::presetPicked(int index) {
    if (index < 0 || index >= kOwnTable) return;
    {
        // One change for the whole table, not one per row.
        std::array<std::optional<QSignalBlocker>, kPayoutRows> quiet;
        for (int r = 0; r < kPayoutRows; ++r) {
            quiet[r].emplace(spins_[r]);
            spins_[r]->setValue(kPresets[index].multipliers[r]);
        }
        const QSignalBlocker quietSwitch(aceLow_);
        aceLow_->setChecked(presetRule(index) == StraightRule::AceLowToo);
    }
    choiceChanged();
}

void PayTablePage::choiceChanged() {
    // A table is named only as it is published: its multipliers under its rule.
    const Multipliers m = multipliers();
    int preset = kOwnTable;
    for (int i = 0; i < kOwnTable; ++i) {
        if (kPresets[i].multipliers == m && presetRule(i) == rule()) preset = i;
    }
    {
        const QSignalBlocker quiet(presets_);
        presets_->setCurrentIndex(preset);
    }
    const Choice chosen{m, rule()};
    next_.reset();
    if (!ready()) next_ = chosen;
    // The work on a choice no longer wanted stops, and its end starts the next; the game's own
    // table is always finished, for the window's records are weighed against it.
    const Choice own{kMultipliers, StraightRule::AceHighOnly};
    if (working_ && *working_ != chosen && *working_ != own) stop_ = true;
    startNext();
    showFigures();
}

void PayTablePage::startNext() {
    if (working_ || !next_) return;
    working_ = std::exchange(next_, std::nullopt);
    if (known_.count(*working_)) {
        working_.reset();
        return;
    }
    // The result comes back to this page's thread when it is done.
    work_ = std::async(std::launch::async, [this, choice = *working_] {
        auto result = TableReturn::analyseUntil(stop_, choice.multipliers, 2,
                                                FinalHandTable::shared(choice.rule));
        QMetaObject::invokeMethod(this, &PayTablePage::analysisDone, Qt::QueuedConnection);
        return result;
    });
}

void PayTablePage::analysisDone() {
    const std::optional<TableReturnResult> result = work_.get();
    stop_ = false;
    if (result) known_[*working_] = *result;
    working_.reset();
    startNext();
    showFigures();
    if (result) emit figuresReady();
    if (!working_) emit analysesEnded();
}

void PayTablePage::showFigures() {
    const Multipliers m = multipliers();
    const TableReturnResult* result = figuresFor(m, rule());
    busy_->setVisible(!result);
    if (!result) {
        return_->setText("Working out every deal...");
        figures_->clear();
        return;
    }
    const long double expected = result->expected(m);
    return_->setText(QStringLiteral("Return with best play: %1 % of the bet (%2 coins per coin).")
                         .arg(double(expected * 100), 0, 'f', 8)
                         .arg(double(expected), 0, 'f', 10));
    std::vector<ReportView::Row> rows;
    for (int r = 0; r <= kPayoutRows; ++r) {
        const bool win = r < kPayoutRows;
        const double p = result->probability(r);
        rows.push_back({win ? QString::fromUtf8(kRowNames[r]) : QString("No win"),
                        QString::number(win ? m[r] : 0), QString::number(p, 'f', 10),
                        QString::number(p * (win ? m[r] : 0), 'f', 10)});
    }
    figures_->clear();
    figures_->addTable("Final hands with best play",
                       {"Final hand", "Pays", "Probability", "Return"}, rows);
}
