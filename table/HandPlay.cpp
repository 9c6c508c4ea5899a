// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/HandPlay.h"

#include <algorithm>
#include <cmath>

#include "cards/Bound.h"
#include "cards/Games.h"
#include "cards/HandEvaluator.h"
#include "cards/HandRecorder.h"
#include "cards/Module.h"
#include "cards/NumberText.h"
#include "saves/GameRecords.h"

HandPlay::HandPlay(Deck& deck, RandomSource& random, const Clock& clock, Sounds& sounds)
    : deck_(deck), random_(random), clock_(clock), sounds_(sounds), game_(&Games::table()) {}

HandPlay::HandPlay(Deck& deck, RandomSource& random, const Clock& clock, Sounds& sounds,
                   PayoutTable& table, TableView& view)
    : HandPlay(deck, random, clock, sounds) {
    attach(table, view);
}

void HandPlay::attach(PayoutTable& table, TableView& view) {
    table_ = &table;
    view_ = &view;
    table_->setGame(*game_);
}

void HandPlay::detach() {
    ownTable_.setGame(*game_);
    ownTable_.Cost(numberOr0(bet_));
    table_ = &ownTable_;
    view_ = &unseen_;
}

void HandPlay::setRecords(GameRecords* records) {
    records_ = records;
    record_ = records ? &records->of(*game_) : nullptr;
}

bool HandPlay::changeGame(const Game& game) {
    const bool another = &game != game_;
    if (!useGame(game)) return false;
    if (another) sMix();
    return true;
}

bool HandPlay::useGame(const Game& game) {
    if (!loadSaveEnabled_ || !waitingForDeal_) return false;
    if (&game != game_) {
        applyGame(game);
        // The last hand's cards go back into the deck with the rest.
        deck_.CurrentCard = 0;
    }
    return true;
}

void HandPlay::applyGame(const Game& game) {
    game_ = &game;
    deck_.setSize(game.deckSize);
    table_->setGame(game);
    view_->showGame(game);
    Text1_LostFocus();
    if (records_) record_ = &records_->of(game);
    prepareDrawCheck();
}

DrawCheck& HandPlay::drawCheck() {
    auto& check = drawChecks_[static_cast<int>(game_->id)];
    if (!check) check = std::make_unique<DrawCheck>(*game_, game_->fullPay());
    return *check;
}

void HandPlay::sMix() {
    const int backs = stackBacks(deck_.size());
    deck_.shuffle(random_, clock_, [this, backs](int position) {
        if (position <= backs) view_->setBackVisible(position, true);
    });
    for (int i = 0; i < kHandSize; ++i) view_->showFaceDown(i);
}

void HandPlay::setBalance(const std::string& text) {
    balance_ = text;
    view_->showBalance(balance_);
}

void HandPlay::setBet(const std::string& text) {
    bet_ = text;
    view_->showBet(bet_);
}

void HandPlay::Text1_LostFocus() {
    std::string t = bet_;
    const auto value = parseNumber(t);
    if (!value || std::nearbyint(*value) <= 0) {
        t = kFirstBet;
    } else {
        if (*value > kHighestBet) t = std::to_string(kHighestBet);
        // Only between hands: a bet already taken is never cut to what is left of the balance.
        if (betBoxEnabled_ && numberOr0(t) > numberOr0(balance_)) t = balance_;
    }
    if (t != bet_) setBet(t);
    betTyped_ = false;
    table_->Cost(numberOr0(bet_));
}

void HandPlay::dealClicked() {
    if (!dealEnabled_) return;
    if (waitingForDeal_) {
        // Pressing Deal takes the focus from the bet box, so a bet being typed is validated
        // before the deal reads it.
        if (betTyped_) Text1_LostFocus();
        if (askedBecauseBroke()) return;
        deal();
    } else if (drawAllowed()) {
        draw();
    }
}

void HandPlay::prepareDrawCheck() {
    if (drawWarning_) drawCheck().prepare();
}

