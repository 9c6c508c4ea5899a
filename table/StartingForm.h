// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>

#include "table/GameServices.h"

class Form1;
class HandPlay;
class GameRecords;
class QLabel;
class QTimer;

// The splash shown while the program comes up. Its timer runs from its creation and ticks once:
// it creates and shows the card table then, or as soon as the splash has been drawn if that is
// later. The splash closes once the table is on the screen.
class StartingForm : public QWidget {
    Q_OBJECT
public:
    // The card table it brings up shows this play of a hand and, in its statistics, these records.
    StartingForm(const GameServices& services, HandPlay& play, GameRecords& records,
                 QWidget* parent = nullptr);

    // What the table does not need to show itself (the player's settings, the record of all
    // runs), read once it is drawn; the table then takes up the settings.
    void readAfterTableDrawn(std::function<void()> read) { readLater_ = std::move(read); }

signals:
    // The splash has been drawn; the card table is built right after.
    void painted();
    // The card table is shown; the splash is still on screen and closes once the table has
    // been drawn.
    void mainWindowShown(Form1* table);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Timer1_Timer();
    void showTable();
    void tableDrawn();

    GameServices services_;
    HandPlay& play_;
    GameRecords& records_;
    Form1* table_ = nullptr;
    std::function<void()> readLater_;
    bool drawn_ = false;       // the splash has been drawn once
    bool tableDue_ = false;    // the timer ticked before that
    QLabel* Label1 = nullptr;  // "Loading..."
    QLabel* Label2 = nullptr;  // who makes the game
    QLabel* Label3 = nullptr;  // product name and version
    QTimer* Timer1 = nullptr;  // brings up the card table once
};
