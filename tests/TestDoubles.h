// SPDX-License-Identifier: GPL-3.0-or-later
// Stand-ins for the clock, the random source and the table, so every test is repeatable.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "WrittenCards.h"
#include "cards/Clock.h"
#include "cards/Deck.h"
#include "cards/RandomSource.h"
#include "cards/Sounds.h"
#include "table/TableView.h"

// A clock that never moves unless told.
struct FrozenClock final : Clock {
    float reading = 43200.5f;
    float secondsSinceMidnight() const override { return reading; }
};

// Gives the listed values in turn, then starts over; counts draws and re-seeds.
struct ScriptedRandom final : RandomSource {
    std::vector<double> values{0.5};
    std::size_t nextIndex = 0;
    int draws = 0;
    int reseeds = 0;
    void reseed(float) override { ++reseeds; }
    double next() override {
        ++draws;
        const double value = values[nextIndex % values.size()];
        ++nextIndex;
        return value;
    }
};

// Keeps the sounds asked for, in order.
struct RecordingSounds final : Sounds {
    std::vector<Sound> played;
    void play(Sound sound) override { played.push_back(sound); }
    // The sounds asked for since the last call.
    std::vector<Sound> take() { return std::exchange(played, {}); }
};

// The r that draws card code c: the integer part of r * 52, plus 1, is c.
inline double rFor(int code) { return (code - 1 + 0.5) / 52.0; }

// A card table that only remembers what it was told, and answers questions from a script.
struct RecordingView final : TableView {
    std::string balance, bet;
    bool betBoxEnabled = true;
    std::array<bool, 5> holdEnabled{}, held{};
    std::array<int, 5> shown{};  // card code, or 0 for face down
    std::array<bool, kMostStackBacks + 1> backVisible{};
    bool dealEnabled = true, loadSaveEnabled = true, dealFocused = false;
    int pausesStarted = 0;
    bool handDealt = false;
    std::vector<double> doubleUpWins;
    double doubleUpTakes = -1;  // what the player takes; -1: the win as it stands
    bool answerLose = true, answerNewGame = true;
    std::vector<CostlyDraw> costlyDraws;  // the trainer's questions
    DrawWarning answerCostlyDraw = DrawWarning::ChangedHolds;
    SaveAnswer answerSave = SaveAnswer::No;
    std::vector<std::string> asked;
    int saveWindowsOpened = 0;
    bool programEnded = false;

    const Game* gameShown = nullptr;  // the last game the table was told of
    int busyTimes = 0;                // waits for work the play cannot do without
    bool busy = false;                // waiting now

    int visibleBacks() const {
        int n = 0;
        for (int k = 1; k <= kMostStackBacks; ++k) n += backVisible[k];
        return n;
    }

    void showBalance(const std::string& text) override { balance = text; }
    void showBet(const std::string& text) override { bet = text; }
    void setBetBoxEnabled(bool enabled) override { betBoxEnabled = enabled; }
    void setHoldEnabled(int i, bool enabled) override { holdEnabled[i] = enabled; }
    void setHolded(int i, bool h) override { held[i] = h; }
    void showFace(int i, CardCode code) override { shown[i] = code; }
    void showFaceDown(int i) override { shown[i] = 0; }
    void setBackVisible(int back, bool visible) override { backVisible.at(back) = visible; }
    void setDealEnabled(bool enabled) override { dealEnabled = enabled; }
    void focusDeal() override { dealFocused = true; }
    void setLoadSaveEnabled(bool enabled) override { loadSaveEnabled = enabled; }
    void startPause() override { ++pausesStarted; }
    void setHandDealt(bool dealt) override { handDealt = dealt; }
    void showGame(const Game& game) override { gameShown = &game; }
    void setBusy(bool now) override {
        busy = now;
        busyTimes += now;
    }
    DrawWarning askCostlyDraw(const CostlyDraw& draw) override {
        costlyDraws.push_back(draw);
        asked.push_back("Costly draw");
        return answerCostlyDraw;
    }
    std::vector<std::string> doubleUpHands;
    double playDoubleUp(double win, std::string_view handName) override {
        doubleUpWins.push_back(win);
        doubleUpHands.emplace_back(handName);
        return doubleUpTakes < 0 ? win : doubleUpTakes;
    }
    bool askLoseStartNewGame() override {
        asked.push_back("You lose. Start new game?");
        return answerLose;
    }
    bool askStartNewGame() override {
        asked.push_back("Start new game?");
        return answerNewGame;
    }
    SaveAnswer askSaveGame() override {
        asked.push_back("Save this game?");
        return answerSave;
    }
    bool saveWindowSaves = true;  // the player saves in the window, rather than closing it
    bool openSaveWindow() override {
        ++saveWindowsOpened;
        return saveWindowSaves;
    }
    void endProgram() override { programEnded = true; }
};

// Puts these cards at the deck's next positions, keeping the deck a permutation.
inline void arrange(Deck& deck, std::span<const CardCode> codes) {
    int p = deck.CurrentCard;
    for (CardCode code : codes) {
        for (int q = 1; q <= deck.size(); ++q) {
            if (deck(q) == code) {
                deck.set(q, deck(p));
                deck.set(p, code);
                break;
            }
        }
        ++p;
    }
}
inline void arrange(Deck& deck, std::string_view written) {
    CardsRead read = readCards(written, deck.size());
    if (!read.ok()) throw std::invalid_argument(std::string(written) + ": " + read.error);
    arrange(deck, read.cards);
}

inline void arrangeNoWin(Deck& deck) { arrange(deck, "3h 3d 4c 5s 9h 8d 9c Ts Qh Ad"); }
