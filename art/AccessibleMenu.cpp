// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/AccessibleMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

// The children are the menu's actions, separators and hidden ones included, each asked of the
// installed factory, which gives an action held by a menu an AccessibleMenuItem, so childCount,
// child and indexOfChild all count the same list.
AccessibleMenu::AccessibleMenu(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

QMenu* AccessibleMenu::menu() const { return static_cast<QMenu*>(object()); }

// A menu hangs from its item in the menu bar or the menu it drops down from.
QAccessibleInterface* AccessibleMenu::parent() const {
    // The menu's own action is the item that stands for it in the bar or in the menu above.
    QAction* item = menu()->menuAction();
    for (QObject* holder : item->associatedObjects()) {
        if (qobject_cast<QMenu*>(holder) || qobject_cast<QMenuBar*>(holder)) {
            QAccessibleInterface* holding = QAccessible::queryAccessibleInterface(holder);
            const int index =
                holding ? int(static_cast<QWidget*>(holder)->actions().indexOf(item)) : -1;
            // The path goes through that item's interface, so the reader hears the item before the
            // menu; a holder with no interface or not listing the item is passed over, and with
            // none found the widget's own parent is used.
            if (index >= 0) return holding->child(index);
        }
    }
    return QAccessibleWidget::parent();
}

int AccessibleMenu::childCount() const { return int(menu()->actions().size()); }

QAccessibleInterface* AccessibleMenu::child(int index) const {
    const QList<QAction*> items = menu()->actions();
    return index >= 0 && index < items.size()
               ? QAccessible::queryAccessibleInterface(items.at(index))
               : nullptr;
}

int AccessibleMenu::indexOfChild(const QAccessibleInterface* child) const {
    // An interface whose object is not an action casts to null, which the list does not hold, so
    // it gets -1.
    return child ? int(menu()->actions().indexOf(qobject_cast<QAction*>(child->object()))) : -1;
}

QAccessibleInterface* AccessibleMenu::childAt(int x, int y) const {
    // The reader's point is in screen coordinates; actionAt wants the menu's own.
    QAction* item = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
    return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
}

QAccessibleInterface* AccessibleMenu::focusChild() const {
    // The highlighted item is the one with the focus; with none highlighted there is no focus
    // child.
    QAction* item = menu()->activeAction();
    return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
}
