// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/BetBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QValidator>

namespace {
// Pasted text keeps its digits 0 to 9 and loses every other character.
class DigitsOnly : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& cursor) const override {
        QString digits;
        for (qsizetype i = 0; i < input.size(); ++i) {
            if (input[i] >= '0' && input[i] <= '9') {
                digits += input[i];
            } else if (i < cursor) {
                --cursor;
            }
        }
        input = digits;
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
    if (event->matches(QKeySequence::Paste)) {
        // The digits of the clipboard, before the box cuts the text to its three characters.
        QString digits = QGuiApplication::clipboard()->text();
        int end = int(digits.size());
        validator()->validate(digits, end);
        insert(digits);
        event->accept();
        return;
    }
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
