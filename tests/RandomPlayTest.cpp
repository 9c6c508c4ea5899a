// SPDX-License-Identifier: GPL-3.0-or-later
// Random play on the real card table: a seeded generator picks thousands of player actions,
// the choice of another game among them, and answers every question and window at random;
// after each action the game's promises are checked against what the windows show, in the
// game in play. The seed and the count are printed, so a failure can be played again.
#include <QAction>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>

#include "TableRig.h"
#include "TestDoubles.h"
#include "UiHelpers.h"
#include "art/ClickArea.h"
#include "art/ImageBox.h"
#include "art/Palette.h"
#include "art/WidgetColours.h"
#include "cards/CardCode.h"
#include "cards/Games.h"
#include "cards/HandEvaluator.h"
#include "cards/NumberText.h"
#include "cards/SoundSwitch.h"
#include "cards/Standart.h"
#include "saves/Form4.h"
#include "saves/PlayerSettings.h"
#include "saves/RecordKeeper.h"
#include "saves/SaveFile.h"
#include "table/CostlyDrawBox.h"
#include "table/Form1.h"
#include "table/Form2.h"
#include "table/ucButton.h"
#include "table/ucDeal.h"

#ifndef ORVAT_RANDOM_PLAY_ACTIONS
#define ORVAT_RANDOM_PLAY_ACTIONS 20000
#endif

namespace {
constexpr std::uint32_t kDefaultSeed = 20261213;
// A state the game must reach after an action; far longer than any action takes, so only a
// hang trips it.
constexpr int kWatchdogMs = 20000;

std::uint32_t seed() {
    const char* text = std::getenv("ORVAT_RANDOM_PLAY_SEED");
    return text ? static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10)) : kDefaultSeed;
}

int actionCount() {
    const char* text = std::getenv("ORVAT_RANDOM_PLAY_ACTIONS");
    return text ? std::atoi(text) : ORVAT_RANDOM_PLAY_ACTIONS;
}

// What the windows the player answered did to the balance during one action.
struct Events {
    double doubleUpTaken = 0;  // what the double-up windows showed when they closed
    int doubleUpsOpened = 0;
    bool newGame = false;  // "Start new game?" or the lose question answered Yes
    std::optional<StoredGame> loaded;
    bool programEnded = false;
    int costlyDrawQuestions = 0;
};

// One run of the program: the pictures, the play, its records and the card table. A closed
// table or a refused lose question ends it, and the player starts the program again, which
// reads the record of all runs from the files the last run wrote, and the game played from
// the settings it left.
struct Program {
    Program(RandomSource& random, Clock& clock, Deck& deck, const QString& saves)
        : rig(random, clock, deck, (saves + "record.txt").toStdString(),
              (saves + "orvat-poker.conf").toStdString()) {
        form = rig.table();
        form->setSavePath(saves.toStdString());
        form->show();
        form->activateWindow();
    }
    ~Program() {
        play.GameChanged = false;
        form.reset();
    }
    TableRig rig;
    Standart& pictures = rig.pictures;
    RecordingSounds& heard = rig.heard;
    SoundSwitch& sounds = rig.sounds;
    HandPlay& play = rig.play;
    RecordKeeper& records = rig.records;
    std::unique_ptr<Form1> form;
};

