// SPDX-License-Identifier: GPL-3.0-or-later
#include "side/Form3.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include "art/DesignFonts.h"
#include "art/ImageBox.h"
#include "art/KeyGate.h"
#include "art/LabelFit.h"
#include "art/Palette.h"
#include "art/ScreenCentring.h"
#include "art/ToolWindow.h"
#include "art/Twips.h"
#include "art/WidgetColours.h"
#include "cards/CardCode.h"
#include "cards/CardWords.h"
#include "cards/CoreTexts.h"
#include "cards/GameTitle.h"
#include "cards/Games.h"
#include "cards/PayoutTable.h"
#include "cards/Standart.h"
#include "side/DropDownList.h"

namespace {
// The list runs from the lowest combination up, each with a hand that makes it (a pair of
// Kings, since only Jacks or better pay).
struct Example {
    PayoutRow row;
    std::array<int, 5> cards;
};
// One hand for each combination of the table's own game, in list order, lowest first. The numbers
// become CardCodes in examplesOf.
constexpr std::array<Example, Form3::kExamples> kExampleHands{{
    {PayoutRow::TwoOfAKind, {12, 38, 1, 15, 29}},
    {PayoutRow::DoublePair, {11, 31, 50, 18, 40}},
    {PayoutRow::ThreeOfAKind, {7, 20, 33, 38, 16}},
    {PayoutRow::Street, {3, 17, 31, 45, 7}},
    {PayoutRow::Flash, {14, 16, 18, 23, 25}},
    {PayoutRow::FullHouse, {12, 38, 20, 33, 7}},
    {PayoutRow::FourOfAKind, {9, 35, 22, 48, 3}},
    {PayoutRow::StreetFlash, {33, 34, 35, 36, 37}},
    {PayoutRow::RoyalFlash, {9, 10, 11, 12, 13}},
}};

// The multiplier's right edge in twips: 5715 + 300. fitRight keeps that edge fixed while the text
// widens.
constexpr int kLabelRightEdge = 6015;
const QString kTimes = QStringLiteral("\u00D7 ");

// Only the table's own game uses the fixed hands above, each mapped to its row through rowIndex.
// Every other game supplies its examples through rowExamples.
std::vector<RowExample> examplesOf(const Game& game) {
    if (game.id != GameId::Table) return rowExamples(game);
    std::vector<RowExample> examples;
    for (const Example& example : kExampleHands) {
        RowExample shown{rowIndex(example.row), {}};
        for (int i = 0; i < 5; ++i) shown.cards[i] = CardCode(example.cards[i]);
        examples.push_back(shown);
    }
    return examples;
}
}  // namespace

Form3::Form3(Standart& pictures, QWidget* parent) : Form3(pictures, Games::table(), parent) {}

