// SPDX-License-Identifier: GPL-3.0-or-later
// The menus of the card table and the commands that only open another window.
#include <QActionGroup>
#include <QMenuBar>
#include <QShortcut>

#include "art/Announcer.h"
#include "art/Translations.h"
#include "cards/CardWords.h"
#include "cards/GameTitle.h"
#include "cards/Games.h"
#include "cards/LanguageChoice.h"
#include "cards/NumberText.h"
#include "cards/SoundSwitch.h"
#include "cards/TableReturn.h"
#include "saves/Form4.h"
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
    // The captions come from retranslate(), in the language spoken.
    auto action = [this](QMenu* menu, const QString& name, const QKeySequence& key = {}) {
        QAction* item = menu->addAction(QString());
        item->setObjectName(name);
        item->setShortcut(key);
        return item;
    };

    Mnu1 = menuBar()->addMenu(QString());
    Mnu1->setObjectName("Mnu1");
    Mnu_New = action(Mnu1, "Mnu_New", Qt::Key_F2);
    Mnu_Load = action(Mnu1, "Mnu_Load", Qt::CTRL | Qt::Key_F2);
    Mnu_Save = action(Mnu1, "Mnu_Save", Qt::CTRL | Qt::Key_F3);
    Mnu1->addSeparator()->setObjectName("Mnu1_Line1");
    Mnu_Exit = action(Mnu1, "Mnu_Exit");

    createGameMenu();

    Mnu2 = menuBar()->addMenu(QStringLiteral("?"));
    Mnu2->setObjectName("Mnu2");
    Mnu_ShortCut = Mnu2->addMenu(QString());
    Mnu_ShortCut->setObjectName("Mnu_ShortCut");
    Mnu_Link[0] = action(Mnu_ShortCut, "Mnu_Link(0)");
    Mnu_Link[1] = action(Mnu_ShortCut, "Mnu_Link(1)");
    Mnu2->addSeparator()->setObjectName("Mnu2_Line1");
    Mnu_Hint = action(Mnu2, "Mnu_Hint", Qt::Key_F3);
    Mnu_Hint->setEnabled(false);  // only while a hand is dealt
    Mnu_Statistics = action(Mnu2, "Mnu_Statistics");
    Mnu_Warn = action(Mnu2, "Mnu_Warn");
    Mnu_Warn->setCheckable(true);
    Mnu2->addSeparator()->setObjectName("Mnu2_Line2");
    Mnu_Sound = action(Mnu2, "Mnu_Sound");
    Mnu_Sound->setCheckable(true);
    createLanguageMenu();
    Mnu2->addSeparator()->setObjectName("Mnu2_Line3");
    Mnu_Rules = action(Mnu2, "Mnu_Rules");
    Mnu_About = action(Mnu2, "Mnu_About", Qt::Key_F1);

    connect(Mnu_New, &QAction::triggered, this, [this] { play_.newGameCommand(); });
    // A loaded game without coins asks at once whether to start anew.
    connect(Mnu_Load, &QAction::triggered, this, [this] {
        if (!openSaveLoadWindow(Form4::loadCaption())) return;
        tellGameReplaced(tr("Game loaded"));
        play_.askedBecauseBroke();
    });
    connect(Mnu_Save, &QAction::triggered, this, [this] {
        if (openSaveLoadWindow(Form4::saveCaption())) Announcer::announce(this, tr("Game saved."));
    });
    // Alt+F4 is the window system's close command, which ends in the same place. Where nobody
    // takes it for that (no window manager, a compositor that binds other keys) the table
    // takes it itself, so the key the menu shows works everywhere.
    connect(Mnu_Exit, &QAction::triggered, this, &QWidget::close);
    auto* closeKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);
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
    Mnu_Game = menuBar()->addMenu(QString());
    Mnu_Game->setObjectName("Mnu_Game");
    gameChoices_ = new QActionGroup(this);
    gameChoices_->setExclusive(true);
    // Ctrl and the game's place in the list chooses it, as the menu does, between hands.
    for (const Game& game : Games::all()) {
        const int i = static_cast<int>(game.id);
        QAction* item = Mnu_Game->addAction(QString());
        item->setObjectName(QStringLiteral("Mnu_Games(%1)").arg(i));
        item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + i)));
        item->setCheckable(true);
        item->setChecked(&game == &play_.game());
        gameChoices_->addAction(item);
        connect(item, &QAction::triggered, this, [this, &game] { chooseGame(game); });
        Mnu_Games[i] = item;
    }
}

