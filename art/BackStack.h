// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// Holds the fanned stack of card backs, one for each card left in the deck. It lies over the
// whole window without drawing or taking a click itself, so the backs keep their places in
// the window; to a screen reader the stack is one picture, named by the cards left.
class BackStack : public QWidget {
    Q_OBJECT
public:
    explicit BackStack(QWidget* parent);

    // "Deck, 37 cards left".
    void setCardsLeft(int cards);
    // The backs showing, as one area of the window.
    QRect backsArea() const;
};