Form3::Form3(Standart& pictures, const Game& game, QWidget* parent)
    : QDialog(parent), pictures_(pictures), game_(game), examples_(examplesOf(game)) {
    const bool own = game.id == GameId::Table;
    setObjectName("Form3");
    setWindowTitle(own ? tr("Rules") : tr("Rules: %1").arg(gameTitle(game)));
    makeToolWindow(this, 6120, 2025);
    setBackground(this, bgr(palette::kNearBlack));
    setFont(designFont("Tahoma", 8.25, true));

    Combo1 = new DropDownList(this);
    Combo1->setObjectName("Combo1");
    // The other games' longer names take the room up to the multiplier.
    Combo1->setGeometry(twipsRect(720, 120, own ? 1935 : 4200, 315));
    Combo1->setAccessibleName(tr("Combination"));
    setBaseColour(Combo1, bgr(palette::kLightGrey));
    // DropDownList paints both its box and its open list in this Button colour.
    QPalette palette = Combo1->palette();
    palette.setColor(QPalette::Button, bgr(palette::kLightGrey));
    Combo1->setPalette(palette);
    for (const RowExample& example : examples_) Combo1->addItem(rowName(game, example.row));

    Label1 = new QLabel(kTimes + "0", this);
    Label1->setObjectName("Label1");
    // The Symbol face is symbol-encoded: it draws U+00D7 as its dot operator. A serif face of
    // the same cut draws the real multiplication sign.
    Label1->setFont(designFont("Liberation Serif", 9.75, true));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label1->setAccessibleDescription(tr("Times the bet"));
    setTextColour(Label1, bgr(palette::kSilver));
    Label1->setGeometry(twipsRect(5715, 120, 300, 240));
    fitRight(Label1, twips(kLabelRightEdge));

    // Five cards at 1200-twip steps: left edges at 120, 1320, 2520, 3720 and 4920. The last one
    // ends at 5985.
    for (int i = 0; i < 5; ++i) {
        imgCard[i] = new ImageBox(this, QStringLiteral("imgCard(%1)").arg(i),
                                  twipsRect(120 + 1200 * i, 525, 1065, 1440));
        imgCard[i]->setFocusPolicy(Qt::NoFocus);
    }

    if (!own) {
        rules_ = new QLabel(coreText(gameRules(game)) + "\n" + coreText(doubleUpRule()), this);
        rules_->setObjectName("rules");
        rules_->setWordWrap(true);
        rules_->setFont(designFont("Tahoma", 8.25, false));
        setTextColour(rules_, bgr(palette::kLightGrey));
        // The rules label is as tall as its wrapped text needs at this width. The window's height
        // is then fixed to end 120 twips below it.
        const QRect place = twipsRect(120, 2085, 5880, 0);
        rules_->setGeometry(place.x(), place.y(), place.width(),
                            rules_->heightForWidth(place.width()));
        setFixedHeight(rules_->geometry().bottom() + 1 + twips(120));
    }

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    connect(Timer1, &QTimer::timeout, this, &Form3::Timer1_Timer);
    // Opening the list stops the stepping for good.
    connect(Combo1, &DropDownList::listOpened, this, &Form3::stopStepping);
    // Fires on the index the player picks, and also on the one ShowExample selects; Combo1_Click
    // tells the two apart.
    connect(Combo1, &QComboBox::currentIndexChanged, this, &Form3::Combo1_Click);
    KeyGate::instance().setPreview(this, [this](QKeyEvent* e) { return previewKey(e); });

    // The first example shows at once. The first tick, 1500 ms later, shows entry 1.
    ShowExample(0);
    Timer1->start(kStepMs);

    Combo1->setFocus();
    ScreenCentring::apply(this);
}

void Form3::ShowExample(int index) {
    // Reads through at(), so an index outside the list throws instead of reading past it.
    const RowExample& example = examples_.at(index);
    // setCurrentIndex emits currentIndexChanged before it returns. The flag makes Combo1_Click
    // ignore that emission.
    showing_ = true;
    Combo1->setCurrentIndex(index);
    showing_ = false;
    Label1->setText(kTimes + QString::number(game_.rows[example.row].multiplier));
    fitRight(Label1, twips(kLabelRightEdge));
    for (int i = 0; i < 5; ++i) {
        const CardCode code = example.cards[i];
        // A card the game marks as wild gets the wild picture, and its spoken name says so too.
        const bool wild = game_.marksWild(code);
        imgCard[i]->setPicture(wild ? pictures_.WildCard(code) : pictures_.Card(code));
        imgCard[i]->setAccessibleName(words::card(code, false, wild));
    }
    // Wraps round: with 9 examples, after entry 8 the next one is 0.
    NextExample_ = static_cast<std::uint8_t>((index + 1) % exampleCount());
    emit exampleShown(index);
}

void Form3::Timer1_Timer() { ShowExample(NextExample_); }

// stopStepping sets the interval to 0, and kStepMs is not 0, so the interval doubles as the
// stepping flag.
bool Form3::stepping() const { return Timer1->interval() != 0; }

void Form3::stopStepping() {
    // For good: nothing starts the stepping again while the window is open.
    Timer1->setInterval(0);
    Timer1->stop();
}

void Form3::Combo1_Click(int index) {
    // While the stepping runs the next tick decides what shows; the selection ShowExample
    // makes itself never leads back into it.
    if (stepping() || showing_ || index < 0) return;
    ShowExample(index);
}

bool Form3::previewKey(QKeyEvent* event) {
    // Any key pressed while the list has focus stops the stepping, including arrow keys that
    // change the entry. Esc is then handled as in the other tool windows.
    if (event->type() == QEvent::KeyPress && Combo1->hasFocus()) stopStepping();
    return escClosesOnRelease(this, event);
}
