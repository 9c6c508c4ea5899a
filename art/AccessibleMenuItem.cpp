// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/AccessibleMenuItem.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>

namespace {
// The caption up to a tab, without the mnemonic marks: "&Save" reads "Save", "&&" reads "&".
QString spokenCaption(const QString& text) {
    QString caption = text.section(QLatin1Char('\t'), 0, 0);
    QString spoken;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // A '&' is dropped and the character after it kept, so "&&" leaves one '&'; a lone '&' at
        // the very end has nothing after it and stays.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
        spoken += caption[i];
    }
    return spoken;
}
}  // namespace

AccessibleMenuItem::AccessibleMenuItem(QMenu* menu, QAction* action)
    : menu_(menu), action_(action) {}

// Both are QPointers, which turn null once their object is deleted, so the item reads invalid from
// then on.
bool AccessibleMenuItem::isValid() const { return menu_ && action_; }

QObject* AccessibleMenuItem::object() const { return action_; }

QWindow* AccessibleMenuItem::window() const { return menu_ ? menu_->windowHandle() : nullptr; }

QAccessibleInterface* AccessibleMenuItem::parent() const {
    return QAccessible::queryAccessibleInterface(menu_);
}

// Only an item that opens a submenu has a child, that menu; child and indexOfChild test childCount
// first, so all three agree.
int AccessibleMenuItem::childCount() const { return action_ && action_->menu() ? 1 : 0; }

QAccessibleInterface* AccessibleMenuItem::child(int index) const {
    return index == 0 && childCount() ? QAccessible::queryAccessibleInterface(action_->menu())
                                      : nullptr;
}

int AccessibleMenuItem::indexOfChild(const QAccessibleInterface* child) const {
    return child && childCount() && child->object() == action_->menu() ? 0 : -1;
}

QString AccessibleMenuItem::text(QAccessible::Text t) const {
    if (!action_) return {};
    switch (t) {
        case QAccessible::Name:
            return spokenCaption(action_->text());
        case QAccessible::Accelerator:
            if (!action_->shortcut().isEmpty()) {
                return action_->shortcut().toString(QKeySequence::NativeText);
            }
            // With no shortcut set, the key text after the first tab stands in: "Exit\tAlt+F4"
            // gives "Alt+F4".
            return action_->text().section(QLatin1Char('\t'), 1);
        case QAccessible::Description:
            return action_->statusTip();
        default:
            return {};
    }
}

QRect AccessibleMenuItem::rect() const {
    if (!menu_ || !action_) return {};
    // The geometry is in the menu's coordinates; readers expect screen ones.
    const QRect place = menu_->actionGeometry(action_);
    return QRect(menu_->mapToGlobal(place.topLeft()), place.size());
}

QAccessible::Role AccessibleMenuItem::role() const {
    // Separators are tested first, so a checkable separator still reads as a separator.
    if (action_ && action_->isSeparator()) return QAccessible::Separator;
    return action_ && action_->isCheckable() ? QAccessible::CheckBox : QAccessible::MenuItem;
}

QAccessible::State AccessibleMenuItem::state() const {
    QAccessible::State s;
    if (!menu_ || !action_) {
        s.invalid = true;
        return s;
    }
    // An item of a closed menu reads as invisible even if its action is visible.
    s.invisible = !menu_->isVisible() || !action_->isVisible();
    s.focusable = !action_->isSeparator();
    s.focused = menu_->activeAction() == action_;
    // Separators read as disabled and unfocusable, so a reader skips them.
    s.disabled = !action_->isEnabled() || action_->isSeparator();
    s.hasPopup = action_->menu() != nullptr;
    s.checkable = action_->isCheckable();
    s.checked = action_->isChecked();
    return s;
}

void* AccessibleMenuItem::interface_cast(QAccessible::InterfaceType type) {
    // Only the action interface is offered, which lets the reader list and run actionNames; any
    // other interface type gets null.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
}

QStringList AccessibleMenuItem::actionNames() const {
    // Disabled items and separators offer no action, and doAction runs only listed names, so they
    // cannot be run.
    if (!action_ || !action_->isEnabled() || action_->isSeparator()) return {};
    // A submenu item only opens its menu; pressing or toggling it is not offered.
    if (action_->menu()) return {showMenuAction()};
    return action_->isCheckable() ? QStringList{toggleAction(), pressAction()}
                                  : QStringList{pressAction()};
}

void AccessibleMenuItem::doAction(const QString& actionName) {
    if (!action_ || !actionNames().contains(actionName)) return;
    if (actionName == showMenuAction()) {
        menu_->setActiveAction(action_);
        // The item is highlighted first, then its menu opens at the item's top-right corner,
        // mapped to the screen.
        action_->menu()->popup(menu_->mapToGlobal(menu_->actionGeometry(action_).topRight()));
        return;
    }
    // As a click on the item: the menu closes and the command runs.
    if (menu_) menu_->close();
    // trigger also flips a checkable action's tick, as a click would.
    action_->trigger();
}

QStringList AccessibleMenuItem::keyBindingsForAction(const QString& actionName) const {
    // Only the press action has a key, and only a set shortcut counts, not key text after a tab.
    if (actionName != pressAction() || !action_ || action_->shortcut().isEmpty()) return {};
    return {action_->shortcut().toString(QKeySequence::NativeText)};
}
