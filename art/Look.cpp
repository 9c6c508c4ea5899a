// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/Look.h"

#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QPalette>
#include <QWidget>
#include <cmath>

QFont designFont(const QString& family, double points, bool bold) {
    QFont font(family);
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}

void registerDesignFonts() {
    // fontconfig does not search Wine's own fonts.
    for (const char* file : {"tahoma.ttf", "tahomabd.ttf", "symbol.ttf"}) {
        const QString path = QStringLiteral("/usr/share/wine/fonts/") + QLatin1String(file);
        if (QFile::exists(path)) QFontDatabase::addApplicationFont(path);
    }
    // A bare "Impact" can resolve to a dingbat face; a condensed bold sans is close to it.
    QFont::insertSubstitutions("Impact", {"DejaVu Sans Condensed", "Liberation Sans"});
    QFont::insertSubstitutions("Tahoma", {"DejaVu Sans", "Liberation Sans"});
    QFont::insertSubstitutions("Arial", {"Liberation Sans"});
}

void setBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::WindowText, colour);
        palette.setColor(group, QPalette::Text, colour);
    }
    widget->setPalette(palette);
}

QColor textColour(const QWidget* widget) {
    return widget->palette().color(QPalette::Active, QPalette::WindowText);
}

void makeToolWindow(QWidget* window, int widthTwips, int heightTwips) {
    window->setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint);
    window->setFixedSize(twips(widthTwips), twips(heightTwips));
}

void setBaseColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, colour);
    }
    widget->setPalette(palette);
}

void fitRight(QLabel* label, int rightEdge) {
    label->adjustSize();
    label->move(rightEdge - label->width(), label->y());
}
