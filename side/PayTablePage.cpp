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
#include <algorithm>

#include "art/Palette.h"
#include "art/Translations.h"
#include "art/Twips.h"
#include "art/WidgetColours.h"
#include "cards/GameTitle.h"
#include "cards/Games.h"
#include "cards/PayTablePresets.h"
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

PayTablePage::PayTablePage(const TableReturnResult* gameTable, QWidget* parent)
    : PayTablePage(Games::table(), gameTable, parent) {}

StraightRule PayTablePage::ownRule(const Game& game) {
    return game.aceLowStraight ? StraightRule::AceLowToo : StraightRule::AceHighOnly;
}

PayTablePage::PayTablePage(const Game& game, const TableReturnResult* gameTable, QWidget* parent)
    : QWidget(parent), game_(game) {
    setObjectName("PayTablePage");
    setBackground(this, bgr(palette::kBlack));
    const bool own = game.id == GameId::Table;
    if (gameTable) known_[{game.fullPay(), ownRule(game)}] = *gameTable;
    // A published table is published with A-2-3-4-5 a straight; the game's own has the game's
    // rule.
    offers_.push_back({tr("This game"), game.fullPay(), ownRule(game)});
    if (own) {
        for (std::size_t i = 1; i < kPresets.size(); ++i) {
            const Multipliers& m = kPresets[i].multipliers;
            offers_.push_back({kPresets[i].name, {m.begin(), m.end()}, StraightRule::AceLowToo});
        }
    } else {
        for (const PayTablePreset& preset : payTablePresets(game)) {
            const std::span<const int> m = preset.of(game);
            offers_.push_back({QString::fromUtf8(preset.name.data(), qsizetype(preset.name.size())),
                               {m.begin(), m.end()},
                               ownRule(game)});
        }
    }

    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(twips(120), twips(120), twips(120), twips(120));
    columns->setSpacing(twips(240));
    auto* form = form_ = new QFormLayout;
    form->setLabelAlignment(Qt::AlignLeft);
    columns->addLayout(form);

    presets_ = new QComboBox(this);
    presets_->setObjectName("presets");
    presets_->setAccessibleName(tr("Pay table"));
    for (const Offer& offer : offers_) presets_->addItem(offer.name);
    presets_->addItem(tr("Your own"));
    darkBox(presets_);
    form->addRow(tr("Pay table"), presets_);

    const std::vector<int> full = game.fullPay();
    for (int r = 0; r < game.rowCount(); ++r) {
        QSpinBox* spin = spins_.emplace_back(new QSpinBox(this));
        spin->setObjectName(QStringLiteral("multiplier(%1)").arg(r));
        // The names as the card table shows them, so the figures keep their room; a name cut
        // short there is read out whole.
        const QString name = shortRowName(game, r);
        spin->setAccessibleName(tr("%1 pays").arg(rowName(game, r)));
        spin->setRange(0, 1000000);
        spin->setValue(full[r]);
        darkBox(spin);
        form->addRow(name, spin);
        if (name != rowName(game, r)) {
            form->labelForField(spin)->setToolTip(rowName(game, r));
        }
        connect(spin, &QSpinBox::valueChanged, this, &PayTablePage::choiceChanged);
        spin->installEventFilter(this);
    }
    if (own) {
        form->itemAt(kPayoutRows, QFormLayout::LabelRole)
            ->widget()
            ->setToolTip(tr("A pair of Jacks or better"));
    }

    aceLow_ = new QCheckBox(tr("A-2-3-4-5 counts as a straight"), this);
    aceLow_->setObjectName("aceLow");
    aceLow_->setAccessibleName(aceLow_->text());
    aceLow_->setToolTip(
        tr("This game counts the Ace high only: A-2-3-4-5 is no straight, and in one suit a "
           "Flash. Published tables count it as a straight, and in one suit as a straight flush."));
    darkBox(aceLow_);
    form->addRow(aceLow_);
    // Only the table's own game has a choice there.
    aceLow_->setVisible(own);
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
    busy_->setAccessibleName(tr("Working out every deal"));
    busy_->setRange(0, 0);  // no steps to show: it only moves while the work goes on
    busy_->setTextVisible(false);
    busy_->setFixedHeight(twips(180));
    results->addWidget(busy_);
    figures_ = new ReportView(this);
    figures_->setObjectName("figures");
    figures_->setAccessibleName(tr("Final hands with best play"));
    results->addWidget(figures_, 1);

    choiceChanged();
}

void PayTablePage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitRows();
}