class RandomPlay : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(saves.isValid());
        startProgram();
        answerer = new QTimer;
        answerer->setInterval(0);
        QObject::connect(answerer, &QTimer::timeout, [this] { answerModal(); });
        answerer->start();
    }
    void TearDown() override {
        delete answerer;
        program.reset();
    }

    void startProgram() {
        const Game* played = nullptr;
        if (program) {
            played = &play().game();
            for (const Game& game : Games::all()) {
                if (!program->rig.games.opened(game)) continue;
                const PlayRecord& run = program->rig.games.of(game).thisRun();
                earlierHands[int(game.id)] += run.handsPlayed();
                earlierBets[int(game.id)] += run.coinsBet();
            }
        }
        program.reset();
        program = std::make_unique<Program>(random, clock, deck, saves.path() + "/");
        QObject::connect(program->form.get(), &Form1::programEndRequested,
                         [this] { events.programEnded = true; });
        loadedAt.reset();
        handBet.clear();
        // The game played last, or the table's own at a first run.
        if (played && &play().game() != played) {
            ADD_FAILURE() << "the program started in " << play().game().key << ", not in "
                          << played->key << " played last";
        }
    }

    Form1& form() const { return *program->form; }
    HandPlay& play() const { return program->play; }
    template <typename T = QWidget>
    T* child(const QString& name) const {
        T* found = form().findChild<T*>(name);
        if (!found) ADD_FAILURE() << "no " << name.toStdString();
        return found;
    }
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(rng); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng); }
    QString slotPath(int slot) const {
        return saves.path() + "/" + QString::fromStdString(slotFileName(slot));
    }

    // Queued, so the answer never runs inside this timer while it opens another window.
    void later(std::function<void()> act) {
        pending = true;
        QTimer::singleShot(0, [this, act = std::move(act)] {
            pending = false;
            act();
        });
    }
    void typeInto(QWidget* window, Qt::Key key) {
        QWidget* focus = window->focusWidget() ? window->focusWidget() : window;
        QTest::keyClick(focus, key);
    }

    // Answers whatever modal window is up, one step at a time.
    void answerModal() {
        if (pending) return;
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) return answerBox(box);
        if (auto* doubleUp = qobject_cast<Form2*>(modal)) return playDoubleUp(doubleUp);
        if (auto* slotWindow = qobject_cast<Form4*>(modal)) return useSlots(slotWindow);
        ADD_FAILURE() << "a window random play does not know: " << modal->metaObject()->className();
        modal->close();
    }

    void answerBox(QMessageBox* box) {
        if (qobject_cast<CostlyDrawBox*>(box)) {
            ++events.costlyDrawQuestions;
            if (!child<QAction>("Mnu_Warn")->isChecked()) {
                ADD_FAILURE() << "a costly-draw question with the warning off";
            }
        }
        const QList<QAbstractButton*> buttons = box->buttons();
        QAbstractButton* button = buttons.at(pick(buttons.size()));
        const bool yes = box->buttonRole(button) == QMessageBox::YesRole;
        if (yes && box->text().contains("Start new game?")) events.newGame = true;
        log("  answer \"" + box->text().toStdString() + "\": " + button->text().toStdString());
        QPointer<QAbstractButton> target = button;
        later([target] {
            if (target) target->click();
        });
    }

    void playDoubleUp(Form2* window) {
        auto* big = window->findChild<QPushButton*>("Command1");
        auto* small = window->findChild<QPushButton*>("Command2");
        auto* take = window->findChild<QPushButton*>("Command3");
        if (window != seenDoubleUp) {
            seenDoubleUp = window;
            ++events.doubleUpsOpened;
            checkDoubleUpOffer(window);
        }
        const bool open = !window->game().lost();
        const int choice = open ? pick(5) : 4;
        QPointer<Form2> target = window;
        if (choice < 4) {
            const bool byKey = chance(0.5);
            const bool guessBig = choice < 2;
            later([this, target, byKey, guessBig, big, small] {
                if (!target) return;
                if (byKey) {
                    typeInto(target, guessBig ? Qt::Key_PageUp : Qt::Key_PageDown);
                } else {
                    (guessBig ? big : small)->click();
                }
            });
            return;
        }
        // However it closes, the amount it shows now is what the balance gets.
        const QString shown = window->findChild<QLabel*>("Label1")->text();
        bool number = false;
        events.doubleUpTaken += shown.toDouble(&number);
        if (!number) {
            ADD_FAILURE() << "the double-up window shows no amount: " << shown.toStdString();
        }
        log("  double-up closes with " + shown.toStdString());
        const bool byKey = chance(0.5);
        later([this, target, byKey, take] {
            if (!target) return;
            if (byKey) {
                typeInto(target, Qt::Key_Escape);
            } else {
                take->click();
            }
        });
    }

    // The card a place on the table shows, by its picture: 0 for a back or a picture that is
    // no card of the store.
    CardCode shownCode(int position) const {
        const Picture& shown =
            child<ImageBox>(QStringLiteral("imgCard(%1)").arg(position))->picture();
        const Game& game = play().game();
        for (int code = 1; code <= game.deckSize; ++code) {
            if (shown.name.toStdString() != cardName(code)) continue;
            // A Two of Deuces Wild shows marked as wild, and every other card plain.
            Standart& pictures = program->pictures;
            const Picture& face =
                game.marksWild(CardCode(code)) ? pictures.WildCard(code) : pictures.Card(code);
            return shown.pixmap.cacheKey() == face.pixmap.cacheKey() ? CardCode(code) : 0;
        }
        return 0;
    }
    Hand shownHand() const {
        Hand hand{};
        for (int i = 0; i < kHandSize; ++i) hand[i] = shownCode(i);
        return hand;
    }
    static std::string handText(const Hand& hand) {
        std::string text;
        for (CardCode code : hand) {
            text += (text.empty() ? "" : ", ") +
                    (code ? std::string(cardEnglishName(code)) : std::string("no face"));
        }
        return text;
    }

    // The window opens on the row the table's five cards make, times the bet played.
    void checkDoubleUpOffer(Form2* window) {
        const QString offered = window->findChild<QLabel*>("Label1")->text();
        const Hand hand = shownHand();
        log("  double-up opens with " + offered.toStdString() + " on " + handText(hand));
        if (std::count(hand.begin(), hand.end(), 0)) {
            ADD_FAILURE() << "the double-up window opened over a hand not all face up: "
                          << handText(hand);
            return;
        }
        const Game& game = play().game();
        const int row = game.rowOf(hand);
        if (row == game.rowCount()) {
            ADD_FAILURE() << "the double-up window opened on a hand that wins nothing in "
                          << game.key << ": " << handText(hand);
            return;
        }
        bool number = false;
        const int bet = handBet.toInt(&number);
        if (!number) {
            ADD_FAILURE() << "no bet was shown for this hand: \"" << handBet.toStdString() << "\"";
            return;
        }
        const int multiplier = game.rows[row].multiplier;
        EXPECT_EQ(offered, QString::number(multiplier * bet))
            << "the double-up window's amount for " << game.rows[row].name << " in " << game.key
            << " (" << multiplier << " x the bet of " << bet << ") on " << handText(hand);
    }

    void useSlots(Form4* window) {
        auto* list = window->findChild<QListWidget*>("List1");
        if (list->count() != kSlotCount) return;  // the list fills once the window is up
        auto* command = window->findChild<QPushButton*>("Command1");
        const int action = pick(10);
        QPointer<Form4> target = window;
        if (action >= 8) {
            log("  slot window closed");
            later([this, target, action] {
                if (!target) return;
                if (action == 8) {
                    typeInto(target, Qt::Key_Escape);
                } else {
                    target->findChild<QPushButton*>("Command2")->click();
                }
            });
            return;
        }
        const int slot = 1 + pick(kSlotCount);
        list->setCurrentRow(slot - 1);
        if (!command->isEnabled()) return;  // an empty slot cannot be loaded: choose again
        if (window->windowTitle() == "Load game") {
            const SlotRead read = readSlot(slotPath(slot).toStdString());
            pendingLoad.reset();
            if (read.sound()) pendingLoad = read.game;
            // Only a load makes the window accept.
            if (!window->property("watched").toBool()) {
                window->setProperty("watched", true);
                QObject::connect(window, &QDialog::accepted, [this] {
                    events.loaded = pendingLoad;
                    if (!pendingLoad) ADD_FAILURE() << "a slot that does not read was loaded";
                });
            }
        }
        log("  " + window->windowTitle().toStdString() + " slot " + std::to_string(slot));
        later([target, command] {
            if (target) command->click();
        });
    }

    // Waits until no window is open and no answer is on its way.
    bool settle() {
        const bool calm = QTest::qWaitFor(
            [this] { return !pending && !QApplication::activeModalWidget(); }, kWatchdogMs);
        if (!calm) {
            QWidget* modal = QApplication::activeModalWidget();
            ADD_FAILURE() << "a window stayed open: "
                          << (modal ? modal->metaObject()->className() : "none");
        }
        return calm;
    }

    void log(const std::string& line) {
        history.push_back(line);
        if (history.size() > 40) history.pop_front();
    }
    std::string recent() const {
        std::string text;
        for (const auto& line : history) text += line + "\n";
        return text;
    }

    // --- the player's actions on the table ---
    void clickWidget(QWidget* widget) {
        if (auto* area = widget->findChild<ClickArea*>("Label2")) widget = area;
        QTest::mouseClick(widget, Qt::LeftButton);
    }
    void typeOnTable(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == &form() ? focus : &form(), key, modifiers);
    }
    void editBet() {
        auto* box = child<QLineEdit>("Text1");
        clickWidget(box);
        static const QString characters =
            QStringLiteral("0123456789000111-+.,e xyzABC!\"$%&/()=?`'#*~<>|\\@\u00e4\u00df\u20ac");
        QString typed;
        const int length = pick(6);
        for (int i = 0; i < length; ++i) typed += characters.at(pick(characters.size()));
        for (QChar c : typed) {
            if (c.unicode() < 128) {
                QTest::keyClick(box, c.toLatin1());
            } else {
                // QTest names ASCII keys only; a key of another layout comes as its text.
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(box, &press);
                QApplication::sendEvent(box, &release);
            }
        }
        if (chance(0.2)) QTest::keyClick(box, Qt::Key_Backspace);
        log("  bet typed \"" + typed.toStdString() + "\", box \"" + box->text().toStdString() +
            "\"");
        switch (pick(3)) {
            case 0:
                QTest::keyClick(box, Qt::Key_Tab);
                break;
            case 1:
                clickWidget(child("ucDeal1"));
                break;
            default:
                break;  // the focus stays in the box
        }
    }
    void damageASlot() {
        const int slot = 1 + pick(kSlotCount);
        QFile file(slotPath(slot));
        QByteArray bytes;
        if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
        file.close();
        switch (pick(3)) {
            case 0:
                bytes.truncate(pick(static_cast<int>(bytes.size()) + 1));
                break;
            case 1:
                for (int i = 0; i < 3 && !bytes.isEmpty(); ++i) {
                    bytes[pick(static_cast<int>(bytes.size()))] = static_cast<char>(pick(256));
                }
                break;
            default:
                QFile::remove(slotPath(slot));
                log("  slot " + std::to_string(slot) + " removed");
                return;
        }
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        log("  slot " + std::to_string(slot) + " damaged");
    }

    void act() {
        // The player's keys go to the table: it is the active window again once a window
        // that was open over it has gone.
        if (QApplication::activeWindow() != &form()) {
            form().activateWindow();
            if (!QTest::qWaitForWindowActive(&form(), kWatchdogMs)) {
                ADD_FAILURE() << "the table never became the active window again";
            }
        }
        const int action = pick(100);
        if (action < 14) {
            const int i = pick(kHandSize);
            log("click card " + std::to_string(i + 1));
            clickWidget(child(QStringLiteral("imgCard(%1)").arg(i)));
        } else if (action < 26) {
            const int i = pick(kHandSize);
            log("click Hold " + std::to_string(i + 1));
            clickWidget(child(QStringLiteral("ucButton1(%1)").arg(i)));
        } else if (action < 44) {
            log("click Deal");
            clickWidget(child("ucDeal1"));
        } else if (action < 56) {
            const int i = pick(kHandSize);
            log("key " + std::to_string(i + 1));
            typeOnTable(static_cast<Qt::Key>(Qt::Key_1 + i));
        } else if (action < 66) {
            log("key Enter");
            typeOnTable(chance(0.5) ? Qt::Key_Return : Qt::Key_Enter);
        } else if (action < 76) {
            log("edit the bet");
            editBet();
        } else if (action < 80) {
            log("New game");
            if (chance(0.5)) {
                child<QAction>("Mnu_New")->trigger();
            } else {
                typeOnTable(Qt::Key_F2);
            }
        } else if (action < 86) {
            log("Save game");
            child<QAction>("Mnu_Save")->trigger();
        } else if (action < 92) {
            log("Load game");
            child<QAction>("Mnu_Load")->trigger();
        } else if (action < 94) {
            log("close the table");
            form().close();
        } else if (action < 96) {
            log("damage a slot");
            damageASlot();
        } else if (action < 97) {
            const char* item = chance(0.5) ? "Mnu_Warn" : "Mnu_Sound";
            log(std::string("turn ") + item + (child<QAction>(item)->isChecked() ? " off" : " on"));
            child<QAction>(item)->trigger();
        } else if (action < 99) {
            // By the menu or by its key; both greyed during a hand.
            const int id = pick(kGameCount);
            log("choose " + std::string(Games::get(GameId(id)).key));
            if (chance(0.5)) {
                child<QAction>(QStringLiteral("Mnu_Games(%1)").arg(id))->trigger();
            } else {
                typeOnTable(Qt::Key(Qt::Key_1 + id), Qt::ControlModifier);
            }
        } else {
            log("wait for the pause");
        }
        // Most pauses are cut short; the rest run while the next actions come.
        auto* pause = child<QTimer>("Timer1");
        if (pause->isActive() && (action >= 99 || chance(0.8))) pause->start(0);
        if (action >= 99 && !QTest::qWaitFor([pause] { return !pause->isActive(); }, kWatchdogMs)) {
            ADD_FAILURE() << "the pause never ended";
        }
    }

    // --- what must hold after every action ---
    struct Snapshot {
        std::string balance;
        bool waiting = true;
        bool betweenHands = true;  // the game may be changed, a game saved or loaded
        const Game* game = nullptr;
        std::vector<int> deck;
        int currentCard = 0;
        Hand shown{};
        std::array<bool, kHandSize> held{};  // as the hold buttons show it
    };
    Snapshot snapshot() const {
        Snapshot s;
        s.balance = play().balance();
        s.waiting = play().WaitingForDeal();
        s.betweenHands = child<QAction>("Mnu_Load")->isEnabled();
        s.game = &play().game();
        for (int p = 1; p <= deck.size(); ++p) s.deck.push_back(deck(p));
        s.currentCard = deck.CurrentCard;
        s.shown = shownHand();
        for (int i = 0; i < kHandSize; ++i) {
            s.held[i] = child<ucButton>(QStringLiteral("ucButton1(%1)").arg(i))->Holded();
        }
        return s;
    }

    // A deal shows the five cards before CurrentCard; a draw keeps the held cards and puts
    // the next cards of the deck, in order, in the other places.
    void checkCardsShown(const Snapshot& before, const Snapshot& after, bool dealt, bool drawn) {
        if (!dealt && !drawn) return;
        Hand expected{};
        int next = dealt ? after.currentCard - kHandSize : before.currentCard;
        for (int i = 0; i < kHandSize; ++i) {
            if (drawn && before.held[i]) {
                expected[i] = before.shown[i];
            } else {
                expected[i] = next >= 1 && next <= deck.size() ? deck(next) : 0;
                ++next;
            }
        }
        if (drawn) {
            ASSERT_EQ(after.currentCard, next) << "CurrentCard after the draw";
        }
        ASSERT_EQ(handText(after.shown), handText(expected))
            << "the table after the " << (dealt ? "deal" : "draw") << " from CurrentCard "
            << before.currentCard;
    }

    void check(const Snapshot& before) {
        // Sounds reach the player only through the Sound item.
        const std::vector<Sound> heard = program->heard.take();
        ASSERT_TRUE(child<QAction>("Mnu_Sound")->isChecked() || heard.empty())
            << "a sound with the Sound item off";
        soundsHeard += heard.size();
        const Snapshot after = snapshot();
        const std::string shown = child<QLabel>("Label1")->text().toStdString();
        ASSERT_EQ(shown, play().balance()) << "the table shows the balance";

        // The balance moves only by the bet at a deal and by what the double-up window pays,
        // apart from a new game and a load.
        std::string expected = before.balance;
        if (events.loaded) {
            expected = events.loaded->balance;
        } else if (events.newGame) {
            expected = kStartingBalance;
        } else {
            double balance = numberOr0(before.balance);
            bool moved = events.doubleUpTaken != 0;
            if (before.waiting && !after.waiting) {
                // The bet the box shows while the hand is played.
                handBet = child<QLineEdit>("Text1")->text();
                bool number = false;
                balance -= handBet.toInt(&number);
                ASSERT_TRUE(number)
                    << "the bet box shows \"" << handBet.toStdString() << "\" for the hand";
                moved = true;
            }
            balance += events.doubleUpTaken;
            if (moved) expected = shortestText(balance);
        }
        ASSERT_EQ(after.balance, expected) << "the balance moved by something else";
        if (events.doubleUpTaken != 0) {
            ASSERT_TRUE(!before.waiting && after.waiting) << "a double-up paid outside a draw";
        }

        const bool fresh = events.newGame || events.loaded;
        const bool dealt = before.waiting && !after.waiting;
        const bool drawn = !before.waiting && after.waiting && !fresh;
        checkCardsShown(before, after, dealt, drawn);
        if (HasFatalFailure()) return;
        // The game changes between hands only (a pause may end while the action is taken), or
        // with a game loaded; its menu is greyed whenever the game cannot change.
        const Game& game = *after.game;
        if (&game != before.game) {
            ASSERT_TRUE(events.loaded || before.waiting)
                << "the game changed to " << game.key << " during a hand";
            ASSERT_EQ(after.deck.size(), std::size_t(game.deckSize));
        }
        for (const Game& each : Games::all()) {
            const auto* item = child<QAction>(QStringLiteral("Mnu_Games(%1)").arg(int(each.id)));
            ASSERT_EQ(item->isChecked(), &each == &game) << each.key;
            ASSERT_EQ(item->isEnabled(), after.betweenHands) << each.key;
        }
        // A winning hand opens the window once; a hand that wins nothing opens none.
        const bool wins = drawn && game.rowOf(after.shown) != game.rowCount();
        ASSERT_EQ(events.doubleUpsOpened, wins ? 1 : 0)
            << "double-up windows after "
            << (drawn ? "a draw to " + handText(after.shown)
                      : std::string("an action that drew nothing"));

        // The deck stays a permutation of the game's cards; loads are checked before they are
        // used.
        std::vector<bool> seen(game.deckSize + 1);
        for (int code : after.deck) {
            ASSERT_TRUE(code >= 1 && code <= game.deckSize && !seen[code])
                << "the deck is no permutation at " << code;
            seen[code] = true;
        }
        const int c = deck.CurrentCard;
        ASSERT_TRUE(c >= 1 && c <= game.deckSize + 1) << "CurrentCard " << c;

        // The stack: one back per card left from a shuffle; after a load in the table's own
        // game, backs 2 .. 47 - c0 (c0 the loaded position), and dealing hides them from the
        // top; the other games' stacks mirror the cards left after a load too.
        if (events.loaded) {
            loadedAt.reset();
            if (events.loaded->deck && game.id == GameId::Table) {
                loadedAt = events.loaded->currentCard;
            }
        } else if (after.deck != before.deck) {
            loadedAt.reset();  // shuffled
        }
        const int low = loadedAt ? 2 : 1;
        const int left = visibleBackCount(c, game.deckSize);
        const int high = loadedAt ? std::min(kStackBacks - *loadedAt, left) : left;
        for (int k = 1; k <= kMostStackBacks; ++k) {
            const bool visible = !child(QStringLiteral("CardJacket(%1)").arg(k))->isHidden();
            ASSERT_EQ(visible, k >= low && k <= high)
                << "back " << k << " with CurrentCard " << c
                << (loadedAt ? " after a load at " + std::to_string(*loadedAt) : "");
        }

        int red = 0;
        for (int row = 0; row < game.rowCount(); ++row) {
            red += textColour(child(QStringLiteral("Label1(%1)").arg(row))) == bgr(0x000000FF);
        }
        ASSERT_LE(red, 1) << "payout rows in red";
        if (wins) {
            ASSERT_EQ(red, 1) << "the winning row in red";
            const int row = game.rowOf(after.shown);
            ASSERT_EQ(textColour(child(QStringLiteral("Label1(%1)").arg(row))), bgr(0x000000FF))
                << game.rows[row].name << " in red";
        }

        // Between hands, once the box is left, the bet is 1..100 and within a positive balance.
        const bool betweenHands = play().WaitingForDeal() && child("ucDeal1")->isEnabled();
        const double balance = numberOr0(play().balance());
        if (betweenHands && form().focusWidget() != child("Text1") && balance > 0) {
            const auto bet = parseNumber(play().bet());
            ASSERT_TRUE(bet && *bet >= 1 && *bet <= kHighestBet && *bet <= balance)
                << "bet \"" << play().bet() << "\" with balance " << play().balance();
        }
    }

    QTemporaryDir saves;
    MixingRandom random{seed()};
    FrozenClock clock;
    Deck deck;
    std::unique_ptr<Program> program;
    QTimer* answerer = nullptr;
    std::mt19937 rng{seed()};
    bool pending = false;
    Events events;
    std::optional<StoredGame> pendingLoad;
    std::optional<int> loadedAt;
    QString handBet;              // as the bet box showed it once the hand was dealt
    std::size_t soundsHeard = 0;  // with the Sound item on
    // Drawn in the runs before this one, by game.
    std::array<std::int64_t, kGameCount> earlierHands{};
    std::array<double, kGameCount> earlierBets{};
    QPointer<Form2> seenDoubleUp;
    std::deque<std::string> history;
};
}  // namespace

