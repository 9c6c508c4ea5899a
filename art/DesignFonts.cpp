// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/DesignFonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>
#include <cmath>

namespace {
// Faces that stand in for the design's: Wine's Tahoma Bold is bold in name and width only and
// draws with regular strokes, so bold Tahoma is DejaVu Sans Condensed Bold, which measures
// within a pixel of it at every size used; Impact, a heavy condensed face, is Liberation Sans
// Narrow Bold, or where version 2 of the Liberation fonts left the narrow faces out (Debian 13),
// URW's Nimbus Sans Narrow Bold: both are drawn to Arial Narrow's measures, so the "$" keeps
// its width; Arial is Liberation Sans, made to Arial's measures.
enum class Weight { Regular, Bold, Either };
struct StandIn {
    const char* family;
    Weight weight;
    const char* standInFamily;
    const char* elseFamily;  // where the first is not installed; none: Qt's own fallback
    const char* styleName;   // none: the weight asked for
};
constexpr StandIn kStandIns[] = {
    {"Tahoma", Weight::Bold, "DejaVu Sans", nullptr, "Condensed Bold"},
    {"Impact", Weight::Regular, "Liberation Sans Narrow", "Nimbus Sans Narrow", "Bold"},
    {"Arial", Weight::Either, "Liberation Sans", nullptr, nullptr},
};
}  // namespace

QFont designFont(const QString& family, double points, bool bold) {
    QFont font(family);
    for (const StandIn& s : kStandIns) {
        const bool weightMatches = s.weight == Weight::Either || (s.weight == Weight::Bold) == bold;
        if (family == QLatin1String(s.family) && weightMatches) {
            QStringList families{QString::fromLatin1(s.standInFamily)};
            if (s.elseFamily) families.append(QString::fromLatin1(s.elseFamily));
            font.setFamilies(families);
            if (s.styleName) {
                font.setStyleName(QString::fromLatin1(s.styleName));
                bold = true;
            }
        }
    }
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}

void registerDesignFonts() {
    // fontconfig does not search Wine's own fonts; only the regular Tahoma is used from there.
    const QString tahoma = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
    if (QFile::exists(tahoma)) QFontDatabase::addApplicationFont(tahoma);
    QFont::insertSubstitutions("Tahoma", {"DejaVu Sans", "Liberation Sans"});
}
