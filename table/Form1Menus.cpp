// SPDX-License-Identifier: GPL-3.0-or-later
// The menus of the card table and the commands that only open another window.
#include <QActionGroup>
#include <QMenuBar>

#include "art/Announcer.h"
#include "cards/GameTitle.h"
#include "cards/Games.h"
#include "cards/NumberText.h"
#include "cards/SoundSwitch.h"
#include "cards/SpokenText.h"
#include "cards/TableReturn.h"
#include "saves/GameRecords.h"
#include "saves/PlayerSettings.h"
#include "saves/RecordKeeper.h"
#include "side/About.h"
#include "side/Form3.h"
#include "side/HintWindow.h"
#include "side/ShortcutMenu.h"
#include "side/StatisticsWindow.h"
#include "table/Form1.h"

void Form1::createMenus() {
    auto action = [this](QMenu* menu, const QString& name, const QString& caption,
                         const QKeySequence& key = {}) {
        QAction* item = menu->addAction(caption);
        item->setObjectName(name);
        item->setShortcut(key);
        return item;
    };

    Mnu1 = menuBar()->addMenu("Menu");
    Mnu1->setObjectName("Mnu1");
    Mnu_New = action(Mnu1, "Mnu_New", "New game", Qt::Key_F2);
    Mnu_Load = action(Mnu1, "Mnu_Load", "Load game...", Qt::CTRL | Qt::Key_F2);
    Mnu_Save = action(Mnu1, "Mnu_Save", "Save game...", Qt::CTRL | Qt::Key_F3);
    Mnu1->addSeparator()->setObjectName("Mnu1_Line1");
    Mnu_Exit = action(Mnu1, "Mnu_Exit", "Exit");

    createGameMenu();

    Mnu2 = menuBar()->addMenu("?");
    Mnu2->setObjectName("Mnu2");
    Mnu_ShortCut = Mnu2->addMenu("Make shortcut...");
    Mnu_ShortCut->setObjectName("Mnu_ShortCut");
    Mnu_Link[0] = action(Mnu_ShortCut, "Mnu_Link(0)", "...to desktop");
    Mnu_Link[1] = action(Mnu_ShortCut, "Mnu_Link(1)", "...to menu \"START\"");
    Mnu2->addSeparator()->setObjectName("Mnu2_Line1");
    Mnu_Hint = action(Mnu2, "Mnu_Hint", "Hint...", Qt::Key_F3);
    Mnu_Hint->setEnabled(false);  // only while a hand is dealt
    Mnu_Statistics = action(Mnu2, "Mnu_Statistics", "Statistics...");
    Mnu_Warn = action(Mnu2, "Mnu_Warn", "Warn before a costly draw");
    Mnu_Warn->setCheckable(true);
    Mnu2->addSeparator()->setObjectName("Mnu2_Line2");
    Mnu_Sound = action(Mnu2, "Mnu_Sound", "Sound");
    Mnu_Sound->setCheckable(true);
    Mnu2->addSeparator()->setObjectName("Mnu2_Line3");
    Mnu_Rules = action(Mnu2, "Mnu_Rules", "Rules...");
    Mnu_About = action(Mnu2, "Mnu_About", "About...", Qt::Key_F1);

    connect(Mnu_New, &QAction::triggered, this, [this] { play_.newGameCommand(); });
    // A loaded game without coins asks at once whether to start anew.
    connect(Mnu_Load, &QAction::triggered, this, [this] {
        if (!openSaveLoadWindow("Load game")) return;
        tellGameReplaced("Game loaded");
        play_.askedBecauseBroke();
    });
    connect(Mnu_Save, &QAction::triggered, this, [this] {
        if (openSaveLoadWindow("Save game")) Announcer::announce(this, "Game saved.");
    });
    // "Alt+F4" is only text here: the window system's close command ends in the same place.
    connect(Mnu_Exit, &QAction::triggered, this, &QWidget::close);
    for (int i = 0; i < 2; ++i) {
        connect(Mnu_Link[i], &QAction::triggered, this, [this, i] { MakeShortcut(i); });
    }
    connect(Mnu_Rules, &QAction::triggered, this, &Form1::openRules);
    connect(Mnu_About, &QAction::triggered, this, &Form1::openAbout);
    connect(Mnu_Hint, &QAction::triggered, this, &Form1::openHint);
    connect(Mnu_Statistics, &QAction::triggered, this, &Form1::openStatistics);

    takeUpSettings();
    connect(Mnu_Warn, &QAction::toggled, this, [this](bool on) {
        settingsWritten(services_.settings.setWarnBeforeCostlyDraw(on));
        play_.setDrawWarning(on);
        play_.prepareDrawCheck();
    });
    connect(Mnu_Sound, &QAction::toggled, this, [this](bool on) {
        settingsWritten(services_.settings.setSound(on));
        services_.sounds.setOn(on);
    });
}

