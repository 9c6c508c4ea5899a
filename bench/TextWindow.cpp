// SPDX-License-Identifier: GPL-3.0-or-later
// A Qt Widgets window that shows one line of text, the game's start-up yardstick: every program
// with text pays the font set-up, as the game does.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel window("Five-card draw video poker");
    window.setWindowTitle("orvat-text");
    window.setAlignment(Qt::AlignCenter);
    window.resize(553, 380);
    window.show();
    return app.exec();
}
