// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

// Has the screen reader say a short text, an outcome the player did not move the focus to,
// without taking the focus from where the player left it. Qt 6.8 and later send it as an
// announcement; before, an unseen notification in the program's main window shows with the text
// as its name, which screen readers speak as it shows. Nothing is drawn either way.
//
// A window that does not have the keyboard yet (one just opened, or one under a window that
// just closed) says it once it has: what the screen reader says of the window coming up would
// cut it short.
class Announcer : public QObject {
    Q_OBJECT
public:
    static Announcer& instance();
    static void announce(QWidget* from, const QString& text);

signals:
    // Each text as it goes to the screen reader.
    void said(const QString& text);

private:
    explicit Announcer(QObject* parent);
};
