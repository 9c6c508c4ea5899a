// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/Form1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "Version.h"
#include "art/Announcer.h"
#include "art/AppIcon.h"
#include "art/BackStack.h"
#include "art/DesignFonts.h"
#include "art/ImageBox.h"
#include "art/KeyGate.h"
#include "art/LabelFit.h"
#include "art/Palette.h"
#include "art/ProductName.h"
#include "art/Twips.h"
#include "art/WidgetColours.h"
#include "art/WindowSystem.h"
#include "cards/CardCode.h"
#include "cards/CardWords.h"
#include "cards/CoreTexts.h"
#include "cards/GameTitle.h"
#include "cards/HandEvaluator.h"
#include "cards/NumberText.h"
#include "cards/Pravila.h"
#include "cards/SoundSwitch.h"
#include "cards/Standart.h"
#include "cards/TableReturn.h"
#include "saves/Form4.h"
#include "saves/GameRecords.h"
#include "saves/PlayerSettings.h"
#include "saves/RecordKeeper.h"
#include "table/BetBox.h"
#include "table/CostlyDrawBox.h"
#include "table/Form2.h"
#include "table/ucButton.h"
#include "table/ucDeal.h"

namespace {

// The hold keys are physical keys: the digit row's 1 to 5 and the keypad's 1 to 5, whatever
// the layout and the modifiers type on them. Their scan codes as X11 and Wayland number them
// (evdev plus 8); where the platform gives none, the key code decides.
int holdPositionOfKey(const QKeyEvent* event) {
    constexpr quint32 kDigitRow[kHandSize] = {10, 11, 12, 13, 14};
    constexpr quint32 kKeypad[kHandSize] = {87, 88, 89, 83, 84};
    if (const quint32 scan = event->nativeScanCode()) {
        for (int i = 0; i < kHandSize; ++i) {
            if (scan == kDigitRow[i] || scan == kKeypad[i]) return i;
        }
        return -1;
    }
    if (event->key() >= Qt::Key_1 && event->key() <= Qt::Key_5) return event->key() - Qt::Key_1;
    return -1;
}

}  // namespace

Form1::Form1(const GameServices& services, HandPlay& play, GameRecords& records, QWidget* parent)
    : QMainWindow(parent), services_(services), play_(play), records_(records) {
    setObjectName("Form1");
    setWindowTitle(productName());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(appIcon());
    setFont(designFont("Tahoma", 9.75, true));

    auto* client = new QWidget(this);
    client->setObjectName("client");
    client->setFixedSize(twips(kClientWidthTwips), twips(kClientHeightTwips));
    setBackground(client, bgr(palette::kBlack));
    setTextColour(client, bgr(palette::kWhite));
    setCentralWidget(client);

    createControls();
    createMenus();
    play_.attach(*Pravila1, static_cast<TableView&>(*this));
    layOutFor(play_.game());
    showBalance(play_.balance());
    showBet(play_.bet());
    KeyGate::instance().setPreview(this, [this](QKeyEvent* e) { return previewKey(e); });
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);

    // What the window does when it is created, in this order.
    setWindowTitle(
        QStringLiteral("%1 %2.%3").arg(productName()).arg(version::Major).arg(version::Minor));
    retranslate();
    RefreshShortcutMenu();
    backDesign_ = drawBelow(services_.random, Standart::kBackDesigns);
    const Picture& back = services_.pictures.Jacket(backDesign_);
    for (ImageBox* card : imgCard) card->setPicture(back);
    CardJacket[kStackBacks]->setPicture(back);
    createStack();
    // The game the player played last, unless the play is in a hand of another.
    play_.useGame(services_.settings.game());
    sMix();  // the play starts waiting for a deal

    adjustSize();
    setFixedSize(sizeHint());
    ucDeal1->setFocus();
}

Form1::~Form1() { play_.detach(); }

const PlayRecord& Form1::record() const { return records_.of(play_.game()).thisRun(); }

