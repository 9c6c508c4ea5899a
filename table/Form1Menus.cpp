// SPDX-License-Identifier: GPL-3.0-or-later
// The menus of the card table and the commands that only open another window.
#include <QMenuBar>

#include "side/About.h"
#include "side/Form3.h"
#include "side/ShortcutMenu.h"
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

    Mnu2 = menuBar()->addMenu("?");
    Mnu2->setObjectName("Mnu2");
    Mnu_ShortCut = Mnu2->addMenu("Make shortcut...");
    Mnu_ShortCut->setObjectName("Mnu_ShortCut");
    Mnu_Link[0] = action(Mnu_ShortCut, "Mnu_Link(0)", "...to desktop");
    Mnu_Link[1] = action(Mnu_ShortCut, "Mnu_Link(1)", "...to menu \"START\"");
    Mnu2->addSeparator()->setObjectName("Mnu2_Line1");
    Mnu_Rules = action(Mnu2, "Mnu_Rules", "Rules...");
    Mnu_About = action(Mnu2, "Mnu_About", "About...", Qt::Key_F1);

    connect(Mnu_New, &QAction::triggered, this, [this] { play_.newGameCommand(); });
    connect(Mnu_Load, &QAction::triggered, this, [this] { openSaveLoadWindow("Load game"); });
    connect(Mnu_Save, &QAction::triggered, this, [this] { openSaveLoadWindow("Save game"); });
    // "Alt+F4" is only text here: the window system's close command ends in the same place.
    connect(Mnu_Exit, &QAction::triggered, this, &QWidget::close);
    for (int i = 0; i < 2; ++i) {
        connect(Mnu_Link[i], &QAction::triggered, this, [this, i] { MakeShortcut(i); });
    }
    connect(Mnu_Rules, &QAction::triggered, this, &Form1::openRules);
    connect(Mnu_About, &QAction::triggered, this, &Form1::openAbout);
}

void Form1::openRules() {
    Form3 rules(services_.pictures, this);
    rules.exec();
}

void Form1::openAbout() {
    About about(this);
    about.exec();
}

void Form1::RefreshShortcutMenu() { refreshShortcutItems(Mnu_Link); }

void Form1::MakeShortcut(int index) { makeShortcut(index, Mnu_Link, this); }
