// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <array>
#include <memory>

#include "table/GameServices.h"
#include "table/HandPlay.h"
#include "table/TableView.h"

class BackStack;
class BetBox;
class GameRecords;
class ImageBox;
class PlayRecord;
class RecordKeeper;
class Pravila;
class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QTimer;
class ucButton;
class ucDeal;
struct TableReturnResult;

// The card table: the payout table, the balance and the bet, the fanned stack of backs, the
// five cards with their hold buttons and the Deal button, in the game chosen from its Game
// menu. It shows what the play of a hand tells it and forwards the player's clicks, keys and
// commands to it.
class Form1 : public QMainWindow, private TableView {
    Q_OBJECT
public:
    static constexpr int kClientWidthTwips = 8295;
    static constexpr int kClientHeightTwips = 5415;

    // The window shows the game that the play of a hand keeps, and each game's records of this
    // run and of all runs for the statistics; both outlive it. It starts in the game the
    // player's settings name, unless a hand of another is on.
    Form1(const GameServices& services, HandPlay& play, GameRecords& records,
          QWidget* parent = nullptr);
    ~Form1() override;

    // The shuffle: a new deck, every back of the stack shown, the five cards face down.
    void sMix();
    // The bet validation.
    void Text1_LostFocus();

    HandPlay& play() { return play_; }
    // The hands of this run in the game in play, for the statistics window.
    const PlayRecord& record() const;
    // The folder the save/load window keeps the slots in, ending in a separator; empty for
    // the usual one.
    void setSavePath(const std::string& folder) { savePath_ = folder; }
    // What the record of all runs has to tell the player (a file set aside, a write that
    // failed), over the table, once it is free.
    void tellRecordNotice();
    // The ? menu's items as the player's settings have them, and what they switch.
    void takeUpSettings();

    static constexpr int kLanguageChoices = 6;  // the desktop's, English and the four others

signals:
    // The player refused a new game after losing every coin: the program ends at once.
    void programEndRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createControls();
    void createStack();
    void createMenus();
    void createGameMenu();
    void createLanguageMenu();
    // The language the settings choose, or the desktop's, spoken from now on.
    void speakChosenLanguage();
    // Every text of the window and its menus in the language spoken.
    void retranslate();
    void retranslateMenus();
    void chooseGame(const Game& game);
    // The controls under the payout table, the window and the stack for the game's table and
    // deck.
    void layOutFor(const Game& game);
    void keepOnScreen();
    // True when the window saved or loaded a game.
    bool openSaveLoadWindow(const QString& caption);
    void openRules();
    void openAbout();
    void openHint();
    void openStatistics();
    void holdOnly(int mask);
    void RefreshShortcutMenu();
    void MakeShortcut(int index);
    bool previewKey(QKeyEvent* event);
    void dealClicked();
    void describeCard(int position);
    // A card face up that the game in play marks as wild.
    bool wildShown(int code) const;
    // Tells a screen reader that another game is on the table, and its coins.
    void tellGameReplaced(const QString& what);
    void describeDeck();
    void tellHold(int position, bool held);
    void tellHolds();
    void Timer1_Timer();
    // A settings file that could not be written is told once a run.
    void settingsWritten(const Message& problem);
    void tellLater(const QString& text);

    // TableView
    void showBalance(const std::string& text) override;
    void showBet(const std::string& text) override;
    void setBetBoxEnabled(bool enabled) override;
    void setHoldEnabled(int position, bool enabled) override;
    void setHolded(int position, bool held) override;
    void showFace(int position, CardCode code) override;
    void showFaceDown(int position) override;
    void setBackVisible(int back, bool visible) override;
    void setDealEnabled(bool enabled) override;
    void focusDeal() override;
    void setLoadSaveEnabled(bool enabled) override;
    void startPause() override;
    void setHandDealt(bool dealt) override;
    void showGame(const Game& game) override;
    void setBusy(bool busy) override;
    DrawWarning askCostlyDraw(const CostlyDraw& draw) override;
    double playDoubleUp(double win, std::string_view handName) override;
    bool askLoseStartNewGame() override;
    bool askStartNewGame() override;
    SaveAnswer askSaveGame() override;
    bool openSaveWindow() override;
    void endProgram() override;

    GameServices services_;
    HandPlay& play_;
    GameRecords& records_;
    // Each game's pay table's figures, once the statistics window has worked them out.
    std::array<std::unique_ptr<TableReturnResult>, kGameCount> tableReturns_;
    int extraHeightTwips_ = 0;  // of the payout table, as the window is laid out
    int backDesign_ = 0;
    std::string savePath_;
    bool settingsProblemTold_ = false;

    Pravila* Pravila1 = nullptr;      // what each combination pays for the bet
    QLabel* Label1 = nullptr;         // the player's coins
    QLabel* Label2 = nullptr;         // the "$" beside the coins
    BetBox* Text1 = nullptr;          // the bet for the next hand
    BackStack* backStack_ = nullptr;  // holds the backs, one to the reader
    // 1..47, and 48 in front of them for a deck of 53: one back per card left.
    std::array<ImageBox*, kMostStackBacks + 1> CardJacket{};
    std::array<ImageBox*, kHandSize> imgCard{};    // the five cards of the hand
    std::array<ucButton*, kHandSize> ucButton1{};  // hold button under each card
    std::array<int, kHandSize> shownCodes_{};      // each card's code face up, else 0
    ucDeal* ucDeal1 = nullptr;                     // deals, then draws
    QTimer* Timer1 = nullptr;                      // the pause after a hand
    // What the screen reader is to be told of the holds just changed, said together.
    QStringList holdNews_;
    // The win of the hand just drawn, and what the double-up game gave of it.
    double win_ = 0;
    double taken_ = 0;

    QMenu* Mnu1 = nullptr;                         // "Menu"
    QAction* Mnu_New = nullptr;                    // starts a new game
    QAction* Mnu_Load = nullptr;                   // loads a saved game
    QAction* Mnu_Save = nullptr;                   // saves the game
    QAction* Mnu_Exit = nullptr;                   // closes the table
    QMenu* Mnu_Game = nullptr;                     // "Game"
    QActionGroup* gameChoices_ = nullptr;          // one of them checked
    std::array<QAction*, kGameCount> Mnu_Games{};  // each game, the table's own first
    QMenu* Mnu2 = nullptr;                         // "?"
    QMenu* Mnu_ShortCut = nullptr;                 // shortcuts to the game
    std::array<QAction*, 2> Mnu_Link{};            // on the desktop, in the start menu
    QAction* Mnu_Rules = nullptr;                  // shows the rules
    QAction* Mnu_About = nullptr;                  // shows version and licence
    QAction* Mnu_Hint = nullptr;                   // the holds of the dealt hand, best first
    QAction* Mnu_Statistics = nullptr;             // the pay table's odds and the player's record
    QAction* Mnu_Warn = nullptr;                   // the trainer's question before a costly draw
    QAction* Mnu_Sound = nullptr;                  // the game's sounds
    QMenu* Mnu_Language = nullptr;                 // the language the windows speak
    QActionGroup* languageChoices_ = nullptr;      // one of them checked
    std::array<QAction*, kLanguageChoices> Mnu_Languages{};  // the desktop's first
};
