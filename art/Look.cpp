// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/Look.h"

#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QPalette>
#include <QStringList>
#include <QWidget>
#include <cmath>

#include "Version.h"

namespace {
// Faces that stand in for the design's: Wine's Tahoma Bold is bold in name and width only and
// draws with regular strokes, so bold Tahoma is DejaVu Sans Condensed Bold, which measures
// within a pixel of it at every size used; Impact, a heavy condensed face, is Liberation Sans
// Narrow Bold, or where version 2 of the Liberation fonts left the narrow faces out (Debian 13),
// URW's Nimbus Sans Narrow Bold: both are drawn to Arial Narrow's measures, so the "$" keeps
// its width; Arial is Liberation Sans, made to Arial's measures.
//
// The texts set in Impact and Arial are the "$", the balance's digits and "Loading...": laid
// out glyph by glyph they come out with the same glyphs at the same places as through the
// OpenType shaper, so those faces skip it, and the shaper never copies their large kerning
// tables into memory. Tahoma's texts kern ("Fo", "Tw") and ligate ("fl"), and keep it.
enum class Weight { Regular, Bold, Either };
enum class Layout { Shaped, GlyphByGlyph };
struct StandIn {
    const char* family;
    Weight weight;
    const char* standInFamily;
    const char* elseFamily;  // where the first is not installed; none: Qt's own fallback
    const char* styleName;   // none: the weight asked for
    Layout layout;
};
constexpr StandIn kStandIns[] = {
    {"Tahoma", Weight::Bold, "DejaVu Sans", nullptr, "Condensed Bold", Layout::Shaped},
    {"Impact", Weight::Regular, "Liberation Sans Narrow", "Nimbus Sans Narrow", "Bold",
     Layout::GlyphByGlyph},
    {"Arial", Weight::Either, "Liberation Sans", nullptr, nullptr, Layout::GlyphByGlyph},
};
}  // namespace

QFont designFont(const QString& family, double points, bool bold) {
    QFont font(family);
    // Set either way, so a widget's font never takes the choice over from its parent's.
    Layout layout = Layout::Shaped;
    for (const StandIn& s : kStandIns) {
        const bool weightMatches =
            s.weight == Weight::Either || (s.weight == Weight::Bold) == bold;
        if (family == QLatin1String(s.family) && weightMatches) {
            QStringList families{QString::fromLatin1(s.standInFamily)};
            if (s.elseFamily) families.append(QString::fromLatin1(s.elseFamily));
            font.setFamilies(families);
            if (s.styleName) {
                font.setStyleName(QString::fromLatin1(s.styleName));
                bold = true;
            }
            layout = s.layout;
        }
    }
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    font.setStyleStrategy(layout == Layout::Shaped ? QFont::PreferDefault
                                                   : QFont::PreferNoShaping);
    return font;
}

void registerDesignFonts() {
    // fontconfig does not search Wine's own fonts; only the regular Tahoma is used from there.
    const QString tahoma = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
    if (QFile::exists(tahoma)) QFontDatabase::addApplicationFont(tahoma);
    QFont::insertSubstitutions("Tahoma", {"DejaVu Sans", "Liberation Sans"});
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

QString productName() { return QString::fromUtf8(version::ProductName); }
