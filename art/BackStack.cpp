// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/BackStack.h"

BackStack::BackStack(QWidget* parent) : QWidget(parent) {
    setObjectName("BackStack");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(parent->rect());
    setCardsLeft(0);
}

void BackStack::setCardsLeft(int cards) {
    setAccessibleName(
        QStringLiteral("Deck, %1 %2 left").arg(cards).arg(cards == 1 ? "card" : "cards"));
}

QRect BackStack::backsArea() const {
    QRect area;
    for (const QWidget* back : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!back->isHidden()) area |= back->geometry();
    }
    return area;
}
