// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/StartingForm.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include "Version.h"
#include "art/DesignFonts.h"
#include "art/FocusReturn.h"
#include "art/LabelFit.h"
#include "art/LineControl.h"
#include "art/Palette.h"
#include "art/ProductName.h"
#include "art/ScreenCentring.h"
#include "art/StartTrace.h"
#include "art/Twips.h"
#include "art/WidgetColours.h"
#include "saves/GameRecords.h"
#include "table/Form1.h"

namespace {
QLabel* smallLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(designFont("Tahoma", 6.75, false));
    setTextColour(label, bgr(palette::kLightGrey));
    label->adjustSize();
    return label;
}
}  // namespace

StartingForm::StartingForm(const GameServices& services, HandPlay& play, GameRecords& records,
                           QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      services_(services),
      play_(play),
      records_(records) {
    setObjectName("StartingForm");
    setWindowTitle(tr("Loading"));
    setFixedSize(twips(3225), twips(1215));
    setBackground(this, bgr(palette::kNearBlack));
    setTextColour(this, bgr(palette::kWhite));
    setFont(designFont("Tahoma", 8.25, false));
    setCursor(Qt::WaitCursor);

    new LineControl(this, "Line1(0)", 0, 1215, 0, 0, palette::kWhite);
    new LineControl(this, "Line1(1)", 0, 1200, 3225, 1200, palette::kGrey);
    new LineControl(this, "Line1(2)", 3210, 1215, 3210, 0, palette::kGrey);
    new LineControl(this, "Line1(3)", 0, 0, 3225, 0, palette::kWhite);

    Label1 = new QLabel(tr("Loading..."), this);
    Label1->setObjectName("Label1");
    Label1->setFont(designFont("Arial", 14.25, false));
    Label1->setAlignment(Qt::AlignCenter);
    setTextColour(Label1, bgr(palette::kLightGrey));
    Label1->adjustSize();
    // Centred on the place the design gives it.
    Label1->move(twipsRect(975, 442, 1275, 330).center() - Label1->rect().center());

    Label2 = smallLabel(this, "Label2", QString::fromUtf8(version::CompanyName));
    Label2->move(twips(120), twips(960));
    Label3 = smallLabel(
        this, "Label3",
        QStringLiteral("%1 %2.%3").arg(productName()).arg(version::Major).arg(version::Minor));
    Label3->move(Label3->x(), twips(60));
    fitRight(Label3, twips(1890 + 1260));

    ScreenCentring::apply(this);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(1);
    connect(Timer1, &QTimer::timeout, this, &StartingForm::Timer1_Timer);
    Timer1->start();
}

void StartingForm::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (drawn_) return;
    drawn_ = true;
    emit painted();
    // The timer has ticked already: the table comes once this drawing is on its way to the
    // screen, not from inside it.
    if (tableDue_) QMetaObject::invokeMethod(this, &StartingForm::showTable, Qt::QueuedConnection);
}

void StartingForm::Timer1_Timer() {
    Timer1->stop();  // once only
    // The table is built in one go on this thread, and a splash not yet drawn would stay blank
    // all that time: then it waits for the drawing.
    if (drawn_) {
        showTable();
    } else {
        tableDue_ = true;
    }
}

void StartingForm::showTable() {
    traceStart("splash drawn");
    table_ = new Form1(services_, play_, records_);
    traceStart("table built");
    table_->setAttribute(Qt::WA_DeleteOnClose);
    connect(table_, &Form1::programEndRequested, qApp, [] { QCoreApplication::exit(0); });
    ScreenCentring::apply(table_);
    table_->show();
    traceStart("table shown");
    emit mainWindowShown(table_);
    if (table_->windowHandle()->isExposed()) {
        tableDrawn();
    } else {
        table_->windowHandle()->installEventFilter(this);
    }
}

bool StartingForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && table_ && watched == table_->windowHandle() &&
        table_->windowHandle()->isExposed()) {
        watched->removeEventFilter(this);
        // The table draws itself when this event is handled; the splash goes after that.
        QMetaObject::invokeMethod(this, &StartingForm::tableDrawn, Qt::QueuedConnection);
    }
    return false;
}

void StartingForm::tableDrawn() {
    traceStart("table drawn");
    if (readLater_) {
        readLater_();
        table_->takeUpSettings();
        traceStart("settings and record read");
    }
    FocusReturn::activate(table_);
    // A record file that could not be read was set aside: the player is told once, over the
    // table, when the splash has gone.
    table_->tellRecordNotice();
    close();
    deleteLater();
    // Not before: the tables would take the processors from the start-up.
    play_.prepareDrawCheck();
}
