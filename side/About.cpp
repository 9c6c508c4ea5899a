// SPDX-License-Identifier: GPL-3.0-or-later
#include "side/About.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPolygon>
#include <QRegion>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include "Version.h"
#include "art/AboutPictures.h"
#include "art/AppIcon.h"
#include "art/DesignFonts.h"
#include "art/ImageBox.h"
#include "art/KeyGate.h"
#include "art/LineControl.h"
#include "art/Palette.h"
#include "art/PenLine.h"
#include "art/ProductName.h"
#include "art/ScreenCentring.h"
#include "art/Twips.h"
#include "art/WidgetColours.h"
#include "art/WindowSystem.h"
#include "side/ColourCycle.h"

namespace {
QString webAddress() { return QString::fromUtf8(version::WebAddress); }

QLabel* label(QWidget* parent, const char* name, const QString& text, const QFont& font,
              std::uint32_t colour, QPoint at) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(font);
    setTextColour(l, bgr(colour));
    l->adjustSize();
    l->move(at);
    return l;
}

// The outline lines, from their first point to their second, in pixels, with their widths.
struct Stroke {
    QPoint from, to;
    int width;
};
constexpr std::array<Stroke, 20> kBorder{{
    {{40, 1}, {1, 40}, 2},      {{1, 40}, {16, 55}, 2},      {{16, 55}, {16, 172}, 1},
    {{16, 172}, {105, 261}, 2}, {{105, 261}, {105, 368}, 1}, {{105, 368}, {527, 368}, 1},
    {{527, 368}, {527, 44}, 1}, {{528, 44}, {485, 1}, 2},    {{26, 77}, {26, 141}, 2},
    {{26, 141}, {201, 141}, 2}, {{201, 141}, {238, 104}, 2}, {{238, 104}, {238, 57}, 2},
    {{238, 57}, {185, 110}, 2}, {{185, 110}, {208, 110}, 2}, {{208, 110}, {208, 126}, 2},
    {{208, 126}, {46, 126}, 2}, {{46, 126}, {46, 110}, 2},   {{46, 110}, {71, 110}, 2},
    {{71, 110}, {32, 71}, 2},   {{32, 71}, {26, 77}, 2},
}};

constexpr Qt::KeyboardModifiers kShiftState =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
}  // namespace