void Form1::createGameMenu() {
    Mnu_Game = menuBar()->addMenu(tr("Game"));
    Mnu_Game->setObjectName("Mnu_Game");
    gameChoices_ = new QActionGroup(this);
    gameChoices_->setExclusive(true);
    // Ctrl and the game's place in the list chooses it, as the menu does, between hands.
    for (const Game& game : Games::all()) {
        const int i = static_cast<int>(game.id);
        QAction* item = Mnu_Game->addAction(gameTitle(game));
        item->setObjectName(QStringLiteral("Mnu_Games(%1)").arg(i));
        item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + i)));
        item->setCheckable(true);
        item->setChecked(&game == &play_.game());
        gameChoices_->addAction(item);
        connect(item, &QAction::triggered, this, [this, &game] { chooseGame(game); });
        Mnu_Games[i] = item;
    }
}

void Form1::takeUpSettings() {
    // As the player left them last time; the tables the warning needs are built once the
    // table is up, not now. Taking them up writes nothing.
    const PlayerSettings& settings = services_.settings;
    {
        const QSignalBlocker quietWarn(Mnu_Warn), quietSound(Mnu_Sound);
        Mnu_Warn->setChecked(settings.warnBeforeCostlyDraw());
        Mnu_Sound->setChecked(settings.sound());
    }
    play_.setDrawWarning(Mnu_Warn->isChecked());
    services_.sounds.setOn(Mnu_Sound->isChecked());
}

void Form1::openRules() {
    Form3 rules(services_.pictures, play_.game(), this);
    rules.exec();
}

void Form1::openAbout() {
    About about(this);
    about.exec();
}

void Form1::openHint() {
    if (play_.WaitingForDeal()) return;
    int heldMask = 0;
    for (int i = 0; i < kHandSize; ++i) heldMask |= play_.held(i) << i;
    HintWindow hint(
        play_.game(), play_.cardsShown(), numberOr0(play_.bet()), heldMask,
        [this](int mask) { holdOnly(mask); }, this);
    hint.exec();
}

void Form1::holdOnly(int mask) {
    // Through the hold buttons' own command, so the table shows it as a click would.
    for (int i = 0; i < kHandSize; ++i) {
        if (play_.held(i) != bool(mask >> i & 1)) play_.holdClicked(i);
    }
}

void Form1::openStatistics() {
    const Game& game = play_.game();
    auto& known = tableReturns_[static_cast<int>(game.id)];
    StatisticsWindow statistics(records_.of(game), known.get(), this);
    statistics.exec();
    if (!known && statistics.tableReady()) {
        known = std::make_unique<TableReturnResult>(statistics.table());
    }
}

void Form1::setHandDealt(bool dealt) {
    Mnu_Hint->setEnabled(dealt);
    if (!dealt) return;
    // The last hand's outcome is kept until now.
    setAccessibleDescription({});
    // A hold carried into the hand (a new game started during the last one) is said with it.
    const Hand cards = play_.cardsShown();
    const Game& game = play_.game();
    QStringList named;
    bool anyHeld = false;
    for (int i = 0; i < kHandSize; ++i) {
        anyHeld = anyHeld || play_.held(i);
        named << QString::fromStdString(
            cardAccessibleName(cards[i], play_.held(i), game.marksWild(cards[i])));
    }
    Announcer::announce(
        this, anyHeld ? named.join(". ") : QString::fromStdString(spokenHand(cards, game)));
}

void Form1::tellGameReplaced(const QString& what) {
    // The last hand belonged to the game that is gone.
    setAccessibleDescription({});
    Announcer::announce(this, QStringLiteral("%1. Coins: %2.").arg(what, Label1->text()));
}

void Form1::RefreshShortcutMenu() { refreshShortcutItems(Mnu_Link); }

void Form1::MakeShortcut(int index) { makeShortcut(index, Mnu_Link, this); }
