// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace {
struct Installed {
    QString code;
    std::unique_ptr<QTranslator> game;
    std::unique_ptr<QTranslator> qt;
};

Installed& installed() {
    static Installed state;
    return state;
}

void remove(std::unique_ptr<QTranslator>& translator) {
    if (!translator) return;
    QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}
}  // namespace

namespace translations {
void use(const QString& code) {
    Installed& now = installed();
    if (code == now.code) return;
    auto game = std::make_unique<QTranslator>();
    // Built into the program; Qt's own are the system's and may be missing: the game then
    // speaks the language all the same, with Qt's few words of its own in English.
    // The file of that very code: QTranslator would take "de" for "de_DE" by itself.
    const QString file = QStringLiteral(":/i18n/orvat_%1.qm").arg(code);
    const bool found = !code.isEmpty() && QFile::exists(file) && game->load(file);
    remove(now.qt);
    remove(now.game);
    now.code.clear();
    // Removing a translator tells the windows, as installing one does.
    if (!found) return;
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_%1").arg(code),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        now.qt = std::move(qt);
    }
    QCoreApplication::installTranslator(game.get());
    now.game = std::move(game);
    now.code = code;
}

QString inUse() { return installed().code; }

QString decimal(double value, int decimals) {
    const QString& code = installed().code;
    if (code.isEmpty()) return QString::number(value, 'f', decimals);
    QLocale locale(code);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}
}  // namespace translations