void Form1::createControls() {
    QWidget* client = centralWidget();

    Pravila1 = new Pravila(client);
    Pravila1->setObjectName("Pravila1");
    Pravila1->move(twips(120), twips(120));

    Label1 = new QLabel(client);
    Label1->setObjectName("Label1");
    Label1->setFont(designFont("Arial", 15.75, true));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignTop);
    setTextColour(Label1, bgr(palette::kWhite));
    Label1->setGeometry(twipsRect(7320, 120, 720, 360));
    fitRight(Label1, twips(7320 + 720));

    Label2 = new QLabel("$", client);
    Label2->setObjectName("Label2");
    Label2->setFont(designFont("Impact", 18, false));
    Label2->setAlignment(Qt::AlignRight | Qt::AlignTop);
    setTextColour(Label2, bgr(palette::kGreen));
    Label2->setGeometry(twipsRect(8025, 75, 195, 435));
    fitRight(Label2, twips(8025 + 195));
    // The "$" stands on the balance's line. Where its stand-in has a taller ascent than
    // Liberation Sans Narrow (Nimbus Sans Narrow's is 5 px more), its top moves up by as much.
    Label2->move(Label2->x(),
                 Label1->y() + Label1->fontMetrics().ascent() - Label2->fontMetrics().ascent());

    Text1 = new BetBox(client);
    Text1->setObjectName("Text1");
    Text1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text1->setGeometry(twipsRect(7680, 480, 495, 360));
    setTextColour(Text1, bgr(palette::kBlack));
    setBaseColour(Text1, bgr(palette::kWhite));
    connect(Text1, &QLineEdit::textEdited, this,
            [this](const QString& text) { play_.betEdited(text.toStdString()); });
    connect(Text1, &BetBox::lostFocus, this, &Form1::Text1_LostFocus);

    backStack_ = new BackStack(client);
    CardJacket[kStackBacks] = new ImageBox(backStack_, QStringLiteral("CardJacket(47)"),
                                           twipsRect(5160, 840, 1065, 1440));
    CardJacket[kStackBacks]->hide();

    for (int i = 0; i < kHandSize; ++i) {
        imgCard[i] = new ImageBox(client, QStringLiteral("imgCard(%1)").arg(i),
                                  twipsRect(360 + 1620 * i, 2640, 1065, 1440));
        imgCard[i]->setDoubleClickIsClick(true);
        describeCard(i);
        connect(imgCard[i], &ImageBox::Click, this, [this, i] { play_.cardClicked(i); });

        ucButton1[i] = new ucButton(client);
        ucButton1[i]->setObjectName(QStringLiteral("ucButton1(%1)").arg(i));
        ucButton1[i]->move(twips(240 + 1620 * i), twips(4200));
        describeCard(i);
        connect(ucButton1[i], &ucButton::Click, this, [this, i] { play_.holdClicked(i); });
        // Enter on a Hold button is the player's Enter on Deal.
        connect(ucButton1[i], &ucButton::enterReleased, this, [this] {
            ucDeal1->setFocus();
            ucDeal1->clickByKey();
        });
    }

    ucDeal1 = new ucDeal(client);
    ucDeal1->setObjectName("ucDeal1");
    ucDeal1->move(twips(240), twips(4800));
    connect(ucDeal1, &ucDeal::Click, this, &Form1::dealClicked);
    setTabOrder(Text1, ucDeal1);
}

void Form1::createStack() {
    // Each back 4 pixels left of and 1 pixel above the next, the front one lowest right and
    // drawn on top.
    for (int i = kStackBacks - 1; i >= 1; --i) {
        const QRect next = CardJacket[i + 1]->geometry();
        CardJacket[i] = new ImageBox(backStack_, QStringLiteral("CardJacket(%1)").arg(i),
                                     next.translated(-twips(60), -twips(15)));
        CardJacket[i]->setPicture(CardJacket[kStackBacks]->picture());
        CardJacket[i]->hide();
        CardJacket[i]->stackUnder(CardJacket[i + 1]);
    }
    // The back a deck of 53 cards has more, in front of the others: the first to go.
    ImageBox* front = CardJacket[kMostStackBacks] =
        new ImageBox(centralWidget(), QStringLiteral("CardJacket(%1)").arg(kMostStackBacks),
                     CardJacket[kStackBacks]->geometry().translated(twips(60), twips(15)));
    front->setPicture(CardJacket[kStackBacks]->picture());
    front->setAccessibleName(CardJacket[kStackBacks]->accessibleName());
    front->hide();
}

