// SPDX-License-Identifier: GPL-3.0-or-later
#include "saves/Form4.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <system_error>

#include "Version.h"
#include "art/DesignFonts.h"
#include "art/KeyGate.h"
#include "art/Palette.h"
#include "art/ProductName.h"
#include "art/ScreenCentring.h"
#include "art/ToolWindow.h"
#include "art/Twips.h"
#include "art/WidgetColours.h"
#include "cards/CoreTexts.h"
#include "cards/GameTitle.h"
#include "cards/PlayerFolders.h"
#include "saves/ProfileFile.h"
#include "saves/SavableGame.h"
#include "saves/SaveFile.h"
#include "saves/SaveFolder.h"

namespace {
// A path as the player reads it; the file system's own bytes stay in the std::string.
QString shownPath(const std::string& path) {
    return QDir::toNativeSeparators(QFile::decodeName(QByteArray::fromStdString(path)));
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, int top) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(twipsRect(2760, top, 1215, 375));
    return b;
}
}  // namespace

Form4::Form4(SavableGame& game, const std::string& savePath, QWidget* parent)
    : QDialog(parent), game_(game) {
    setObjectName("Form4");
    setWindowTitle("Form4");
    makeToolWindow(this, 4095, 2580);
    setBackground(this, bgr(palette::kBlack));
    setTextColour(this, bgr(palette::kWhite));
    setFont(designFont("Tahoma", 8.25, true));

    List1 = new QListWidget(this);
    List1->setObjectName("List1");
    List1->setFont(font());  // some styles give item views a font of their own
    List1->setGeometry(twipsRect(120, 480, 2535, 2010));
    List1->setAccessibleName(tr("Save slots"));
    setBaseColour(List1, bgr(palette::kWhite));
    setTextColour(List1, bgr(palette::kBlack));

    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Text1->setFont(font());
    Text1->setReadOnly(true);
    Text1->setAccessibleName(tr("Chosen slot"));
    Text1->setGeometry(twipsRect(120, 120, 2535, 285));
    setBaseColour(Text1, bgr(palette::kLightGrey));
    setTextColour(Text1, bgr(palette::kBlack));

    Command1 = button(this, "Command1", "Command1", 240);
    Command1->setDefault(true);
    Command2 = button(this, "Command2", tr("Cancel"), 600);

    Label1 = new QLabel(tr("Cash:"), this);
    Label1->setObjectName("Label1");
    Label1->setFont(designFont("Tahoma", 9, true));
    setTextColour(Label1, bgr(palette::kLightGrey));
    Label1->move(twips(2760), twips(1080));
    Label1->adjustSize();

    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    Label2->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label2->setAccessibleName(tr("Cash: none"));
    setTextColour(Label2, bgr(palette::kLightGrey));
    Label2->setGeometry(twipsRect(2760, 1320, 1215, 255));

    Label3 = new QLabel(tr("Game:"), this);
    Label3->setObjectName("Label3");
    Label3->setFont(designFont("Tahoma", 9, true));
    setTextColour(Label3, bgr(palette::kLightGrey));
    Label3->move(twips(2760), twips(1680));
    Label3->adjustSize();

    // A game's name may take up to three lines here.
    Label4 = new QLabel(this);
    Label4->setObjectName("Label4");
    Label4->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label4->setWordWrap(true);
    Label4->setAccessibleName(tr("Game: none"));
    setTextColour(Label4, bgr(palette::kLightGrey));
    Label4->setGeometry(twipsRect(2760, 1920, 1215, 600));

    setTabOrder(List1, Text1);
    setTabOrder(Text1, Command1);
    setTabOrder(Command1, Command2);
    List1->setFocus();

    connect(List1, &QListWidget::currentRowChanged, this, &Form4::List1_Click);
    connect(Command1, &QPushButton::clicked, this, &Form4::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    KeyGate::instance().setPreview(this,
                                   [this](QKeyEvent* e) { return escClosesOnRelease(this, e); });

    // Beside the program, or in the player's data folder when the program's folder takes none.
    SavePath_ =
        savePath.empty() ? saveFolder(playerFolders::program(), playerFolders::data()) : savePath;
    // A folder that cannot be made shows when a save is tried.
    std::error_code ignored;
    std::filesystem::create_directories(SavePath_, ignored);

    ScreenCentring::apply(this);

    // The caption is set by the opener after this; the list waits until the window is up.
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(1);
    connect(Timer1, &QTimer::timeout, this, &Form4::Timer1_Timer);
    Timer1->start();
}

QString Form4::saveCaption() { return tr("Save game"); }

QString Form4::loadCaption() { return tr("Load game"); }

bool Form4::saving() const { return windowTitle() == saveCaption(); }

std::string Form4::slotFile(int slot) const { return SavePath_ + slotFileName(slot); }

int Form4::chosenSlot() const { return List1->currentRow() + 1; }

void Form4::Timer1_Timer() {
    Timer1->stop();  // once only
    Command1->setText(saving() ? tr("Save") : tr("Load"));
    Command1->setEnabled(saving());
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const bool filled = slotFilled(slotFile(slot));
        const QString name = QString::fromStdString(slotName(slot));
        auto* item = new QListWidgetItem(
            filled ? tr("Slot %1").arg(name) : tr("Slot %1 (Empty)").arg(name), List1);
        // A screen reader hears the coins a filled slot holds with its line.
        if (filled) {
            const QString cash = QString::fromLatin1(ReadIni(slotFile(slot), "Poker", "Cash", ""));
            item->setData(Qt::AccessibleTextRole, tr("%1, cash: %2").arg(item->text(), cash));
        }
    }
    List1->setCurrentRow(0);
}

