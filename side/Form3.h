// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

class DropDownList;
class ImageBox;
class QKeyEvent;
class QLabel;
class QTimer;
class Standart;

// The rules window: an example hand for each combination and what it pays for the bet. It
// steps through the combinations by itself until the player opens the list or presses a key
// in it; from then on the player picks them.
class Form3 : public QDialog {
    Q_OBJECT
public:
    static constexpr int kExamples = 9;
    static constexpr int kStepMs = 1500;

    explicit Form3(Standart& pictures, QWidget* parent = nullptr);

    // Shows list entry `index`, 0..8: its name selected, its multiplier and its five cards.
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
    std::uint8_t NextExample_ = 0;
    bool showing_ = false;

    DropDownList* Combo1 = nullptr;      // the combinations, lowest first
    QLabel* Label1 = nullptr;            // what the combination pays, "× 35"
    std::array<ImageBox*, 5> imgCard{};  // the example hand
    QTimer* Timer1 = nullptr;            // steps to the next example
};
