// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/BackStack.h"

BackStack::BackStack(QWidget* parent) : QWidget(parent) {
    setObjectName("BackStack");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(parent->rect());
    setCardsLeft(0);
}

void BackStack::setCardsLeft(int cards) {
    // English says its one card in a form of its own; the translations have their plurals.
    const QString name = tr("Deck, %n card(s) left", nullptr, cards);
    setAccessibleName(
        name.contains(QStringLiteral("(s)"))
            ? QStringLiteral("Deck, %1 %2 left").arg(cards).arg(cards == 1 ? "card" : "cards")
            : name);
}

QRect BackStack::backsArea() const {
    QRect area;
    for (const QWidget* back : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!back->isHidden()) area |= back->geometry();
    }
    return area;
}
