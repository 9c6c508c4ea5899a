// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <string>

class SavableGame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;

// The save/load window: ten slots, a game saved into one or loaded from one. Its caption, set
// by the opener before it is shown, says which of the two it does: "Load game" or "Save game".
class Form4 : public QDialog {
    Q_OBJECT
public:
    // savePath: the folder of the slots as the file system names it, ending in a separator;
    // empty for the usual one.
    Form4(SavableGame& game, const std::string& savePath, QWidget* parent = nullptr);

    // The window's titles, which tell it what to do: the opener sets one.
    static QString saveCaption();
    static QString loadCaption();

private:
    void Timer1_Timer();
    void List1_Click();
    void Command1_Click();
    void SaveSlot();
    void LoadSlot();
    bool saving() const;
    std::string slotFile(int slot) const;
    int chosenSlot() const;
    void warn(const QString& what, const QString& reason);

    SavableGame& game_;
    std::string SavePath_;

    QLineEdit* Text1 = nullptr;       // the name of the chosen slot
    QListWidget* List1 = nullptr;     // the ten slots, filled or empty
    QPushButton* Command1 = nullptr;  // loads or saves the chosen slot
    QPushButton* Command2 = nullptr;  // closes without doing anything
    QLabel* Label1 = nullptr;         // "Cash:"
    QLabel* Label2 = nullptr;         // the balance kept in the chosen slot
    QLabel* Label3 = nullptr;         // "Game:"
    QLabel* Label4 = nullptr;         // the game kept in the chosen slot
    QTimer* Timer1 = nullptr;         // fills the list once the window is up
};
