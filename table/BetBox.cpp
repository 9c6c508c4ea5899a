// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/BetBox.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>

BetBox::BetBox(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(3);
    // Pasted text is held to digits too.
    setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), this));
}

void BetBox::keyPressEvent(QKeyEvent* event) {
    // Characters other than the digits and backspace are dropped, Enter included; keys that
    // type nothing (arrows, Delete, Home) work as usual.
    const QString text = event->text();
    if (!text.isEmpty()) {
        const QChar c = text.front();
        const bool allowed = (c >= '0' && c <= '9') || c == QChar(8);
        if (!allowed) {
            event->accept();
            return;
        }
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
    emit lostFocus();
}
