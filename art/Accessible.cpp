// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/Accessible.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "art/AccessibleMenu.h"
#include "art/AccessibleMenuItem.h"
#include "art/BackStack.h"
#include "art/BevelButton.h"
#include "art/ImageBox.h"

namespace {
// The caption, the bevel and the click area inside are one button to the reader; one that
// holds something (a Hold button) is a check box, ticked while it holds.
class AccessibleBevelButton : public QAccessibleWidget {
public:
    explicit AccessibleBevelButton(BevelButton* button)
        : QAccessibleWidget(button,
                            button->checkable() ? QAccessible::CheckBox : QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        const QString own = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && own.isEmpty()) return button()->caption()->text();
        return own;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = button()->checkable();
        s.checked = button()->checked();
        s.pressed = button()->looksPressed();
        return s;
    }
    QStringList actionNames() const override {
        QStringList names{pressAction()};
        if (button()->checkable()) names.prepend(toggleAction());
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction() || (action == toggleAction() && button()->checkable())) {
            if (button()->isEnabled()) emit button()->Click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

private:
    BevelButton* button() const { return static_cast<BevelButton*>(widget()); }
};

// The backs of the deck are one picture, where the backs show.
class AccessibleBackStack : public QAccessibleWidget {
public:
    explicit AccessibleBackStack(BackStack* stack)
        : QAccessibleWidget(stack, QAccessible::Graphic) {}

    QRect rect() const override {
        const auto* stack = static_cast<const BackStack*>(widget());
        const QRect area = stack->backsArea();
        return QRect(stack->mapToGlobal(area.topLeft()), area.size());
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = s.invisible || static_cast<const BackStack*>(widget())->backsArea().isEmpty();
        return s;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
};

QMenu* menuOf(const QAction* action) {
    // An item of the menu bar is the bar's, also while the bar's overflow menu holds it too (a
    // bar too narrow for its items, as it is while the window is being made, puts them there).
    for (QObject* holder : action->associatedObjects()) {
        if (qobject_cast<QMenuBar*>(holder)) return nullptr;
    }
    for (QObject* holder : action->associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(holder)) return menu;
    }
    return nullptr;
}

QAccessibleInterface* gameControls(const QString&, QObject* object) {
    if (auto* button = qobject_cast<BevelButton*>(object)) return new AccessibleBevelButton(button);
    if (auto* stack = qobject_cast<BackStack*>(object)) return new AccessibleBackStack(stack);
    if (auto* menu = qobject_cast<QMenu*>(object)) return new AccessibleMenu(menu);
    if (auto* action = qobject_cast<QAction*>(object)) {
        if (QMenu* menu = menuOf(action)) return new AccessibleMenuItem(menu, action);
    }
    if (auto* picture = qobject_cast<ImageBox*>(object)) {
        return new QAccessibleWidget(picture, QAccessible::Graphic);
    }
    return nullptr;
}
}  // namespace

void installAccessibleRoles() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(gameControls);
}
