// SPDX-License-Identifier: GPL-3.0-or-later
// The trainer's question before a costly draw, and the ? menu's items that the next run
// remembers.
#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <deque>

#include "TableFixture.h"
#include "TempFolder.h"
#include "cards/CardText.h"
#include "cards/HoldAnalysis.h"
#include "table/CostlyDrawBox.h"

namespace {
// Dealt first in most tests; the pair sits at positions 0 and 1, so hold mask 0b00011 keeps it,
// and these are the faces expected whenever an answer leaves the hand undrawn.
const Hand kJacks = hand("Jh Jd 2h 3d 4c");  // hold the pair

class TrainerTest : public TableFixture {
protected:
    // Finds a menu action by its object name, or null when the form has none by that name.
    QAction* item(const char* name) const { return form->findChild<QAction*>(name); }
    // Trigger flips the checkable item, so this expects it to start unchecked; the assertion ends
    // only this helper, not the calling test.
    void warnBeforeCostlyDraws() const {
        item("Mnu_Warn")->trigger();
        ASSERT_TRUE(item("Mnu_Warn")->isChecked());
    }
    // Deals the cards given, five to be dealt and the rest to be drawn, and clicks the holds.
    void dealAndHold(std::string_view cards, int heldMask) {
        // The first five cards given are dealt; the rest come, in order, to the places not held
        // when the hand is drawn.
        arrange(deck, cards);
        clickDeal();
        // Bit i of the mask holds card i: 0b00101 clicks the holds of cards 0 and 2.
        for (int i = 0; i < 5; ++i) {
            if (heldMask >> i & 1) clickHold(i);
        }
    }
    std::array<bool, 5> holds() const {
        std::array<bool, 5> h{};
        for (int i = 0; i < 5; ++i) h[i] = hold(i)->Holded();
        return h;
    }
    Hand faces() const { return play.cardsShown(); }
};

// The costly-draw questions among the windows a watch saw open.
int questionsSeen(const DialogWatch& watch) {
    // The costly-draw question's text begins "Your holds", so this counts only those windows among
    // everything the watch saw open.
    return int(std::count_if(watch.opened.begin(), watch.opened.end(),
                             [](const QString& text) { return text.startsWith("Your holds"); }));
}

// What the question showed, and the button it was answered with.
struct Question {
    QString title, text, spoken;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton, escapeButton;
    bool seen = false;
};

// Answers the next costly-draw question by clicking the named button, or by a key.
std::shared_ptr<Question> answerQuestion(const QString& button, Qt::Key key = Qt::Key_unknown) {
    // Shared, because the callback fills the record only once the box opens during the next deal
    // click, and the test reads it after that click returns.
    auto seen = std::make_shared<Question>();
    whenModalOpens(
        [seen, button, key](QWidget* modal) {
            // A window of another kind gives null here; the assertion then leaves the callback
            // without answering, and seen stays false.
            auto* box = qobject_cast<CostlyDrawBox*>(modal);
            ASSERT_NE(box, nullptr) << modal->metaObject()->className();
            seen->title = box->windowTitle();
            seen->text = box->text();
            // The label's accessible name is what a screen reader speaks, so it is checked apart
            // from the shown text.
            seen->spoken =
                QAccessible::queryAccessibleInterface(box->findChild<QLabel*>("qt_msgbox_label"))
                    ->text(QAccessible::Name);
            seen->icon = box->icon();
            for (QAbstractButton* b : box->buttons()) seen->buttons << b->text();
            // Object names, or empty when the box has no such button, so a missing default fails
            // the comparison rather than crashing.
            seen->defaultButton = box->defaultButton() ? box->defaultButton()->objectName() : "";
            seen->escapeButton = box->escapeButton() ? box->escapeButton()->objectName() : "";
            seen->seen = true;
            // A key goes to the box itself, which is how Esc is shown to act as Change holds.
            if (key != Qt::Key_unknown) {
                QTest::keyClick(box, key);
            } else {
                box->findChild<QPushButton*>(button)->click();
            }
        },
        "CostlyDrawBox");
    return seen;
}
}  // namespace