void Form1::layOutFor(const Game& game) {
    const int extra = Pravila::extraHeightTwips(game);
    if (extra == extraHeightTwips_) return;
    extraHeightTwips_ = extra;
    // Everything under the payout table moves down by what the table grew.
    for (int i = 0; i < kHandSize; ++i) {
        imgCard[i]->move(twips(360 + 1620 * i), twips(2640 + extra));
        ucButton1[i]->move(twips(240 + 1620 * i), twips(4200 + extra));
    }
    ucDeal1->move(twips(240), twips(4800 + extra));
    centralWidget()->setFixedSize(twips(kClientWidthTwips), twips(kClientHeightTwips + extra));
    if (layout()) {
        layout()->invalidate();
        layout()->activate();
    }
    setFixedSize(sizeHint());
    keepOnScreen();
}

void Form1::keepOnScreen() {
    // A taller window that would reach past the foot of the screen moves up; the compositor
    // places the windows under Wayland.
    if (!isVisible() || onWayland()) return;
    const QScreen* screen = this->screen();
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const int overflow = geometry().bottom() + frame.bottom() - room.bottom();
    if (overflow > 0) move(x(), std::max(room.top(), y() - overflow));
}

void Form1::showGame(const Game& game) {
    layOutFor(game);
    for (int k = kStackBacks + 1; k <= kMostStackBacks; ++k) {
        if (k > stackBacks(game.deckSize)) CardJacket[k]->hide();
    }
    Mnu_Games[static_cast<int>(game.id)]->setChecked(true);
    // The player's choice, for the next run; a game loaded from a slot is a choice too.
    if (&services_.settings.game() != &game) settingsWritten(services_.settings.setGame(game));
    // The game's record is read as it is first played: a damaged one set aside is told now.
    tellRecordNotice();
}

void Form1::setBusy(bool busy) {
    if (busy) {
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    } else {
        QGuiApplication::restoreOverrideCursor();
    }
}

void Form1::chooseGame(const Game& game) {
    // The menu is only open between hands; a choice that comes anyway changes nothing.
    const Game& before = play_.game();
    if (!play_.changeGame(game)) {
        Mnu_Games[static_cast<int>(before.id)]->setChecked(true);
        return;
    }
    if (&game != &before) tellGameReplaced(gameTitle(game));
}

void Form1::sMix() { play_.sMix(); }

void Form1::Text1_LostFocus() { play_.Text1_LostFocus(); }

void Form1::dealClicked() {
    // The focus leaves the bet box first, so a bet being typed is validated before the deal.
    // From anywhere else it stays where the player left it (a Hold button's Enter draws).
    if (focusWidget() == Text1) ucDeal1->setFocus();
    play_.dealClicked();
}

void Form1::describeCard(int position) {
    const int code = shownCodes_[position];
    const bool held = ucButton1[position] && ucButton1[position]->Holded();
    imgCard[position]->setAccessibleName(words::card(code, held, wildShown(code)));
    // The Hold button says the card it holds; it is ticked while it holds it.
    if (ucButton1[position]) {
        ucButton1[position]->setAccessibleName(
            code != 0 ? tr("Hold %1").arg(words::card(code, false, wildShown(code)))
                      : tr("Hold card %1").arg(position + 1));
    }
}

bool Form1::wildShown(int code) const {
    return code != 0 && play_.game().marksWild(CardCode(code));
}

void Form1::describeDeck() { backStack_->setCardsLeft(play_.deck().cardsLeft()); }

void Form1::tellHold(int position, bool held) {
    // A Hold button with the keyboard says its own tick.
    if (focusWidget() == ucButton1[position] && isActiveWindow()) return;
    if (holdNews_.isEmpty()) QTimer::singleShot(0, this, &Form1::tellHolds);
    const int code = shownCodes_[position];
    const QString card = words::card(code, false, wildShown(code));
    holdNews_ << (held ? tr("%1, held") : tr("%1, not held")).arg(card);
}

void Form1::tellHolds() {
    if (holdNews_.isEmpty()) return;
    Announcer::announce(this, holdNews_.join(". "));
    holdNews_.clear();
}

