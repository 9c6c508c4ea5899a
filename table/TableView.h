// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "cards/CardCode.h"
#include "cards/DrawCheck.h"
#include "cards/Game.h"
#include "cards/PlayRecord.h"

// What the play of a hand shows and asks on the card table. The main window implements it;
// the calls come in the order the steps of a hand make them, and the looks of the buttons
// depend on that order.
class TableView {
public:
    enum class SaveAnswer { Yes, No, Cancel };

    virtual ~TableView() = default;

    virtual void showBalance(const std::string& text) = 0;
    virtual void showBet(const std::string& text) = 0;
    // Enabled and white, or disabled and grey.
    virtual void setBetBoxEnabled(bool enabled) = 0;
    virtual void setHoldEnabled(int position, bool enabled) = 0;
    virtual void setHolded(int position, bool held) = 0;
    virtual void showFace(int position, CardCode code) = 0;
    virtual void showFaceDown(int position) = 0;
    // Back k of the stack, CardJacket(k), k = 1..47.
    virtual void setBackVisible(int back, bool visible) = 0;
    virtual void setDealEnabled(bool enabled) = 0;
    // Deal takes the keyboard focus, so Enter deals the next hand.
    virtual void focusDeal() = 0;
    virtual void setLoadSaveEnabled(bool enabled) = 0;
    virtual void startPause() = 0;
    // True from the deal to the draw, while the holds can be chosen; false again at the draw
    // or a new game. Views that do not care need not listen.
    virtual void setHandDealt(bool /*dealt*/) {}
    // Another game is played from now on, between hands: its payout table and its deck's stack
    // of backs. The shuffle that follows shows the backs.
    virtual void showGame(const Game& /*game*/) {}
    // The play waits for work it cannot do without (the tables of a game just chosen).
    virtual void setBusy(bool /*busy*/) {}

    // The trainer's question before a draw that gives coins away: DrewAnyway draws with the
    // holds, ChangedHolds goes back to the hand, HeldTheBest goes back with the best holds set.
    // None: nobody was there to ask, and the draw goes on.
    virtual DrawWarning askCostlyDraw(const CostlyDraw& draw) = 0;
    // Runs the double-up game on a win, modally, and gives the amount the player takes. The
    // winning hand is named by its payout row.
    virtual double playDoubleUp(double win, std::string_view handName) = 0;
    // "You lose. Start new game?": true for Yes.
    virtual bool askLoseStartNewGame() = 0;
    // "Start new game?": true for Yes.
    virtual bool askStartNewGame() = 0;
    // "Save this game?"
    virtual SaveAnswer askSaveGame() = 0;
    // The save window, modally; returns when it is closed: true when the game was saved.
    virtual bool openSaveWindow() = 0;
    // The program ends at once, asking no window.
    virtual void endProgram() = 0;
};