TEST_F(TrainerTest, TheQuestionShowsBothHoldsWhatEachReturnsForTheBetAndTheDifference) {
    warnBeforeCostlyDraws();
    // Clearing then typing sets a bet of 5, which scales every figure in the question.
    betBox()->setFocus();
    betBox()->setText("");
    QTest::keyClicks(betBox(), "5");
    // Mask 0b00101 holds cards 0 and 2, Jh and 2h, leaving the pair broken.
    dealAndHold("Jh Jd 2h 3d 4c", 0b00101);  // a Jack and a Two
    auto seen = answerQuestion("changeHolds");
    clickDeal();
    ASSERT_TRUE(seen->seen);
    EXPECT_EQ(seen->title, "Costly draw");
    EXPECT_EQ(seen->icon, QMessageBox::Warning);
    const auto outcomes = HoldAnalysis().allHolds(kJacks);
    // allHolds is indexed by hold mask and its expected() is per coin bet, so each is multiplied
    // by the bet of 5; the shown loss is best minus yours, to four places.
    const double yours = outcomes[0b00101].expected() * 5, best = outcomes[0b00011].expected() * 5;
    const QString expected =
        QStringLiteral(
            "Your holds:  J♥ · 2♥ · ·\nreturn %1 coins on average for the bet of 5.\n\n"
            "The best holds:  J♥ J♦ · · ·\nreturn %2 coins.\n\n"
            "This draw gives away %3 coins on average.")
            .arg(yours, 0, 'f', 4)
            .arg(best, 0, 'f', 4)
            .arg(best - yours, 0, 'f', 4);
    EXPECT_EQ(seen->text, expected);
    EXPECT_EQ(seen->spoken,
              QStringLiteral("Your holds: Jack of hearts, Two of hearts, held, 3 drawn. They "
                             "return %1 coins on average for the bet of 5. The best holds: Jack "
                             "of hearts, Jack of diamonds, held, 3 drawn. They return %2 coins. "
                             "This draw gives away %3 coins on average.")
                  .arg(yours, 0, 'f', 4)
                  .arg(best, 0, 'f', 4)
                  .arg(best - yours, 0, 'f', 4))
        << "the cards by name to a screen reader";
    // Exactly these three captions, whatever their order in the box.
    EXPECT_EQ(seen->buttons.size(), 3);
    for (const char* caption : {"&Draw anyway", "&Hold the best", "&Change holds"}) {
        EXPECT_TRUE(seen->buttons.contains(caption)) << caption;
    }
    EXPECT_EQ(seen->defaultButton, "changeHolds") << "Enter changes nothing";
    EXPECT_EQ(seen->escapeButton, "changeHolds");
}

TEST_F(TrainerTest, NothingHeldIsShownAsFiveCardsDrawn) {
    warnBeforeCostlyDraws();
    dealAndHold("Jh Jd 2h 3d 4c", 0);
    auto seen = answerQuestion("changeHolds");
    clickDeal();
    ASSERT_TRUE(seen->seen);
    // With no card held, every place shows a dot and the hold line adds "(draw five)".
    EXPECT_TRUE(seen->text.startsWith("Your holds:  · · · · ·  (draw five)\n"))
        << seen->text.toStdString();
}

TEST_F(TrainerTest, EachAnswerDoesWhatItSays) {
    struct Case {
        const char* answer;
        Qt::Key key;  // Qt::Key_unknown: a click on the button
        bool drawn;
        std::array<bool, 5> holdsAfter;  // while the hand waits
        DrawWarning logged;
    };
    // Esc must log and behave exactly like a click on Change holds; only Draw anyway draws.
    const Case cases[] = {
        {"drawAnyway", Qt::Key_unknown, true, {}, DrawWarning::DrewAnyway},
        {"changeHolds",
         Qt::Key_unknown,
         false,
         {true, false, true, false, false},
         DrawWarning::ChangedHolds},
        {"changeHolds",
         Qt::Key_Escape,
         false,
         {true, false, true, false, false},
         DrawWarning::ChangedHolds},
        {"holdTheBest",
         Qt::Key_unknown,
         false,
         {true, true, false, false, false},
         DrawWarning::HeldTheBest},
    };
    warnBeforeCostlyDraws();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + (c.key == Qt::Key_Escape ? " by Esc" : ""));
        // The cases run one after another in the same run, so each must add exactly one mistake to
        // the count taken here.
        const std::size_t logged = records.thisRun().mistakes().size();
        // Eight cards: with Jh and 2h held, 3h, 4d and 5c fill places 1, 3 and 4, giving Jh 3h 2h
        // 4d 5c.
        dealAndHold("Jh Jd 2h 3d 4c 3h 4d 5c", 0b00101);
        // Kept so an undrawn hand can be shown to have cost nothing.
        const QString coins = balance();
        auto seen = answerQuestion(c.answer, c.key);
        clickDeal();
        ASSERT_TRUE(seen->seen);
        ASSERT_EQ(records.thisRun().mistakes().size(), logged + 1);
        EXPECT_EQ(records.thisRun().mistakes().back().warning, c.logged);
        EXPECT_EQ(records.thisRun().mistakes().back().heldMask, 0b00101);
        if (c.drawn) {
            EXPECT_TRUE(play.WaitingForDeal());
            EXPECT_EQ(faces(), hand("Jh 3h 2h 4d 5c")) << "the holds as they were";
            EXPECT_TRUE(pauseTimer()->isActive());
            // Ends the pause after the draw so the next case deals a fresh hand.
            endPause();
            continue;
        }
        EXPECT_FALSE(play.WaitingForDeal());
        EXPECT_EQ(faces(), kJacks) << "nothing drawn";
        EXPECT_EQ(balance(), coins);
        EXPECT_FALSE(pauseTimer()->isActive());
        EXPECT_EQ(holds(), c.holdsAfter);
        // Every hold button stays usable, since the hand is still waiting to be drawn.
        for (int i = 0; i < 5; ++i) EXPECT_TRUE(hold(i)->Enabled()) << i;
        EXPECT_TRUE(form->findChild<QAction*>("Mnu_Hint")->isEnabled()) << "the hand is dealt";
        // The hand goes on: the best holds draw unasked; the same ones are asked about again.
        // (The watch closes whatever opens: the question, as Change holds, and a win's
        // double-up window.)
        DialogWatch dialogs;
        clickDeal();
        // Hold the best has already changed the holds to the pair, so no question comes; otherwise
        // the same Jack and Two are asked about once more.
        const bool best = c.answer == std::string("holdTheBest");
        EXPECT_EQ(questionsSeen(dialogs), best ? 0 : 1);
        if (!best) {
            ASSERT_FALSE(play.WaitingForDeal());
            for (int i = 0; i < 5; ++i) {
                // Toggles just the holds that differ from the pair's, leaving cards 0 and 1 held
                // and the rest unheld.
                if (holds()[i] != (i < 2)) clickHold(i);
            }
            clickDeal();
            EXPECT_EQ(questionsSeen(dialogs), 1) << "the pair draws unasked";
        }
        EXPECT_TRUE(play.WaitingForDeal());
        endPause();
    }
}

