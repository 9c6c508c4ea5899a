// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/BetBox.h"

#include <QKeyEvent>
#include <QValidator>

namespace {
// Pasted text is held to the digits 0 to 9 too.
class DigitsOnly : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        for (QChar c : input) {
            if (c < '0' || c > '9') return Invalid;
        }
        return Acceptable;
    }
};
}  // namespace

BetBox::BetBox(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(3);
    // A plain white box filling its place, without the style's frame and focus ring.
    setFrame(false);
    setTextMargins(0, 0, 2, 0);
    setValidator(new DigitsOnly(this));
}

void BetBox::keyPressEvent(QKeyEvent* event) {
    // Only characters other than digits are dropped, and Enter. Editing keys type nothing
    // printable (Delete carries "\x7f" under X11, the clipboard keys control characters) and
    // work as usual.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool command =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QString text = event->text();
    const bool typesNonDigit = !command && !text.isEmpty() && text.front().isPrint() &&
                               !(text.front() >= '0' && text.front() <= '9');
    if (enter || typesNonDigit) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void BetBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    selectAll();
    // A click that brings the focus would put the cursor where it lands; keep the selection,
    // so typing replaces the bet.
    selectAllOnRelease_ = event->reason() == Qt::MouseFocusReason;
}

void BetBox::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (selectAllOnRelease_ && !hasSelectedText()) selectAll();
    selectAllOnRelease_ = false;
}

void BetBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Another window (a question box, the double-up window) or a menu taking the focus is not
    // the player leaving the box.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) {
        return;
    }
    emit lostFocus();
}
