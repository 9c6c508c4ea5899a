// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/AccessiblePravila.h"

#include <QLabel>

#include "cards/PayoutTable.h"
#include "cards/Pravila.h"

namespace {
// A row, on the label of its combination's name. The labels come before the table knows them
// as its rows, so which row is asked each time.
class AccessiblePayoutRow : public QAccessibleWidget {
public:
    // The role given here is only a starting value; role() works out the role again on every call.
    AccessiblePayoutRow(QLabel* label, const Pravila* table)
        : QAccessibleWidget(label, QAccessible::ListItem), table_(table) {}

    // A label that is not among the table's row names (a negative row) reads as plain static text
    // instead of a list item.
    QAccessible::Role role() const override {
        return row() >= 0 ? QAccessible::ListItem : QAccessible::StaticText;
    }
    QString text(QAccessible::Text t) const override {
        // A label that is not a row speaks its own text. A row answers its Name with the table's
        // spoken form of that row, and every other kind of text with an empty string.
        if (row() < 0) return static_cast<const QLabel*>(widget())->text();
        return t == QAccessible::Name ? table_->spokenRow(row()) : QString();
    }
    // The whole row, the amount included.
    QRect rect() const override {
        const QWidget* name = widget();
        // The label's y is taken within the table, which is its parent. The rect starts at the
        // table's left edge and spans its whole width, so the amount is covered too, and it is
        // then mapped to screen coordinates.
        return QRect(table_->mapToGlobal(QPoint(0, name->y())),
                     QSize(table_->width(), name->height()));
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.selectable = row() >= 0;
        // A row is selected only while the table highlights it; a label that is not a row is
        // neither selectable nor selected.
        s.selected = row() >= 0 && table_->rowHighlighted(row());
        return s;
    }

private:
    int row() const { return table_->rowOfName(widget()); }

    const Pravila* table_;
};

// A Pravila gets the list interface, and a QLabel whose parent is a Pravila gets the row
// interface. For any other object the factory returns nullptr, leaving it to Qt's other
// interfaces. The class name argument is not used.
QAccessibleInterface* payoutTableRoles(const QString&, QObject* object) {
    if (auto* table = qobject_cast<Pravila*>(object)) return new AccessiblePravila(table);
    auto* label = qobject_cast<QLabel*>(object);
    auto* table = label ? qobject_cast<Pravila*>(label->parent()) : nullptr;
    return table ? new AccessiblePayoutRow(label, table) : nullptr;
}
}  // namespace

AccessiblePravila::AccessiblePravila(Pravila* table)
    : QAccessibleWidget(table, QAccessible::List) {}

const Pravila* AccessiblePravila::table() const { return static_cast<const Pravila*>(widget()); }

int AccessiblePravila::childCount() const { return table()->rowCount(); }

QAccessibleInterface* AccessiblePravila::child(int index) const {
    // An index out of range gives nullptr. The row's name label is queried, which brings it back
    // through payoutTableRoles as an AccessiblePayoutRow.
    if (index < 0 || index >= childCount()) return nullptr;
    return QAccessible::queryAccessibleInterface(table()->rowName(index));
}

int AccessiblePravila::indexOfChild(const QAccessibleInterface* child) const {
    // A null child gives -1; any other child gives whatever row the table finds for its object.
    return child ? table()->rowOfName(child->object()) : -1;
}

QAccessibleInterface* AccessiblePravila::childAt(int x, int y) const {
    // Rows are scanned in order, and the first whose rect contains the point wins. The rects are
    // in screen coordinates, so x and y must be too.
    for (int row = 0; row < childCount(); ++row) {
        QAccessibleInterface* item = child(row);
        if (item && item->rect().contains(x, y)) return item;
    }
    return nullptr;
}

void installPayoutTableRoles() {
    // The static flag keeps the factory from being installed more than once, however often this is
    // called.
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(payoutTableRoles);
}