void Form1::Timer1_Timer() {
    Timer1->stop();
    play_.pauseEnded();
    // A hand's record that could not be written is told once the hand is over, so the box
    // never hides the final hand.
    tellRecordNotice();
}

bool Form1::previewKey(QKeyEvent* event) {
    if (event->type() == QEvent::KeyRelease && !event->isAutoRepeat()) {
        if (const int position = holdPositionOfKey(event); position >= 0) {
            play_.numberKeyReleased(position);
        }
    }
    return false;  // every key goes on to the focused control
}

void Form1::closeEvent(QCloseEvent* event) {
    // While a window of the game waits for the player (the double-up game, a question) the
    // table takes no input, its close included. Under X the toolkit holds such a close back;
    // a Wayland compositor sends it all the same, and it would end the game under the window,
    // a win in the double-up game unpaid.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != this) {
        event->ignore();
        return;
    }
    // Closing the window is leaving the bet box too: a bet being typed is validated first.
    // The box keeps the window's focus while another window is active (a close from the task
    // bar), so ask the window, not the keyboard.
    if (focusWidget() == Text1) Text1_LostFocus();
    if (!play_.closeRequested()) {
        event->ignore();
        return;
    }
    services_.pictures.close();
    event->accept();
}

void Form1::showBalance(const std::string& text) {
    Label1->setText(QString::fromStdString(text));
    Label1->setAccessibleName(tr("Coins: %1").arg(Label1->text()));
    fitRight(Label1, twips(7320 + 720));
}

void Form1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QMainWindow::changeEvent(event);
}

void Form1::retranslate() {
    retranslateMenus();
    // The design's own words, "You" and all, kept as they are.
    Label1->setToolTip(tr("You coins"));
    Label1->setAccessibleDescription(tr("Your coins"));
    Label1->setAccessibleName(tr("Coins: %1").arg(Label1->text()));
    Text1->setToolTip(tr("You rate"));  // the design's words, as the coins' tip
    Text1->setAccessibleName(tr("Bet"));
    Text1->setAccessibleDescription(tr("Coins on the next hand, 1 to 100"));
    for (int i = 0; i < kHandSize; ++i) {
        imgCard[i]->setToolTip(tr("Press key '%1'").arg(i + 1));
        ucButton1[i]->setAccessibleDescription(tr("Press key '%1'").arg(i + 1));
        describeCard(i);
    }
    ucDeal1->setAccessibleDescription(tr("Deals five cards, then replaces those not held (Enter)"));
    describeDeck();
}

void Form1::showBet(const std::string& text) { Text1->setText(QString::fromStdString(text)); }

void Form1::setBetBoxEnabled(bool enabled) {
    Text1->setEnabled(enabled);
    setBaseColour(Text1, bgr(enabled ? palette::kWhite : palette::kGrey));
}

void Form1::setHoldEnabled(int position, bool enabled) { ucButton1[position]->Enabled(enabled); }

void Form1::setHolded(int position, bool held) {
    const bool changed = ucButton1[position]->Holded() != held;
    ucButton1[position]->Holded(held);
    describeCard(position);
    // The player's holds are told; the draw lets go of every card unspoken.
    if (changed && !play_.WaitingForDeal() && shownCodes_[position] != 0) tellHold(position, held);
}

void Form1::showFace(int position, CardCode code) {
    imgCard[position]->setPicture(play_.game().marksWild(code) ? services_.pictures.WildCard(code)
                                                               : services_.pictures.Card(code));
    shownCodes_[position] = code;
    describeCard(position);
    describeDeck();
}

void Form1::showFaceDown(int position) {
    imgCard[position]->setPicture(CardJacket[kStackBacks]->picture());
    shownCodes_[position] = 0;
    describeCard(position);
    describeDeck();
}

void Form1::setBackVisible(int back, bool visible) {
    CardJacket.at(back)->setVisible(visible);
    describeDeck();
}

void Form1::setDealEnabled(bool enabled) { ucDeal1->Enabled(enabled); }

void Form1::focusDeal() { ucDeal1->setFocus(); }