void HandPlay::deal() {
    // Between hands the pause keeps at least 11 cards; a loaded game may hold fewer than a
    // hand needs, and then the deck is shuffled before it is dealt from.
    if (deck_.cardsLeft() < kCardsForAHand) sMix();
    GameChanged = true;
    waitingForDeal_ = false;
    setBetBoxEnabled(false);
    table_->sWin(0);
    for (int i = 0; i < kHandSize; ++i) setHoldEnabled(i, true);
    if (record_) record_->handDealt(numberOr0(bet_), numberOr0(balance_));
    addToBalance(-numberOr0(bet_));
    dealtFrom_ = deck_.CurrentCard;
    for (int i = 0; i < kHandSize; ++i) takeCardInto(i);
    sounds_.play(Sound::Deal);
    setLoadSaveEnabled(false);
    view_->setHandDealt(true);
    // The holds take the player a while; the check is ready by the draw.
    prepareDrawCheck();
}

std::array<CardCode, kHandSize> HandPlay::cardsShown() const {
    Hand codes{};
    for (int i = 0; i < kHandSize; ++i) codes[i] = static_cast<CardCode>(numberOr0(tags_[i]));
    return codes;
}

int HandPlay::heldMask() const {
    int mask = 0;
    for (int i = 0; i < kHandSize; ++i) mask |= held_[i] << i;
    return mask;
}

bool HandPlay::drawAllowed() {
    if (!drawWarning_) return true;
    const Hand dealt = cardsShown();
    const int held = heldMask();
    DrawCheck& check = drawCheck();
    // A game just chosen may still have its tables in the making: the table waits, and says so.
    const bool waits = !check.ready();
    if (waits) view_->setBusy(true);
    const auto costly = check.costly(dealt, held, numberOr0(bet_));
    if (waits) view_->setBusy(false);
    if (!costly) return true;
    const DrawWarning choice = view_->askCostlyDraw(*costly);
    if (choice == DrawWarning::None) return true;
    if (record_) record_->drawWarned(dealt, held, choice);
    if (choice == DrawWarning::HeldTheBest) {
        for (int i = 0; i < kHandSize; ++i) setHolded(i, costly->bestMask >> i & 1);
    }
    return choice == DrawWarning::DrewAnyway;
}

void HandPlay::draw() {
    view_->setHandDealt(false);
    const Hand dealt = cardsShown();
    const int held = heldMask();
    GameChanged = true;
    waitingForDeal_ = true;
    setBetBoxEnabled(true);
    for (int i = 0; i < kHandSize; ++i) {
        if (!held_[i]) takeCardInto(i);
        // Disabled before released, so the "Hold" caption turns grey.
        setHoldEnabled(i, false);
        setHolded(i, false);
    }
    sounds_.play(Sound::Draw);
    const Hand codes = cardsShown();
    const double win = Module::EvaluateHand(*game_, *table_, codes);
    const int row = game_->rowOf(codes);
    if (win != 0) sounds_.play(game_->bigWin(row) ? Sound::BigWin : Sound::Win);
    const double taken = win != 0 ? view_->playDoubleUp(win, game_->rows[row].name) : 0;
    if (win != 0) addToBalance(taken);
    if (taken > 0) sounds_.play(Sound::CoinsTaken);
    if (record_) {
        record_->handDrawn(dealt, held, codes, win, taken, numberOr0(balance_));
    }
    Text1_LostFocus();
    view_->startPause();
    setDealEnabled(false);
}

void HandPlay::takeCardInto(int position) {
    const int p = deck_.CurrentCard;
    if (const int back = backForPosition(p, deck_.size())) view_->setBackVisible(back, false);
    const CardCode code = deck_.take();
    view_->showFace(position, code);
    tags_[position] = std::to_string(code);
}

void HandPlay::cardClicked(int position) {
    if (holdEnabled_.at(position)) toggleHold(position);
}

void HandPlay::holdClicked(int position) {
    if (holdEnabled_.at(position)) toggleHold(position);
}

void HandPlay::numberKeyReleased(int position) {
    if (!waitingForDeal_) toggleHold(position);
}

void HandPlay::toggleHold(int position) {
    const bool hold = !held_.at(position);
    setHolded(position, hold);
    sounds_.play(hold ? Sound::Hold : Sound::Release);
}

bool HandPlay::broke() const { return numberOr0(balance_) <= 0; }

bool HandPlay::askedBecauseBroke() {
    if (!broke()) return false;
    if (view_->askLoseStartNewGame()) {
        startNewGame();
    } else {
        view_->endProgram();
    }
    return true;
}

void HandPlay::pauseEnded() {
    if (broke()) {
        if (!view_->askLoseStartNewGame()) {
            view_->endProgram();
            return;
        }
        startNewGame();
    } else if (deck_.CurrentCard > kReshuffleAbove + deck_.size() - kCardCount) {
        sMix();
    }
    for (int i = 0; i < kHandSize; ++i) view_->showFaceDown(i);
    setDealEnabled(true);
    view_->focusDeal();
    setLoadSaveEnabled(true);
}

