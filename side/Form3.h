// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <vector>

#include "cards/GameGuide.h"

class DropDownList;
class ImageBox;
class QKeyEvent;
class QLabel;
class QTimer;
class Standart;

// The rules window: an example hand for each combination of the game in play and what it pays
// for the bet. It steps through the combinations by itself until the player opens the list or
// presses a key in it; from then on the player picks them. The games beside the table's own
// show their rules in a few lines under the cards, the double-up's among them.
class Form3 : public QDialog {
    Q_OBJECT
public:
    static constexpr int kExamples = 9;  // of the table's own game
    static constexpr int kStepMs = 1500;

    // The table's own game.
    explicit Form3(Standart& pictures, QWidget* parent = nullptr);
    Form3(Standart& pictures, const Game& game, QWidget* parent = nullptr);

    // The combinations the list holds, lowest first.
    int exampleCount() const { return int(examples_.size()); }
    // Shows list entry `index`: its name selected, its multiplier and its five cards.
    void ShowExample(int index);
    // One tick of the stepping: the next example.
    void Timer1_Timer();
    // Whether the window still steps by itself.
    bool stepping() const;
    int NextExample() const { return NextExample_; }

signals:
    void exampleShown(int index);

private:
    void stopStepping();
    void Combo1_Click(int index);
    bool previewKey(QKeyEvent* event);

    Standart& pictures_;
    const Game& game_;
    std::vector<RowExample> examples_;
    std::uint8_t NextExample_ = 0;
    bool showing_ = false;

    DropDownList* Combo1 = nullptr;      // the combinations, lowest first
    QLabel* Label1 = nullptr;            // what the combination pays, "× 35"
    std::array<ImageBox*, 5> imgCard{};  // the example hand
    QLabel* rules_ = nullptr;            // the other games' rules, under the cards
    QTimer* Timer1 = nullptr;            // steps to the next example
};
