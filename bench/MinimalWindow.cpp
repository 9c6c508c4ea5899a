// SPDX-License-Identifier: GPL-3.0-or-later
// The smallest Qt program that shows a window: what the game's start-up is measured against.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("orvat-minimal");
    window.resize(553, 380);
    window.show();
    return app.exec();
}
