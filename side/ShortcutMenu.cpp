// SPDX-License-Identifier: GPL-3.0-or-later
#include "side/ShortcutMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>

#include "Version.h"
#include "art/ProductName.h"

namespace {
constexpr int kToolTimeoutMs = 3000;
// A user-dirs file is a few hundred bytes; more is not read.
constexpr qint64 kUserDirsMaxBytes = 64 * 1024;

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

shortcuts::Folders userShortcutFolders() {
    const std::string home = QDir::homePath().toStdString();
    // Read here rather than asked of the user-dirs tool: the table refreshes its commands while
    // it opens, and starting a process then would hold up the first sight of the table.
    QFile userDirs(QString::fromStdString(
        shortcuts::userDirsFile(qEnvironmentVariable("XDG_CONFIG_HOME").toStdString(), home)
            .string()));
    QByteArray text;
    if (userDirs.open(QIODevice::ReadOnly)) text = userDirs.read(kUserDirsMaxBytes);
    return {shortcuts::desktopFolder(std::string_view(text.constData(), text.size()), home),
            shortcuts::programsFolder(qEnvironmentVariable("XDG_DATA_HOME").toStdString(), home)};
}

shortcuts::Program thisProgram() {
    shortcuts::Program program{
        version::ProductName,
        QCoreApplication::applicationDirPath().toStdString(),
        QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString(),
        version::WebAddress,
        {}};
    // An installed program has its icon in the icon theme, not beside it.
    if (!QFileInfo::exists(QString::fromStdString(shortcuts::iconPath(program)))) {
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
        QMessageBox box(QMessageBox::Warning, productName(), QString::fromStdString(*error),
                        QMessageBox::Ok, parent);
        box.exec();
    }
}
