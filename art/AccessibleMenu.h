// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class QMenu;

// A drop-down menu as a screen reader reads it, its items those of AccessibleMenuItem: the
// toolkit's own menu knows only its own kind of item, and would not own an item that reads as a
// check box.
class AccessibleMenu : public QAccessibleWidget {
public:
    explicit AccessibleMenu(QMenu* menu);

    QAccessibleInterface* parent() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    QMenu* menu() const;
};