void HandPlay::newGameCommand() {
    if (view_->askStartNewGame()) startNewGame();
}

void HandPlay::startNewGame() {
    if (!waitingForDeal_) view_->setHandDealt(false);
    setBalance(kStartingBalance);
    setBet(kFirstBet);
    setBetBoxEnabled(true);
    Text1_LostFocus();
    sMix();
    waitingForDeal_ = true;
}

bool HandPlay::closeRequested() {
    if (!dealEnabled_) return false;  // the pause after a hand
    if (GameChanged) {
        switch (view_->askSaveGame()) {
            case TableView::SaveAnswer::Cancel:
                return false;
            case TableView::SaveAnswer::Yes:
                // The player asked for the game to be kept: a save window closed without a
                // save, or a save that failed, goes back to the table.
                if (!view_->openSaveWindow()) return false;
                break;
            case TableView::SaveAnswer::No:
                break;
        }
    }
    return true;
}

void HandPlay::addToBalance(double amount) {
    setBalance(shortestText(addBounded(numberOr0(balance_), amount)));
}

void HandPlay::setHoldEnabled(int position, bool enabled) {
    holdEnabled_[position] = enabled;
    view_->setHoldEnabled(position, enabled);
}

void HandPlay::setHolded(int position, bool held) {
    held_[position] = held;
    view_->setHolded(position, held);
}

void HandPlay::setBetBoxEnabled(bool enabled) {
    betBoxEnabled_ = enabled;
    view_->setBetBoxEnabled(enabled);
}

void HandPlay::setDealEnabled(bool enabled) {
    dealEnabled_ = enabled;
    view_->setDealEnabled(enabled);
}

void HandPlay::setLoadSaveEnabled(bool enabled) {
    loadSaveEnabled_ = enabled;
    view_->setLoadSaveEnabled(enabled);
}

StoredGame HandPlay::storedGame() const {
    StoredGame game;
    game.game = game_->id;
    const bool handInPlay = !waitingForDeal_;
    game.balance = handInPlay ? shortestText(numberOr0(balance_) + numberOr0(bet_)) : balance_;
    game.bet = bet_;
    game.currentCard = handInPlay ? dealtFrom_ : deck_.CurrentCard;
    game.deck.emplace(deck_.size());
    for (int p = 1; p <= deck_.size(); ++p) (*game.deck)[p - 1] = deck_(p);
    return game;
}

bool HandPlay::restore(const StoredGame& game) {
    if (!game.problem().empty()) return false;
    if (&game.rules() != game_) applyGame(game.rules());
    // Shown as the number it is, whatever form the file wrote it in ("4.321e3", "0004321").
    setBalance(wholeNumber(game.balance)->digits);
    setBet(game.bet);
    Text1_LostFocus();
    // The bet box shows up to three digits; a kept text of another form ("0050", "5.0", "+5",
    // "1e2") would show another bet than the one played, so it is written by its value.
    const bool digitsOnly =
        std::all_of(bet_.begin(), bet_.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digitsOnly || bet_.size() > kBetDigits) setBet(shortestText(numberOr0(bet_)));
    deck_.CurrentCard = game.currentCard;
    if (game.deck) {
        for (int p = 1; p <= deck_.size(); ++p) {
            deck_.set(p, static_cast<CardCode>((*game.deck)[p - 1]));
        }
        for (int k = 1; k <= stackBacks(deck_.size()); ++k) view_->setBackVisible(k, false);
    } else {
        sMix();
    }
    rebuildStack();
    return true;
}

void HandPlay::rebuildStack() {
    const int c = deck_.CurrentCard;
    if (game_->id != GameId::Table) {
        // The other games' stacks always mirror the cards left.
        for (int k = 1; k <= visibleBackCount(c, deck_.size()); ++k) view_->setBackVisible(k, true);
        return;
    }
    // Not the dealing rule: a restored deck at position c shows the backs 2 .. 47 - c, and
    // dealing catches up with that from back 47 - c on. After a shuffle this shows nothing
    // new.
    for (int i = 1; i <= kStackBacks; ++i) {
        if (c + i < 47 && c < 48) view_->setBackVisible(48 - c - i, true);
    }
}