// A game of many rows on a page made low (by the screen, at a large scale): the rows close up,
// down to a few pixels apart, before any box would be drawn lower than its text.
void PayTablePage::fitRows() {
    if (rowSpacing_ <= 0) rowSpacing_ = std::max(2, form_->verticalSpacing());  // the style's
    int content = 0, rows = 0;
    for (int r = 0; r < form_->rowCount(); ++r) {
        int height = 0;
        for (auto role :
             {QFormLayout::LabelRole, QFormLayout::FieldRole, QFormLayout::SpanningRole}) {
            const QLayoutItem* item = form_->itemAt(r, role);
            if (item && !item->isEmpty()) height = std::max(height, item->sizeHint().height());
        }
        if (height == 0) continue;
        content += height;
        ++rows;
    }
    const QMargins margins = layout()->contentsMargins();
    const int room = height() - margins.top() - margins.bottom() - content;
    const int spacing = std::clamp(room / std::max(1, rows - 1), 2, rowSpacing_);
    if (form_->verticalSpacing() != spacing) form_->setVerticalSpacing(spacing);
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

std::vector<int> PayTablePage::values() const {
    std::vector<int> m;
    for (const QSpinBox* spin : spins_) m.push_back(spin->value());
    return m;
}

Multipliers PayTablePage::multipliers() const {
    Multipliers m{};
    for (int r = 0; r < kPayoutRows && r < int(spins_.size()); ++r) m[r] = spins_[r]->value();
    return m;
}

StraightRule PayTablePage::rule() const {
    if (game_.id != GameId::Table) return ownRule(game_);
    return aceLow_->isChecked() ? StraightRule::AceLowToo : StraightRule::AceHighOnly;
}

const TableReturnResult* PayTablePage::figuresFor(std::span<const int> multipliers,
                                                  StraightRule rule) const {
    const auto found = known_.find({{multipliers.begin(), multipliers.end()}, rule});
    return found == known_.end() ? nullptr : &found->second;
}

const FinalHandTable& PayTablePage::tablesFor(StraightRule rule) const {
    return game_.id == GameId::Table ? FinalHandTable::shared(rule) : FinalHandTable::shared(game_);
}

QString PayTablePage::returnText() const { return return_->text(); }

QString PayTablePage::figuresText() const { return figures_->plainText(); }

// A published table comes with the rule it is published under, A-2-3-4-5 a straight; the game's
// own with the game's rule.
void PayTablePage::presetPicked(int index) {
    if (index < 0 || index >= int(offers_.size())) return;
    {
        // One change for the whole table, not one per row.
        std::vector<std::optional<QSignalBlocker>> quiet(spins_.size());
        for (std::size_t r = 0; r < spins_.size(); ++r) {
            quiet[r].emplace(spins_[r]);
            spins_[r]->setValue(offers_[index].multipliers[r]);
        }
        const QSignalBlocker quietSwitch(aceLow_);
        aceLow_->setChecked(offers_[index].rule == StraightRule::AceLowToo);
    }
    choiceChanged();
}

void PayTablePage::choiceChanged() {
    // A table is named only as it is published: its multipliers under its rule.
    const std::vector<int> m = values();
    int preset = int(offers_.size());  // the player's own
    for (int i = 0; i < int(offers_.size()); ++i) {
        if (offers_[i].multipliers == m && offers_[i].rule == rule()) preset = i;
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
    const Choice own{game_.fullPay(), ownRule(game_)};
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
        auto result =
            TableReturn::analyseUntil(stop_, choice.multipliers, 2, tablesFor(choice.rule));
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
    const std::vector<int> m = values();
    const TableReturnResult* result = figuresFor(m, rule());
    busy_->setVisible(!result);
    if (!result) {
        return_->setText(tr("Working out every deal..."));
        figures_->clear();
        return;
    }
    const long double expected = result->expected(m);
    return_->setText(tr("Return with best play: %1 % of the bet (%2 coins per coin).")
                         .arg(translations::decimal(double(expected * 100), 8),
                              translations::decimal(double(expected), 10)));
    std::vector<ReportView::Row> rows;
    for (int r = 0; r <= game_.rowCount(); ++r) {
        const bool win = r < game_.rowCount();
        const double p = result->probability(r);
        rows.push_back({win ? shortRowName(game_, r) : tr("No win"),
                        QString::number(win ? m[r] : 0), translations::decimal(p, 10),
                        translations::decimal(p * (win ? m[r] : 0), 10)});
    }
    figures_->clear();
    figures_->addTable(tr("Final hands with best play"),
                       {tr("Final hand"), tr("Pays"), tr("Probability"), tr("Return")}, rows);
}