TEST_F(RandomPlay, ThousandsOfActionsKeepEveryPromise) {
    const int count = actionCount();
    std::cout << "random play: seed " << seed() << ", " << count << " actions" << std::endl;
    RecordProperty("seed", static_cast<int>(seed()));
    RecordProperty("actions", count);
    int deals = 0, doubleUpWindows = 0, doubleUps = 0, loads = 0, restarts = 0, questions = 0;
    std::array<int, kGameCount> dealsIn{};
    for (int n = 1; n <= count; ++n) {
        // The clock moves on between actions, as it would while a player thinks.
        clock.reading = static_cast<float>(std::fmod(clock.reading + 0.37, 86400.0));
        const Snapshot before = snapshot();
        events = Events{};
        act();
        if (!settle()) break;
        if (events.programEnded || !form().isVisible()) {
            log("  the program ends and starts again");
            startProgram();
            ++restarts;
            if (!settle()) break;
            continue;
        }
        check(before);
        const bool dealt = before.waiting && !play().WaitingForDeal() && !events.newGame;
        deals += dealt;
        dealsIn[int(play().game().id)] += dealt;
        doubleUpWindows += events.doubleUpsOpened;
        doubleUps += events.doubleUpTaken != 0;
        loads += events.loaded.has_value();
        questions += events.costlyDrawQuestions;
        if (HasFailure()) {
            ADD_FAILURE() << "after action " << n << " of seed " << seed() << ":\n" << recent();
            break;
        }
    }
    std::cout << "random play: " << deals << " deals (";
    for (const Game& game : Games::all()) {
        std::cout << (game.id == GameId::Table ? "" : ", ") << dealsIn[int(game.id)] << " "
                  << game.key;
    }
    std::cout << "), " << doubleUpWindows << " double-up windows, " << doubleUps
              << " double-up payments, " << loads << " loads, " << restarts << " restarts, "
              << questions << " costly-draw questions, " << soundsHeard << " sounds" << std::endl;
    if (HasFailure()) return;  // the run was cut short and has said why
    EXPECT_GT(deals, 0);
    EXPECT_GT(doubleUpWindows, 0) << "no hand reached the double-up window";
    EXPECT_GT(loads, 0);
    EXPECT_GT(questions, 0) << "the warning never questioned a draw";
    EXPECT_GT(soundsHeard, 0u) << "no sound was ever asked for with the item on";
    // Every run's hands, each in its game's record of all runs the restarts read back.
    for (const Game& game : Games::all()) {
        SCOPED_TRACE(game.key);
        EXPECT_GT(dealsIn[int(game.id)], 0) << "never played";
        RecordKeeper& records = program->rig.games.of(game);
        const PlayRecord& all = records.allRuns();
        EXPECT_EQ(all.handsPlayed(), earlierHands[int(game.id)] + records.thisRun().handsPlayed());
        EXPECT_EQ(all.coinsBet(), earlierBets[int(game.id)] + records.thisRun().coinsBet());
    }
    EXPECT_GT(restarts, 0);
}