void Form1::setLoadSaveEnabled(bool enabled) {
    Mnu_Load->setEnabled(enabled);
    Mnu_Save->setEnabled(enabled);
    // The game changes only between hands, as a game is loaded.
    for (QAction* item : Mnu_Games) item->setEnabled(enabled);
}

void Form1::startPause() {
    // The hand's outcome, told and kept on the table until the next deal: its cards turn face
    // down after the pause.
    const Hand hand = play_.cardsShown();
    const Game& game = play_.game();
    const QString result =
        words::hand(hand, game) + ". " + words::result(game, game.rowOf(hand), win_);
    setAccessibleDescription(tr("Last hand: %1.").arg(result));
    const QString coins = tr("Coins: %1.").arg(Label1->text());
    if (win_ == 0) {
        Announcer::announce(this, result + ". " + coins);
    } else {
        const QString taken =
            taken_ > 0 ? tr("You take %1.").arg(words::coins(taken_)) : tr("You take nothing.");
        Announcer::announce(this, taken + " " + coins);
    }
    win_ = taken_ = 0;
    Timer1->start(HandPlay::kPauseMs);
}

void Form1::tellRecordNotice() {
    const Message notice = records_.of(play_.game()).takeNotice();
    if (!notice.empty()) tellLater(coreText(notice));
}

void Form1::settingsWritten(const Message& problem) {
    if (problem.empty() || std::exchange(settingsProblemTold_, true)) return;
    tellLater(tr("Your choices could not be saved in %1 (%2). They hold until the game ends.")
                  .arg(QFile::decodeName(QByteArray::fromStdString(services_.settings.path())),
                       coreText(problem)));
}

void Form1::tellLater(const QString& text) {
    // Not from inside the step that found it: the box comes once that step is through.
    QTimer::singleShot(0, this, [this, text] { QMessageBox::warning(this, productName(), text); });
}

DrawWarning Form1::askCostlyDraw(const CostlyDraw& draw) {
    CostlyDrawBox box(draw, this);
    return box.ask();
}

double Form1::playDoubleUp(double win, std::string_view handName) {
    const Hand hand = play_.cardsShown();
    const QString result = words::hand(hand, play_.game()) + ". " +
                           words::result(play_.game(), play_.game().rowOf(hand), win);
    Form2 doubleUp(services_, CardJacket[kStackBacks]->picture(), this);
    doubleUp.setAmount(QString::fromStdString(shortestText(win)));
    doubleUp.setWinningHand(coreText(handName));
    // The screen reader says the hand as it says the window coming up.
    doubleUp.setAccessibleName(doubleUp.windowTitle() + ". " + result + ".");
    doubleUp.exec();
    win_ = win;
    taken_ = doubleUp.takenAmount();
    return taken_;
}

bool Form1::askLoseStartNewGame() {
    QMessageBox box(QMessageBox::Information, tr("You lose"), tr("You lose. Start new game?"),
                    QMessageBox::Yes | QMessageBox::No, this);
    const bool yes = box.exec() == QMessageBox::Yes;
    // Said once the new game is on the table.
    if (yes) QTimer::singleShot(0, this, [this] { tellGameReplaced(tr("New game")); });
    return yes;
}

bool Form1::askStartNewGame() {
    QMessageBox box(QMessageBox::Question, tr("New game"), tr("Start new game?"),
                    QMessageBox::Yes | QMessageBox::No, this);
    const bool yes = box.exec() == QMessageBox::Yes;
    if (yes) QTimer::singleShot(0, this, [this] { tellGameReplaced(tr("New game")); });
    return yes;
}

TableView::SaveAnswer Form1::askSaveGame() {
    QMessageBox box(QMessageBox::Question, productName(), tr("Save this game?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    switch (box.exec()) {
        case QMessageBox::Yes:
            return SaveAnswer::Yes;
        case QMessageBox::No:
            return SaveAnswer::No;
        default:
            return SaveAnswer::Cancel;
    }
}

bool Form1::openSaveWindow() { return openSaveLoadWindow(Form4::saveCaption()); }

void Form1::endProgram() { emit programEndRequested(); }

bool Form1::openSaveLoadWindow(const QString& caption) {
    Form4 window(play_, savePath_, this);
    window.setWindowTitle(caption);
    return window.exec() == QDialog::Accepted;
}
