// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "table/TableView.h"

// The table a play of a hand shows to while no window shows it (before the card table is up,
// after it is gone): it shows nothing, takes a win as it stands, answers no to every
// question, and puts none before a draw.
class UnseenView final : public TableView {
public:
    void showBalance(const std::string&) override {}
    void showBet(const std::string&) override {}
    void setBetBoxEnabled(bool) override {}
    void setHoldEnabled(int, bool) override {}
    void setHolded(int, bool) override {}
    void showFace(int, CardCode) override {}
    void showFaceDown(int) override {}
    void setBackVisible(int, bool) override {}
    void setDealEnabled(bool) override {}
    void focusDeal() override {}
    void setLoadSaveEnabled(bool) override {}
    void startPause() override {}
    DrawWarning askCostlyDraw(const CostlyDraw&) override { return DrawWarning::None; }
    double playDoubleUp(double win, std::string_view) override { return win; }
    bool askLoseStartNewGame() override { return false; }
    bool askStartNewGame() override { return false; }
    SaveAnswer askSaveGame() override { return SaveAnswer::No; }
    bool openSaveWindow() override { return false; }
    void endProgram() override {}
};