TEST_F(TrainerTest, NoQuestionForTheBestHoldsForHoldsThatTieWithThemOrWithTheItemOff) {
    struct Case {
        const char* what;
        bool itemOn;
        const char* cards;
        int heldMask;
    };
    // Two cases hold cards whose return ties with the best holds; the last two switch the item
    // off, so even a costly hold draws without a question.
    const Case cases[] = {
        {"the pair of Jacks", true, "Jh Jd 2h 3d 4c", 0b00011},
        {"four Fives without their kicker", true, "5c 5d 6d 5h 5s", 0b11011},
        {"two suited cards as good as the best two", true, "7d 2s 5d 8h Th", 0b11000},
        {"a Jack and a Two, the item off", false, "Jh Jd 2h 3d 4c", 0b00101},
        {"nothing held, the item off", false, "Jh Jd 2h 3d 4c", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Trigger only when the item's state differs, since each trigger flips it.
        if (item("Mnu_Warn")->isChecked() != c.itemOn) item("Mnu_Warn")->trigger();
        arrange(deck, c.cards);
        clickDeal();
        for (int i = 0; i < 5; ++i) {
            if (c.heldMask >> i & 1) clickHold(i);
        }
        DialogWatch dialogs;  // any window that opens is noted and closed
        clickDeal();
        EXPECT_EQ(questionsSeen(dialogs), 0);
        // No question means the draw happens on this click and the hand waits for the next deal.
        EXPECT_TRUE(play.WaitingForDeal()) << "drawn at once";
        endPause();
    }
}

TEST_F(TrainerTest, TheItemsAreRememberedByTheNextTable) {
    struct Case {
        bool warn, sound;
    };
    // Each run reads the settings file afresh, as the program does when it starts.
    std::deque<PlayerSettings> runs;
    for (const Case c : {Case{true, false}, {false, true}, {true, true}, {false, false}}) {
        SCOPED_TRACE(QStringLiteral("warn %1, sound %2").arg(c.warn).arg(c.sound).toStdString());
        if (item("Mnu_Warn")->isChecked() != c.warn) item("Mnu_Warn")->trigger();
        if (item("Mnu_Sound")->isChecked() != c.sound) item("Mnu_Sound")->trigger();
        EXPECT_EQ(play.drawWarning(), c.warn);
        EXPECT_EQ(sounds.on(), c.sound);
        // The program ends; the next run starts with nothing switched on.
        form.reset();
        play.setDrawWarning(false);
        sounds.setOn(false);
        // A fresh settings object on the same path, as a new run would read it.
        PlayerSettings& next = runs.emplace_back(settings.path());
        form = std::make_unique<Form1>(GameServices{random, clock, deck, pictures, sounds, next},
                                       play, rig.games);
        form->show();
        // The items must be checked as saved, and the play and the sounds must follow them too.
        EXPECT_EQ(item("Mnu_Warn")->isChecked(), c.warn);
        EXPECT_EQ(item("Mnu_Sound")->isChecked(), c.sound);
        EXPECT_EQ(play.drawWarning(), c.warn);
        EXPECT_EQ(sounds.on(), c.sound);
    }
    // The last case switched both items off, so the file read next holds false for each.
    form.reset();
    // The file as the desktop's own settings files are written.
    EXPECT_EQ(readBytes(settings.path()), "[General]\nwarnBeforeCostlyDraw=false\nsound=false\n");
}