About::About(QWidget* parent) : QDialog(parent) {
    setObjectName("About");
    setWindowTitle(tr("About"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFixedSize(twips(7920), twips(5535));
    setBackground(this, bgr(palette::kNearBlack));
    setFont(designFont("Tahoma", 8.25, true));

    createControls();
    KeyGate::instance().setPreview(this, [this](QKeyEvent* e) { return previewKey(e); });
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    // A tick every 16 ms, not every millisecond: a turn of the wheel takes about 5 s and the
    // colours never flash.
    Timer1->setInterval(kColourTickMs);
    connect(Timer1, &QTimer::timeout, this, &About::Timer1_Timer);
    Timer1->start();

    // The load, in order.
    const auto& outline = WindowOutline();
    const QRegion shape(QPolygon(QList<QPoint>(outline.begin(), outline.end() - 1)),
                        Qt::WindingFill);
    // The window's shape under X. Under Wayland a mask only says where the window takes the
    // pointer: there the window is see-through and draws its outline itself.
    setMask(shape);
    if (onWayland()) {
        setAttribute(Qt::WA_TranslucentBackground);
        setAutoFillBackground(false);
        drawnShape_ = shape;
    }
    Label1->setText(tr("Version %1.%2").arg(version::Major).arg(version::Minor) + "\n" +
                    QString::fromUtf8(version::LegalCopyright));
    Label1->adjustSize();
    Label2->setText(Label1->text());
    Label2->adjustSize();
    Label3->setText(productName());
    Label3->adjustSize();
    const QIcon icon = parent ? parent->window()->windowIcon() : appIcon();
    Image1->setPicture({icon.pixmap(Image1->size(), devicePixelRatioF()), "icon"});
    FillLicenseText();

    Text1->setFocus();
    ScreenCentring::apply(this);
}

void About::createControls() {
    // Back to front, so each control lies over the ones made before it.
    const qreal ratio = devicePixelRatioF();
    Image2[0] = new ImageBox(this, "Image2(0)", twipsRect(7680, 30, 240, 210));
    Image2[0]->installEventFilter(this);
    Image2[0]->setAccessibleName(tr("Close"));
    Image2[0]->setAccessibleDescription("Esc");
    Line1[0] = new LineControl(this, "Line1(0)", 1005, 825, 2820, 825, 0x00008000);
    Image1 = new ImageBox(this, "Image1", twipsRect(1560, 945, 480, 480));
    Image1->setAccessibleName(tr("Icon"));

    QFont linkFont = designFont("Tahoma", 8.25, true);
    linkFont.setUnderline(true);
    lLink = label(this, "lLink", webAddress(), linkFont, palette::kRed, {twips(742), twips(1665)});
    lLink->setCursor(Qt::PointingHandCursor);
    lLink->setToolTip(tr(".Orvat project"));
    lLink->installEventFilter(this);

    const QFont font = designFont("Tahoma", 8.25, true);
    Label1 = label(this, "Label1", {}, font, palette::kRed, {twips(375), twips(375)});
    Label2 = label(this, "Label2", {}, font, 0x0030FFFF, {twips(360), twips(360)});
    Image2[1] = new ImageBox(this, "Image2(1)", twipsRect(120, 4440, 240, 210));
    Image2[2] = new ImageBox(this, "Image2(2)", twipsRect(120, 4680, 240, 210));
    Image2[1]->setPicture({closeButtonPicture(false, ratio), "normal"});
    Image2[2]->setPicture({closeButtonPicture(true, ratio), "pressed"});
    Image2[1]->hide();
    Image2[2]->hide();
    Image2[0]->setPicture(Image2[1]->picture());

    Image3 = new ImageBox(this, "Image3", twipsRect(315, 15, 7260, 300));
    Image3->setPicture({titleStripPicture(ratio), "title"});
    Image3->installEventFilter(this);
    Image3->setAccessibleName(productName());
    Label3 = label(this, "Label3", {}, font, palette::kWhite, {twips(600), twips(75)});
    Label3->installEventFilter(this);

    for (int n = static_cast<int>(kBorder.size()) - 1; n >= 0; --n) {
        const Stroke& s = kBorder[n];
        fBorder[n] = new PenLine(this, QStringLiteral("fBorder(%1)").arg(n), s.from, s.to, s.width,
                                 bgr(palette::kSilver));
    }

    // The design's caption: the "а" of its second word is the Cyrillic letter, as it has it.
    Label4 = label(this, "Label4", tr("License аgreement"), designFont("Tahoma", 11.25, true),
                   0x00165FE9, {});
    // Centred on the place the design gives it.
    Label4->move(twipsRect(4575, 480, 2145, 270).center() - Label4->rect().center());

    Line1[1] = new LineControl(this, "Line1(1)", 3600, 1680, 3600, 5400, 0x0000C0C0);

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName("Text1");
    Text1->setGeometry(twipsRect(3720, 840, 4095, 4575));
    Text1->setReadOnly(true);
    Text1->setAccessibleName(tr("License agreement"));
    Text1->setFrameShape(QFrame::NoFrame);
    Text1->setFont(designFont("Tahoma", 8.25, false));
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setFocusPolicy(Qt::StrongFocus);
    Text1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setBaseColour(Text1, bgr(palette::kNearBlack));
    setTextColour(Text1, bgr(palette::kLightGrey));
}

const std::array<QPoint, 26>& About::WindowOutline() {
    // From the bottom right corner up the right edge, round the close button's ear, along the
    // top with its cut corners, down a diagonal into the panel, round the gap, back up the
    // diagonal, down the left edge and along the cut bottom left corner.
    static const std::array<QPoint, 26> kOutline{{
        {528, 369}, {528, 2},  {512, 2},   {512, 16},  {528, 16},  {528, 44},  {485, 1},
        {40, 1},    {1, 40},   {71, 110},  {46, 110},  {46, 126},  {208, 126}, {208, 110},
        {185, 110}, {238, 57}, {238, 104}, {201, 141}, {26, 141},  {26, 77},   {32, 71},
        {16, 55},   {16, 172}, {105, 261}, {105, 369}, {528, 369},
    }};
    return kOutline;
}

QString About::licenseText() {
    const QString name = productName();
    const QString paragraph = QStringLiteral("\r\n\r\n    ");
    return QStringLiteral("    ") +
           tr("%1 is \"freeware\": you may play it, copy it and give it away without paying "
              "anyone. It comes \"AS IS\", just as you find it.")
               .arg(name) +
           paragraph +
           tr("It is free software under the GNU General Public License, version 3 or any later "
              "version you choose. That licence lets you run, study, change and share %1.")
               .arg(name) +
           paragraph +
           tr("If you pass on copies of %1 to others, changed or not, pass on the same freedoms "
              "with them: the licence and the source code.")
               .arg(name) +
           paragraph +
           tr("There is no warranty of any kind, as far as the law allows. The whole licence and "
              "the source code are at:") +
           QStringLiteral("\r\n") + webAddress();
}

void About::FillLicenseText() {
    // The text box breaks lines at LF; a CR before it would show as a stray glyph.
    QString text = licenseText();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text1->setPlainText(text);
}

void About::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    if (drawnShape_.isEmpty()) return;
    QPainter painter(this);
    painter.setClipRegion(drawnShape_);
    painter.fillRect(rect(), palette().color(QPalette::Window));
}

ColourCycle& About::linkColours() {
    static ColourCycle cycle;
    return cycle;
}

void About::Timer1_Timer() {
    const ColourCycle::Rgb c = linkColours().step();
    setTextColour(lLink, QColor(c.r, c.g, c.b));
}

bool About::previewKey(QKeyEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const Qt::KeyboardModifiers shift = event->modifiers() & kShiftState;
    if (event->key() == Qt::Key_Escape ||
        (event->key() == Qt::Key_F4 && shift == Qt::AltModifier)) {
        close();
        return true;
    }
    return false;
}

bool About::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Image3 || watched == Label3) return dragEvent(event);
    if (watched == Image2[0]) return closeButtonEvent(event);
    if (watched == lLink) return linkEvent(event);
    return QDialog::eventFilter(watched, event);
}

