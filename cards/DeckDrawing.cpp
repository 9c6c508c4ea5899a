// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/DeckDrawing.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {
constexpr char kModuleName[] = "liborvat-poker-deck.so";

// Absolute paths only, so the dynamic linker searches nowhere else: where the install puts the
// module, seen from the installed program, then the build tree's lib folder, seen from the game
// at the top of the build folder and from the tests and benchmarks one folder below it.
QString findModule() {
    const QString programDir = QCoreApplication::applicationDirPath();
    for (const char* folder : {ORVAT_MODULE_DIR_FROM_BIN, "lib", "../lib"}) {
        const QString path =
            QStringLiteral("%1/%2/%3")
                .arg(programDir, QLatin1String(folder), QLatin1String(kModuleName));
        if (QFileInfo::exists(path)) return path;
    }
    return {};
}
}  // namespace

std::unique_ptr<DeckDrawing> openDeckDrawing(const QString& moduleFile) {
    const QString path = moduleFile.isEmpty() ? findModule() : moduleFile;
    if (path.isEmpty()) {
        qWarning("Card faces: %s is not installed beside the program", kModuleName);
        return nullptr;
    }
    void* module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        qWarning("Card faces: %s", dlerror());
        return nullptr;
    }
    using Open = DeckDrawing* (*)();
    const auto open = reinterpret_cast<Open>(dlsym(module, kOpenDeckDrawing));
    if (!open) {
        qWarning("Card faces: %s has no %s", qPrintable(path), kOpenDeckDrawing);
        return nullptr;
    }
    std::unique_ptr<DeckDrawing> drawing(open());
    if (!drawing) qWarning("Card faces: the drawing in %s cannot be read", qPrintable(path));
    return drawing;
}