void Form1::createLanguageMenu() {
    Mnu_Language = Mnu2->addMenu(QString());
    Mnu_Language->setObjectName("Mnu_Language");
    languageChoices_ = new QActionGroup(this);
    languageChoices_->setExclusive(true);
    // Each language by its own name, whatever the language spoken; the desktop's first.
    struct Choice {
        const char* code;
        const char* name;
    };
    static constexpr Choice kChoices[kLanguageChoices] = {{"", ""},          {"en", "English"},
                                                          {"de", "Deutsch"}, {"fr", "Français"},
                                                          {"es", "Español"}, {"ru", "Русский"}};
    for (int i = 0; i < kLanguageChoices; ++i) {
        QAction* item = Mnu_Language->addAction(QString::fromUtf8(kChoices[i].name));
        item->setObjectName(QStringLiteral("Mnu_Languages(%1)").arg(i));
        item->setData(QString::fromLatin1(kChoices[i].code));
        item->setCheckable(true);
        languageChoices_->addAction(item);
        connect(item, &QAction::triggered, this, [this, item] {
            const std::string code = item->data().toString().toStdString();
            if (code != services_.settings.language()) {
                settingsWritten(services_.settings.setLanguage(code));
            }
            speakChosenLanguage();
        });
        Mnu_Languages[i] = item;
    }
}

void Form1::speakChosenLanguage() {
    translations::use(QString::fromStdString(chosenLanguage(
        services_.settings.language(), LanguageEnvironment::current(), kGameLanguages)));
}

void Form1::retranslateMenus() {
    Mnu1->setTitle(tr("Menu"));
    Mnu_New->setText(tr("New game"));
    Mnu_Load->setText(tr("Load game..."));
    Mnu_Save->setText(tr("Save game..."));
    Mnu_Exit->setText(tr("Exit") + QStringLiteral("\tAlt+F4"));
    Mnu_Game->setTitle(tr("Game"));
    for (const Game& game : Games::all()) {
        Mnu_Games[static_cast<int>(game.id)]->setText(gameTitle(game));
    }
    Mnu_ShortCut->setTitle(tr("Make shortcut..."));
    Mnu_Link[0]->setText(tr("...to desktop"));
    Mnu_Link[1]->setText(tr("...to menu \"START\""));
    Mnu_Hint->setText(tr("Hint..."));
    Mnu_Statistics->setText(tr("Statistics..."));
    Mnu_Warn->setText(tr("Warn before a costly draw"));
    Mnu_Sound->setText(tr("Sound"));
    Mnu_Language->setTitle(tr("Language"));
    Mnu_Languages[0]->setText(tr("Desktop's language"));
    Mnu_Rules->setText(tr("Rules..."));
    Mnu_About->setText(tr("About..."));
    menuBar()->setAccessibleName(tr("Menu bar"));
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
    for (QAction* item : Mnu_Languages) {
        item->setChecked(item->data().toString().toStdString() == settings.language());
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
        named << words::card(cards[i], play_.held(i), game.marksWild(cards[i]));
    }
    Announcer::announce(this, anyHeld ? named.join(". ") : words::hand(cards, game));
}

void Form1::tellGameReplaced(const QString& what) {
    // The last hand belonged to the game that is gone.
    setAccessibleDescription({});
    Announcer::announce(this, tr("%1. Coins: %2.").arg(what, Label1->text()));
}

void Form1::RefreshShortcutMenu() { refreshShortcutItems(Mnu_Link); }

void Form1::MakeShortcut(int index) { makeShortcut(index, Mnu_Link, this); }
