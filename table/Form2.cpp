// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/Form2.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "art/Announcer.h"
#include "art/DesignFonts.h"
#include "art/ImageBox.h"
#include "art/KeyGate.h"
#include "art/LabelFit.h"
#include "art/Palette.h"
#include "art/ToolWindow.h"
#include "art/Twips.h"
#include "art/WidgetColours.h"
#include "art/WindowSystem.h"
#include "cards/CardCode.h"
#include "cards/CardWords.h"
#include "cards/NumberText.h"
#include "cards/SoundSwitch.h"
#include "cards/Standart.h"

namespace {
constexpr int kAmountRightEdge = 5535 + 360;
constexpr int kWonRightEdge = 4680 + 915;

QLabel* rightAlignedLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                          std::uint32_t colour) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(designFont("Tahoma", 9.75, true));
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    setTextColour(label, bgr(colour));
    label->move(twips(left), twips(top));
    return label;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, int left,
                    const QString& tip) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(twipsRect(left, 1680, 1215, 375));
    b->setToolTip(tip);
    return b;
}
}  // namespace

Form2::Form2(const GameServices& services, const Picture& back, QWidget* parent)
    : QDialog(parent),
      services_(services),
      game_(services.random, services.clock, services.sounds) {
    setObjectName("Form2");
    setWindowTitle(tr("Double"));
    makeToolWindow(this, 6015, 3630);
    // Not centred: a fixed place on the screen, beside the card table, or as near to it as a
    // small screen allows (a large scale factor makes screens small). Under Wayland the
    // compositor places it, as it places every window.
    if (!onWayland()) {
        QRect place(twips(5550), twips(285), width(), height());
        if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
            // Its frame is not known before it is shown: the table's stands in for it.
            const QWindow* table = parent ? parent->window()->windowHandle() : nullptr;
            const QRect room =
                screen->availableGeometry() - (table ? table->frameMargins() : QMargins());
            place.moveRight(std::min(place.right(), room.right()));
            place.moveBottom(std::min(place.bottom(), room.bottom()));
            place.moveLeft(std::max(place.left(), room.left()));
            place.moveTop(std::max(place.top(), room.top()));
        }
        setGeometry(place);
    }
    setBackground(this, bgr(palette::kBlack));
    setTextColour(this, bgr(palette::kWhite));
    setFont(designFont("Tahoma", 8.25, true));

    Image1[0] = new ImageBox(this, "Image1(0)", twipsRect(2475, 120, 1065, 1440));
    Image1[0]->setPicture(back);
    Image1[0]->setAccessibleName(words::card(0));
    Label2 = rightAlignedLabel(this, "Label2", tr("You won:"), 4680, 960, palette::kPaleGreen);
    fitRight(Label2, twips(kWonRightEdge));
    handName_ = rightAlignedLabel(this, "handName", {}, 4680, 720, palette::kPaleGreen);
    handName_->setVisible(onWayland());
    Label1 = rightAlignedLabel(this, "Label1", "100", 5535, 1200, palette::kWhite);
    Command1 = button(this, "Command1", tr("Big"), 1740, tr("Press key 'Page Up'"));
    Command2 = button(this, "Command2", tr("Small"), 3060, tr("Press key 'Page Down'"));
    Command3 = button(this, "Command3", tr("Take coins"), 4680, tr("Press key 'Esc'"));
    for (int n = 1; n <= DoubleUp::kRowLength; ++n) {
        // Each card of the row lies over its left neighbour.
        Image1[n] = new ImageBox(this, QStringLiteral("Image1(%1)").arg(n),
                                 twipsRect(120 + 240 * (n - 1), 2160, 1065, 1440));
        Image1[n]->hide();
    }

    connect(Command1, &QPushButton::clicked, this, [this] { guess(DoubleUp::Guess::Big); });
    connect(Command2, &QPushButton::clicked, this, [this] { guess(DoubleUp::Guess::Small); });
    connect(Command3, &QPushButton::clicked, this, &QWidget::close);
    Command1->installEventFilter(this);
    Command2->installEventFilter(this);
    KeyGate::instance().setPreview(this, [this](QKeyEvent* e) { return previewKey(e); });
    Command3->setFocus();
    showGame();
}

// The second press of a double click on Big or Small is no second guess: a habit's double
// click would otherwise risk the win doubled by the first.
bool Form2::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick &&
        (watched == Command1 || watched == Command2)) {
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void Form2::setAmount(const QString& text) {
    game_.setAmount(text.toStdString());
    showGame();
}

void Form2::setWinningHand(const QString& name) {
    handName_->setText(name);
    fitRight(handName_, twips(kWonRightEdge));
}

double Form2::takenAmount() const { return numberOr0(game_.amount()); }

void Form2::guess(DoubleUp::Guess guess) {
    const bool won = game_.guess(guess);
    showGame();
    if (game_.lost()) Command3->setFocus();
    // The card that decided, after what the screen reader says of the focus moving to Close.
    const QString card = words::card(game_.revealed(game_.ShownCount() - 1));
    Announcer::announce(this, won ? tr("%1. You win: %2.").arg(card, words::coins(takenAmount()))
                                  : tr("%1. You lose.").arg(card));
}

void Form2::showGame() {
    Label1->setText(QString::fromStdString(game_.amount()));
    Label1->setAccessibleName(tr("You won: %1").arg(Label1->text()));
    fitRight(Label1, twips(kAmountRightEdge));
    const bool open = !game_.lost();
    Command1->setEnabled(open);
    Command2->setEnabled(open);
    Command3->setText(open ? tr("Take coins") : tr("Close"));
    for (int n = 1; n <= DoubleUp::kRowLength; ++n) {
        const CardCode code = game_.revealed(n);
        if (code != 0) {
            Image1[n]->setPicture(services_.pictures.Card(code));
            Image1[n]->setAccessibleName(words::card(code));
        }
        Image1[n]->setVisible(code != 0);
    }
}

bool Form2::previewKey(QKeyEvent* event) {
    if (escClosesOnRelease(this, event)) return true;
    // The guesses act when their keys come up, so holding one down guesses once.
    const bool page = event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown;
    if (page && event->type() == QEvent::KeyRelease && !event->isAutoRepeat() && !game_.lost()) {
        guess(event->key() == Qt::Key_PageUp ? DoubleUp::Guess::Big : DoubleUp::Guess::Small);
    }
    return false;
}
