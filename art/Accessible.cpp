// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/Accessible.h"

#include <QAccessibleWidget>
#include <QLabel>

#include "art/BevelButton.h"
#include "art/ImageBox.h"

namespace {
// The caption, the bevel and the click area inside are one button to the reader.
class AccessibleBevelButton : public QAccessibleWidget {
public:
    explicit AccessibleBevelButton(BevelButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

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
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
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

QAccessibleInterface* gameControls(const QString&, QObject* object) {
    if (auto* button = qobject_cast<BevelButton*>(object)) return new AccessibleBevelButton(button);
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
