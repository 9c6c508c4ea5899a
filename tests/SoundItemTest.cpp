// SPDX-License-Identifier: GPL-3.0-or-later
// The sounds a hand asks for on the card table, through the ? menu's Sound item.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "TableFixture.h"
#include "table/Form2.h"

namespace {
using enum Sound;

// With the Sound item on (true) or off.
class SoundItemTest : public TableFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        if (GetParam()) form->findChild<QAction*>("Mnu_Sound")->trigger();
        ASSERT_EQ(sounds.on(), GetParam());
    }
    // What a step should have asked for: nothing while the item is off.
    std::vector<Sound> expected(std::vector<Sound> asked) const {
        return GetParam() ? asked : std::vector<Sound>{};
    }
};

// Plays the next double-up window: guesses right `wins` times, then wrong once where a card
// allows (a Seven wins both ways), or takes the coins; notes the sounds each step asks for.
std::shared_ptr<std::vector<Sound>> playDoubleUp(int wins, bool thenLose) {
    auto steps = std::make_shared<std::vector<Sound>>();
    whenModalOpens(
        [steps, wins, thenLose](QWidget* modal) {
            auto* window = qobject_cast<Form2*>(modal);
            ASSERT_NE(window, nullptr);
            auto guess = [window](DoubleUp::Guess g) {
                window->findChild<QPushButton*>(g == DoubleUp::Guess::Big ? "Command1" : "Command2")
                    ->click();
            };
            for (int n = 0; n < wins; ++n) {
                const bool big = DoubleUp::wins(DoubleUp::Guess::Big, window->game().NextCard());
                guess(big ? DoubleUp::Guess::Big : DoubleUp::Guess::Small);
                steps->push_back(GuessWon);
            }
            while (thenLose && !window->game().lost()) {
                const CardCode card = window->game().NextCard();
                const bool bigLoses = !DoubleUp::wins(DoubleUp::Guess::Big, card);
                guess(bigLoses ? DoubleUp::Guess::Big : DoubleUp::Guess::Small);
                steps->push_back(window->game().lost() ? GuessLost : GuessWon);
            }
            if (!thenLose) steps->push_back(CoinsTaken);
            window->findChild<QPushButton*>("Command3")->click();  // Take coins, or Close
        },
        "Form2");
    return steps;
}
}  // namespace

TEST_P(SoundItemTest, EachStepOfAHandAsksForItsSoundOnlyWhileTheItemIsOn) {
    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<Sound> asked;
    };
    std::shared_ptr<std::vector<Sound>> doubleUp;
    // A pair of Jacks, then a hand without a win, then four Jacks.
    arrange(deck, "Jh Jd 2h 3d 4c 3h 4d 5c");
    const Step steps[] = {
        {"deal", [this] { clickDeal(); }, {Deal}},
        {"a card held", [this] { clickHold(2); }, {Hold}},
        {"let go by its key", [this] { typeKey(Qt::Key_3); }, {Release}},
        {"the pair held",
         [this] {
             clickHold(0);
             clickHold(1);
         },
         {Hold, Hold}},
        {"a win drawn, doubled and taken",
         [&] {
             doubleUp = playDoubleUp(1, false);
             clickDeal();
         },
         {Draw, Win}},
        {"the pause", [this] { endPause(); }, {}},
        {"a hand without a win",
         [this] {
             arrangeNoWin(deck);
             clickDeal();
             clickDeal();
         },
         {Deal, Draw}},
        {"the pause", [this] { endPause(); }, {}},
        {"four of a kind, the double-up lost",
         [&] {
             arrange(deck, "Jh Jd Jc Js 3h 4h");
             clickDeal();
             for (int i = 0; i < 4; ++i) clickHold(i);
             heard.take();
             doubleUp = playDoubleUp(0, true);
             clickDeal();
         },
         {Draw, BigWin}},
    };
    heard.take();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        doubleUp.reset();
        step.act();
        std::vector<Sound> asked = step.asked;
        if (doubleUp) {
            ASSERT_FALSE(doubleUp->empty()) << "the double-up window was played";
            asked.insert(asked.end(), doubleUp->begin(), doubleUp->end());
        }
        EXPECT_EQ(heard.take(), expected(asked));
    }
    EXPECT_EQ(balance(), "1999") << "the pair doubled and taken; the four lost";
}

INSTANTIATE_TEST_SUITE_P(SoundItem, SoundItemTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });
