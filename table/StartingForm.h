// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "table/GameServices.h"

class Form1;
class QLabel;
class QTimer;

// The splash shown while the program comes up. As soon as it has been drawn its timer
// creates and shows the card table, then the splash closes.
class StartingForm : public QWidget {
    Q_OBJECT
public:
    explicit StartingForm(const GameServices& services, QWidget* parent = nullptr);

signals:
    // The card table is up; the splash is still on screen and closes right after.
    void mainWindowShown(Form1* table);

private:
    void Timer1_Timer();

    GameServices services_;
    QLabel* Label1 = nullptr;  // "Loading..."
    QLabel* Label2 = nullptr;  // who makes the game
    QLabel* Label3 = nullptr;  // product name and version
    QTimer* Timer1 = nullptr;  // brings up the card table once
};
