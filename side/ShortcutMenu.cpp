// SPDX-License-Identifier: GPL-3.0-or-later
#include "side/ShortcutMenu.h"

#include <QAction>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTranslator>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "Version.h"
#include "art/ProductName.h"
#include "cards/CoreTexts.h"
#include "cards/LanguageChoice.h"
#include "cards/PlayerFolders.h"

namespace {
constexpr int kToolTimeoutMs = 3000;
// A user-dirs file is a few hundred bytes; more is not read.
constexpr std::size_t kUserDirsMaxBytes = 64 * 1024;

// Runs a helper program with its arguments, no shell in between; its output, or nothing when
// it is missing or fails.
QString runTool(const QString& name, const QStringList& arguments) {
    const QString program = QStandardPaths::findExecutable(name);
    if (program.isEmpty()) return {};
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(kToolTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// GNOME's desktop starts a launcher only once it is marked trusted; others need only the
// executable bit, and a failure here leaves a working shortcut that asks before it starts.
void markTrusted(const std::filesystem::path& file) {
    if (!qEnvironmentVariable("XDG_CURRENT_DESKTOP").contains("GNOME", Qt::CaseInsensitive)) {
        return;
    }
    runTool("gio", {"set", QString::fromStdString(file.string()), "metadata::trusted", "true"});
}

shortcuts::MenuItems enabledFlags(const std::array<QAction*, 2>& items) {
    return {items[0]->isEnabled(), items[1]->isEnabled()};
}
}  // namespace

std::vector<shortcuts::Translation> launcherTranslations() {
    // The launchers' words as lupdate finds them; the core writes them.
    [[maybe_unused]] static const char* const kWords[] = {
        QT_TRANSLATE_NOOP("Launcher", "Five-card draw video poker: hold, draw and double up"),
        QT_TRANSLATE_NOOP("Launcher", "Web Site")};
    const std::string comment(shortcuts::kProgramComment), webName(shortcuts::kWebName);
    // Every language the game has goes into the launcher, whichever it speaks now.
    std::vector<shortcuts::Translation> translations;
    for (std::string_view code : kGameLanguages) {
        QTranslator translator;
        if (!translator.load(QStringLiteral(":/i18n/orvat_%1").arg(QLatin1String(code)))) continue;
        const QString translatedComment = translator.translate("Launcher", comment.c_str());
        const QString translatedName = translator.translate("Launcher", webName.c_str());
        if (translatedComment.isEmpty() || translatedName.isEmpty()) continue;
        translations.push_back(
            {std::string(code), translatedComment.toStdString(), translatedName.toStdString()});
    }
    return translations;
}

shortcuts::Folders userShortcutFolders() {
    // The folders' names byte for byte, as the environment gives them.
    const std::string home = playerFolders::home();
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // Read here rather than asked of the user-dirs tool: the table refreshes its commands while
    // it opens, and starting a process then would hold up the first sight of the table.
    std::ifstream userDirs(shortcuts::userDirsFile(configHome ? configHome : "", home),
                           std::ios::binary);
    std::string text(kUserDirsMaxBytes, '\0');
    userDirs.read(text.data(), std::streamsize(text.size()));
    text.resize(std::size_t(userDirs.gcount()));
    return {shortcuts::desktopFolder(text, home),
            shortcuts::programsFolder(dataHome ? dataHome : "", home)};
}

shortcuts::Program thisProgram() {
    shortcuts::Program program{version::ProductName,
                               playerFolders::program(),
                               playerFolders::programName(),
                               version::WebAddress,
                               {},
                               launcherTranslations()};
    // An installed program has its icon in the icon theme, not beside it.
    std::error_code error;
    if (!std::filesystem::exists(shortcuts::iconPath(program), error)) {
        program.themeIcon = version::AppId;
    }
    return program;
}

void refreshShortcutItems(const std::array<QAction*, 2>& items) {
    shortcuts::MenuItems enabled = enabledFlags(items);
    shortcuts::refreshMenu(userShortcutFolders(), version::ProductName, enabled);
    for (int i = 0; i < 2; ++i) items[i]->setEnabled(enabled[i]);
}

void makeShortcut(int index, const std::array<QAction*, 2>& items, QWidget* parent) {
    const shortcuts::Folders folders = userShortcutFolders();
    const shortcuts::Program program = thisProgram();
    const auto error = shortcuts::make(index, folders, program);
    if (!error && index == shortcuts::kDesktop) {
        markTrusted(shortcuts::desktopShortcut(folders, program.productName));
    }
    // Whatever failed, a launcher that was written greys out its command.
    refreshShortcutItems(items);
    if (error) {
        QMessageBox box(QMessageBox::Warning, productName(), coreText(*error), QMessageBox::Ok,
                        parent);
        box.exec();
    }
}
