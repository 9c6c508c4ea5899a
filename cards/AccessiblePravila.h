// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class Pravila;

// The payout table as a screen reader reads it: one list, named by the current win, whose
// items are the nine rows, each a combination with what it pays ("Double pair, 2 coins"), the
// winning one selected. The amounts and the lines are no items of their own.
class AccessiblePravila : public QAccessibleWidget {
public:
    explicit AccessiblePravila(Pravila* table);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    const Pravila* table() const;
};

// Lets the payout table and its rows answer as above. Call once the application exists.
void installPayoutTableRoles();