bool About::dragEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            // The system moves the window as it would by a title bar, with the left button: it
            // takes any move it is asked for as a left-button one, which a release of another
            // button would not end. Otherwise, and with no window manager to do it, the window
            // follows the pointer by itself.
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton && startSystemMove()) return true;
            if (dragging_) return true;  // a second button during a drag
            dragging_ = true;
            dragButton_ = mouse->button();
            dragOffset_ = mouse->globalPosition().toPoint() - pos();
            return true;
        }
        case QEvent::MouseMove:
            if (!dragging_) return false;
            move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - dragOffset_);
            return true;
        case QEvent::MouseButtonRelease:
            if (!dragging_) return false;
            if (static_cast<QMouseEvent*>(event)->button() == dragButton_) dragging_ = false;
            return true;
        default:
            return false;
    }
}

bool About::startSystemMove() {
    QWindow* window = windowHandle();
    return window && window->startSystemMove();
}

bool About::closeButtonEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            closePressed_ = true;
            Image2[0]->setPicture(Image2[2]->picture());
            return true;
        case QEvent::MouseButtonRelease:
            // Wherever the pointer is by now, and whichever button it was.
            if (!closePressed_) return true;
            closePressed_ = false;
            Image2[0]->setPicture(Image2[1]->picture());
            close();
            return true;
        default:
            return false;
    }
}

bool About::linkEvent(QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease) {
        return false;
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return false;
    if (event->type() == QEvent::MouseButtonPress) {
        linkPressed_ = true;
        return true;
    }
    const bool click = linkPressed_ && lLink->rect().contains(mouse->position().toPoint());
    linkPressed_ = false;
    if (click) QDesktopServices::openUrl(QUrl(webAddress()));
    return true;
}