void Form4::List1_Click() {
    const int slot = chosenSlot();
    if (slot < 1) return;
    Text1->setText(QString::fromStdString(slotName(slot)));
    // Asked again at each choice: the list lines are not refreshed while the window is open.
    const std::string file = slotFile(slot);
    if (slotFilled(file)) {
        const SlotPreview preview = previewSlot(file);
        Label2->setText(QString::fromLatin1(preview.cash));
        Label2->setAccessibleName(tr("Cash: %1").arg(Label2->text()));
        // A game this program does not know is named as the file names it.
        Label4->setText(
            preview.game
                ? gameTitle(*preview.game)
                : tr("unknown %1").arg(QString::fromLatin1(::quoted(preview.gameKey).c_str())));
        Label4->setAccessibleName(tr("Game: %1").arg(Label4->text()));
        Command1->setEnabled(true);
    } else {
        Label2->clear();
        Label2->setAccessibleName(tr("Cash: none"));
        Label4->clear();
        Label4->setAccessibleName(tr("Game: none"));
        if (!saving()) Command1->setEnabled(false);
    }
}

void Form4::Command1_Click() {
    if (Text1->text().isEmpty()) {
        game_.markUnchanged();
        return;
    }
    if (saving()) {
        SaveSlot();
    } else if (windowTitle() == loadCaption()) {
        LoadSlot();
    } else {
        game_.markUnchanged();
    }
}

void Form4::SaveSlot() {
    const int slot = chosenSlot();
    const std::string file = slotFile(slot);
    if (slotFilled(file)) {
        QMessageBox ask(QMessageBox::Question, productName(), tr("Resave this slot?"),
                        QMessageBox::Yes | QMessageBox::No, this);
        if (ask.exec() != QMessageBox::Yes) {
            game_.markUnchanged();
            return;
        }
    }
    // The old game stays in its slot until the new one is written whole.
    const Message reason = writeSlot(file, game_.storedGame());
    if (!reason.empty()) {
        // GameChanged stays as it was: closing the program still offers to save.
        warn(tr("Slot %1 could not be saved in %2").arg(Text1->text(), shownPath(SavePath_)),
             coreText(reason));
        return;
    }
    game_.markUnchanged();
    accept();
}

void Form4::LoadSlot() {
    const SlotRead read = readSlot(slotFile(chosenSlot()));
    if (!read.sound() || !game_.restore(read.game)) {
        warn(tr("Slot %1 could not be loaded").arg(Text1->text()),
             read.sound() ? tr("the game in it does not fit the table") : coreText(read.problem));
        return;
    }
    game_.markUnchanged();
    accept();
}

void Form4::warn(const QString& what, const QString& reason) {
    QMessageBox box(QMessageBox::Warning, productName(), tr("%1: %2.").arg(what, reason),
                    QMessageBox::Ok, this);
    box.exec();
}
