// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <array>

#include "table/DoubleUp.h"
#include "table/GameServices.h"

struct Picture;
class ImageBox;
class QLabel;
class QPushButton;

// The double-up window: the win goes on "Big" or "Small" as often as the player likes.
// However it is closed, the amount it shows then is what the player takes.
class Form2 : public QDialog {
    Q_OBJECT
public:
    Form2(const GameServices& services, const Picture& back, QWidget* parent = nullptr);

    // The win the game starts from, as text.
    void setAmount(const QString& text);
    // The name of the winning hand. Shown above the amount where the window system places the
    // window (under Wayland), which may put it over the hand itself.
    void setWinningHand(const QString& name);
    // What closing the window now adds to the coins.
    double takenAmount() const;
    const DoubleUp& game() const { return game_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void guess(DoubleUp::Guess guess);
    void showGame();
    bool previewKey(QKeyEvent* event);

    GameServices services_;
    DoubleUp game_;

    std::array<ImageBox*, DoubleUp::kRowLength + 1> Image1{};  // 0: the hidden card; 1..21 the row
    QLabel* handName_ = nullptr;                               // the winning hand, under Wayland
    QLabel* Label2 = nullptr;                                  // "You won:"
    QLabel* Label1 = nullptr;                                  // the amount at stake
    QPushButton* Command1 = nullptr;                           // guess "Big"
    QPushButton* Command2 = nullptr;                           // guess "Small"
    QPushButton* Command3 = nullptr;  // take the coins, or close after a loss
};
