// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <memory>
#include <string>

#include "cards/Deck.h"
#include "cards/DrawCheck.h"
#include "cards/Game.h"
#include "cards/PayoutAmounts.h"
#include "cards/PayoutTable.h"
#include "cards/Sounds.h"
#include "saves/SavableGame.h"
#include "saves/StoredGame.h"
#include "table/TableView.h"
#include "table/UnseenView.h"

inline constexpr int kHandSize = 5;

class GameRecords;
class HandRecorder;

// The play of a hand on the card table: the bet, the deal, the holds, the draw, the payment,
// the pause after a hand, New game and the close question, in the game chosen between hands.
// The main window forwards the player's input here and shows what the view calls tell it.
class HandPlay : public SavableGame {
public:
    static constexpr std::size_t kBetDigits = 3;  // what the bet box holds
    static constexpr int kPauseMs = 1500;
    // The pause reshuffles when CurrentCard is above this: 11 cards or fewer left (above 42 in
    // the deck of 53 cards).
    static constexpr int kReshuffleAbove = 41;
    // A hand takes at most ten cards; a deal with fewer left reshuffles first (only a loaded
    // game can get there).
    static constexpr int kCardsForAHand = 10;

    // The play lives for the whole run; the card table attaches itself once it is up, and
    // detaches itself when it goes.
    HandPlay(Deck& deck, RandomSource& random, const Clock& clock, Sounds& sounds);
    HandPlay(Deck& deck, RandomSource& random, const Clock& clock, Sounds& sounds,
             PayoutTable& table, TableView& view);
    HandPlay(const HandPlay&) = delete;
    HandPlay& operator=(const HandPlay&) = delete;
    // The payout table and the view that show this game from now on.
    void attach(PayoutTable& table, TableView& view);
    // No window shows the game any more: a payout table of its own keeps the amounts.
    void detach();
    // Where each deal and draw is written down from now on; nullptr for nowhere.
    void setRecord(HandRecorder* record) { record_ = record; }
    // The same for every game: each game's hands go to its own record of these.
    void setRecords(GameRecords* records);

    const Game& game() const { return *game_; }
    // Between hands only: the game's table, and a fresh deck of its size; the balance and the
    // bet carry over. False, changing nothing, while a hand or its pause is on.
    bool changeGame(const Game& game);
    // The same without the shuffle, for a table that shuffles as it starts.
    bool useGame(const Game& game);
    // The trainer: while on, a draw whose holds return less than the best ones waits for the
    // player's answer to the view's question.
    void setDrawWarning(bool on) { drawWarning_ = on; }
    bool drawWarning() const { return drawWarning_; }
    // With the warning on, starts building in the background what its first check needs.
    void prepareDrawCheck();

    // The shuffle with its two screen steps: every back shown, the five cards face down.
    void sMix();
    // The bet validation, run whenever the bet box loses the focus.
    void Text1_LostFocus();
    // The player typed into the bet box.
    void betEdited(const std::string& text) {
        bet_ = text;
        betTyped_ = true;
    }

    void dealClicked();  // Deal: deals between hands, draws during one
    void cardClicked(int position);
    void holdClicked(int position);
    void numberKeyReleased(int position);  // keys 1..5 as positions 0..4
    void pauseEnded();
    // A game with no coins left asks "You lose. Start new game?" instead of dealing: a loaded
    // game can have none. True when it asked.
    bool askedBecauseBroke();
    void newGameCommand();
    // The close question; false refuses the close.
    bool closeRequested();

    const std::string& balance() const { return balance_; }
    void setBalance(const std::string& text);
    const std::string& bet() const { return bet_; }
    void setBet(const std::string& text);
    bool WaitingForDeal() const { return waitingForDeal_; }
    bool GameChanged = false;
    bool held(int position) const { return held_.at(position); }
    const Deck& deck() const { return deck_; }
    // The five cards on the table as codes (0 before the first deal).
    std::array<CardCode, kHandSize> cardsShown() const;

    // The game as it stands, to be kept. During a hand, the game as it stood before the deal:
    // the bet back in the balance and the deck at the hand's first card, so the kept game
    // deals that hand again.
    StoredGame storedGame() const override;
    // Takes a kept game back, in this order: the balance, the bet with its validation, the
    // deck position, the deck (or a shuffle when the game holds none), the stack of backs.
    // A game with a problem() is refused and changes nothing. GameChanged is left alone.
    bool restore(const StoredGame& game) override;
    void markUnchanged() override { GameChanged = false; }

private:
    void applyGame(const Game& game);
    DrawCheck& drawCheck();
    void deal();
    // Asks before a costly draw, with the warning on; true when the draw goes ahead.
    bool drawAllowed();
    void draw();
    int heldMask() const;
    void takeCardInto(int position);
    void toggleHold(int position);
    void setHoldEnabled(int position, bool enabled);
    void setHolded(int position, bool held);
    void setBetBoxEnabled(bool enabled);
    void setDealEnabled(bool enabled);
    void setLoadSaveEnabled(bool enabled);
    void addToBalance(double amount);
    void startNewGame();
    bool broke() const;
    void rebuildStack();

    Deck& deck_;
    RandomSource& random_;
    const Clock& clock_;
    Sounds& sounds_;
    PayoutAmounts ownTable_;
    UnseenView unseen_;
    PayoutTable* table_ = &ownTable_;
    TableView* view_ = &unseen_;
    HandRecorder* record_ = nullptr;
    GameRecords* records_ = nullptr;
    const Game* game_;
    // Each game's, made when it is first played and kept: a check whose tables are still being
    // built would wait for them as it went.
    std::array<std::unique_ptr<DrawCheck>, kGameCount> drawChecks_;
    bool drawWarning_ = false;

    std::string balance_ = kStartingBalance;
    std::string bet_ = kFirstBet;
    bool betBoxEnabled_ = true;
    bool waitingForDeal_ = true;
    bool dealEnabled_ = true;
    bool loadSaveEnabled_ = true;
    bool betTyped_ = false;  // typed since the last validation
    int dealtFrom_ = 1;      // the deck position of the hand's first card
    std::array<bool, kHandSize> holdEnabled_{};
    std::array<bool, kHandSize> held_{};
    std::array<std::string, kHandSize> tags_{};
};
