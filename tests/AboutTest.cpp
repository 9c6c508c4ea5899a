// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include "UiHelpers.h"
#include "Version.h"
#include "art/AboutPictures.h"
#include "art/ImageBox.h"
#include "art/Palette.h"
#include "art/WidgetColours.h"
#include "side/About.h"
#include "side/ColourCycle.h"

// Catches the addresses the window asks the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Every address handed to the https handler, in the order it arrived; the tests compare this
    // list with the link's own text.
    QList<QUrl> opened;
public slots:
    // The slot's name must match the "open" string given to setUrlHandler, because
    // QDesktopServices calls the handler by that name.
    void open(const QUrl& url) { opened << url; }
};

namespace {
// Each test starts with a shown, active About window whose colour timer is stopped, and with https
// addresses going to the catcher instead of a browser.
class AboutTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The handler is set before the window opens, so no click in a test reaches the real
        // desktop; TearDown removes it so later tests get the default handling.
        QDesktopServices::setUrlHandler("https", &urls, "open");
        open();
    }
    void TearDown() override { QDesktopServices::unsetUrlHandler("https"); }

    // Replaces any earlier window, so tests that close the window call this again to get a fresh
    // one. The timer is stopped before the window is shown, so only the tests' own Timer1_Timer
    // calls move the colour on.
    void open() {
        window = std::make_unique<About>();
        // The tests tick the colour cycle themselves, before any tick of its own.
        timer()->stop();
        window->show();
        window->activateWindow();
        // Keyboard cases need the active window; an ASSERT in this void helper returns only from
        // open, and the calling test then goes on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    template <typename T = QWidget>
    T* child(const char* name) const {
        // Looks the child up by object name; if it is missing, a non-fatal failure that names it
        // is recorded and null goes back to the caller.
        T* found = window->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QTimer* timer() const { return child<QTimer>("Timer1"); }
    QLabel* link() const { return child<QLabel>("lLink"); }
    QColor linkColour() const { return textColour(link()); }
    // Delivers a mouse event synchronously at a local point, without QTest, so a release can land
    // outside the widget. A release reports no buttons still held, and a move reports no changing
    // button. For example, a left press at (5, 5) carries button Left with Left held, and its
    // release carries Left with nothing held.
    static void send(QWidget* to, QEvent::Type type, QPoint at,
                     Qt::MouseButton button = Qt::LeftButton) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
        QMouseEvent event(type, at, to->mapToGlobal(at),
                          type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
        QApplication::sendEvent(to, &event);
    }

    // A whole address a browser opens as it reads: https, a host, nothing left out.
    static bool isWebAddress(const QString& text) {
        // StrictMode rejects malformed text, and comparing with toString rejects any text that
        // QUrl would rewrite, so only an address already in its own normal form passes.
        const QUrl url(text, QUrl::StrictMode);
        return url.isValid() && url.scheme() == "https" && !url.host().isEmpty() &&
               url.toString() == text;
    }

    UrlCatcher urls;
    std::unique_ptr<About> window;
};
}  // namespace

// The sizes and places are the design's fixed numbers; the loop also requires the twenty border
// pieces fBorder(0) to fBorder(19).
TEST_F(AboutTest, AFramelessWindowOfTheDesignsSize) {
    EXPECT_EQ(window->windowTitle(), "About");
    EXPECT_EQ(window->size(), QSize(528, 369));
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(window->windowFlags() & Qt::Tool) << "not in the task bar";
    EXPECT_EQ(window->palette().color(QPalette::Window), bgr(0x00202020));
    EXPECT_EQ(child("Image3")->geometry(), QRect(21, 1, 484, 20));
    EXPECT_EQ(child("Image2(0)")->geometry(), QRect(512, 2, 16, 14));
    EXPECT_EQ(child("Text1")->geometry(), QRect(248, 56, 273, 305));
    EXPECT_EQ(child("Image1")->geometry(), QRect(104, 63, 32, 32));
    EXPECT_FALSE(child<ImageBox>("Image1")->picture().pixmap.isNull()) << "the icon";
    EXPECT_FALSE(child("Image2(1)")->isVisible());
    EXPECT_FALSE(child("Image2(2)")->isVisible());
    EXPECT_EQ(child<QLabel>("Label3")->text(), ".orvat Poker");
    EXPECT_EQ(child<QLabel>("Label4")->text(), QString::fromUtf8("License \u0430greement"));
    EXPECT_EQ(textColour(child<QLabel>("Label4")), bgr(0x00165FE9));
    // The licence box takes the focus when the window opens.
    EXPECT_TRUE(child("Text1")->hasFocus());
    for (int n = 0; n < 20; ++n) {
        EXPECT_TRUE(window->findChild<QWidget*>(QStringLiteral("fBorder(%1)").arg(n)))
            << "fBorder(" << n << ")";
    }
}

TEST_F(AboutTest, TheOutlineIsTheMaskWithItsGapAndCutCorners) {
    // The outline is a closed polygon, so its last point repeats its first.
    const auto& outline = About::WindowOutline();
    EXPECT_EQ(outline.front(), outline.back()) << "the last point repeats the first";
    struct Place {
        QPoint at;
        bool window;
        const char* what;
    };
    // Each place pairs a point in window coordinates with whether the mask must contain it, so
    // both the shape and its holes are checked.
    const Place places[] = {
        {{300, 200}, true, "the body"},
        {{100, 100}, true, "the panel with the icon"},
        {{60, 118}, true, "the panel's strip with the link"},
        {{520, 8}, true, "the ear with the close button"},
        {{20, 100}, true, "the left edge beside the gap"},
        {{30, 100}, false, "the gap, left arm"},
        {{100, 133}, false, "the gap, bottom"},
        {{225, 80}, false, "the gap, right arm"},
        {{5, 5}, false, "the cut top left corner"},
        {{522, 30}, false, "the cut top right corner, under the ear"},
        {{505, 8}, false, "between the ear and the body"},
        {{10, 300}, false, "the cut bottom left corner"},
        {{8, 100}, false, "left of the left edge"},
    };
    // An empty mask would make every false case pass, so the test stops here if none was set.
    const QRegion mask = window->mask();
    ASSERT_FALSE(mask.isEmpty());
    for (const Place& p : places) EXPECT_EQ(mask.contains(p.at), p.window) << p.what;
}

// Esc closes with any modifiers, but F4 closes only with Alt alone; Ctrl+Alt+F4 and Shift+Alt+F4
// leave the window open.
TEST_F(AboutTest, EscWithAnyShiftStateAndAltF4AloneClose) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool closes;
    };
    const Case cases[] = {
        {Qt::Key_Escape, Qt::NoModifier, true},
        {Qt::Key_Escape, Qt::ShiftModifier | Qt::ControlModifier, true},
        {Qt::Key_Escape, Qt::AltModifier, true},
        {Qt::Key_F4, Qt::AltModifier, true},
        {Qt::Key_F4, Qt::NoModifier, false},
        {Qt::Key_F4, Qt::ControlModifier | Qt::AltModifier, false},
        {Qt::Key_F4, Qt::ShiftModifier | Qt::AltModifier, false},
        {Qt::Key_Return, Qt::NoModifier, false},
        {Qt::Key_A, Qt::AltModifier, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
        // A closing case leaves the window hidden, so it is reopened to give each case a visible
        // window with the focus.
        if (!window->isVisible()) open();
        // The focus widget is taken before the press because closing the window moves the focus
        // elsewhere.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyPress(focus, c.key, c.modifiers);
        EXPECT_EQ(!window->isVisible(), c.closes);
        // The key comes up again, in the window that had it or where its release goes.
        QTest::keyRelease(focus, c.key, c.modifiers);
    }
}

TEST_F(AboutTest, VersionAndCopyrightWithARedShadow) {
    auto* text = child<QLabel>("Label2");
    auto* shadow = child<QLabel>("Label1");
    // The text is built from the same version values the window uses, so it follows any change to
    // them.
    const QString expected = QStringLiteral("Version %1.%2\n%3")
                                 .arg(version::Major)
                                 .arg(version::Minor)
                                 .arg(QString::fromUtf8(version::LegalCopyright));
    EXPECT_EQ(text->text(), expected);
    EXPECT_EQ(shadow->text(), expected);
    EXPECT_EQ(text->pos(), QPoint(24, 24));
    // The shadow is offset by (1, 1) from the text's (24, 24).
    EXPECT_EQ(shadow->pos(), QPoint(25, 25)) << "one pixel right and below";
    EXPECT_EQ(textColour(text), bgr(0x0030FFFF));
    EXPECT_EQ(textColour(shadow), bgr(0x000000FF));
    // The shadow lies behind the text.
    const QObjectList& order = window->children();
    // Sibling widgets paint in the order of the children list, so the shadow must come earlier to
    // be drawn under the text.
    EXPECT_LT(order.indexOf(shadow), order.indexOf(text));
}

TEST_F(AboutTest, TheLicenceIsFourIndentedParagraphsAndTheAddress) {
    // The licence uses CRLF line ends, and its last line holds only the address.
    const QString text = About::licenseText();
    const QString name = ".orvat Poker";
    EXPECT_TRUE(text.startsWith("    " + name + " ")) << text.toStdString();
    EXPECT_FALSE(text.endsWith("\n"));
    const QStringList lines = text.split("\r\n");
    // The address is the builder's choice; it is the one the link shows, alone on the last
    // line.
    EXPECT_EQ(lines.back(), link()->text());
    EXPECT_TRUE(isWebAddress(lines.back())) << lines.back().toStdString();
    // The address and the two characters of the CRLF before it are cut off before splitting on
    // blank lines. With an address of 20 characters, for example, text.size() - 22 characters
    // remain.
    const QStringList paragraphs =
        text.left(text.size() - lines.back().size() - 2).split("\r\n\r\n");
    ASSERT_EQ(paragraphs.size(), 4);
    for (const QString& p : paragraphs) {
        // Each paragraph is indented by exactly four spaces, no more.
        EXPECT_TRUE(p.startsWith("    ") && !p.startsWith("     ")) << p.toStdString();
        EXPECT_FALSE(p.contains('\r') || p.contains('\n')) << p.toStdString();
    }
    EXPECT_TRUE(paragraphs[0].contains("\"freeware\""));
    EXPECT_TRUE(paragraphs[0].contains("\"AS IS\""));
    EXPECT_TRUE(paragraphs[1].contains("GNU General Public License"));
    EXPECT_TRUE(paragraphs[1].contains("version 3 or any later"));
    EXPECT_TRUE(paragraphs[1].endsWith(" " + name + "."));
    EXPECT_TRUE(paragraphs[2].contains(" " + name + " "));
    EXPECT_TRUE(paragraphs[3].contains("no warranty"));

    auto* box = child<QPlainTextEdit>("Text1");
    // The box shows the same text with each CRLF turned into a single LF.
    EXPECT_EQ(box->toPlainText(), QString(text).replace("\r\n", "\n"));
    EXPECT_TRUE(box->isReadOnly());
    EXPECT_FALSE(box->font().bold());
}

TEST_F(AboutTest, TheLinkOpensTheAddressOnAClick) {
    QLabel* l = link();
    EXPECT_TRUE(isWebAddress(l->text())) << l->text().toStdString();
    EXPECT_TRUE(l->font().underline());
    EXPECT_EQ(l->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(l->toolTip(), ".Orvat project");
    EXPECT_EQ(l->pos(), QPoint(49, 111));
    // A click must open exactly one address, the one the link shows.
    QTest::mouseClick(l, Qt::LeftButton);
    EXPECT_EQ(urls.opened, QList<QUrl>{QUrl(l->text())}) << "the address the link shows";
    // A press that leaves the link before its release is no click.
    send(l, QEvent::MouseButtonPress, {2, 2});
    // The press at (2, 2) is inside the link and the release at (-20, -20) is outside it, so the
    // list must still hold only the first click.
    send(l, QEvent::MouseButtonRelease, {-20, -20});
    EXPECT_EQ(urls.opened.size(), 1);
}

// The expected cycle is stepped in lockstep with the window for sixty ticks. After the window is
// closed and reopened, the link starts red again, but its first tick gives the cycle's 61st
// colour, so the cycle's state lives beyond a single window.
TEST_F(AboutTest, TheLinksColourCycleOutlivesTheWindow) {
    EXPECT_EQ(linkColour(), bgr(0x000000FF)) << "red until the first tick";
    ColourCycle expected = About::linkColours();
    for (int i = 0; i < 60; ++i) {
        window->Timer1_Timer();
        const ColourCycle::Rgb c = expected.step();
        ASSERT_EQ(linkColour(), QColor(c.r, c.g, c.b)) << i;
    }
    window->close();
    open();
    EXPECT_EQ(linkColour(), bgr(0x000000FF));
    window->Timer1_Timer();
    const ColourCycle::Rgb c = expected.step();
    EXPECT_EQ(linkColour(), QColor(c.r, c.g, c.b)) << "the next colour, not the first";
}

TEST_F(AboutTest, TheColourTimerTicksEvery16Ms) {
    // The window is built again without open(), so the timer is still in the state the constructor
    // left it.
    window->close();
    window = std::make_unique<About>();
    EXPECT_TRUE(timer()->isActive()) << "running from the start";
    EXPECT_EQ(timer()->interval(), About::kColourTickMs);
    EXPECT_EQ(About::kColourTickMs, 16);
}

// Pressing the close button swaps its picture to "pressed". Releasing it, even at (-200, 300) far
// outside the button, restores "normal" and closes the window, for the right button as well as the
// left.
TEST_F(AboutTest, TheCloseButtonClosesOnTheReleaseWherever) {
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        if (!window->isVisible()) open();
        auto* close = child<ImageBox>("Image2(0)");
        EXPECT_EQ(close->picture().name, "normal");
        send(close, QEvent::MouseButtonPress, {5, 5}, button);
        EXPECT_EQ(close->picture().name, "pressed");
        EXPECT_TRUE(window->isVisible());
        send(close, QEvent::MouseButtonRelease, {-200, 300}, button);
        EXPECT_EQ(close->picture().name, "normal");
        EXPECT_FALSE(window->isVisible()) << "button " << button;
    }
}

TEST_F(AboutTest, DraggingTheTitleStripOrTheNameMovesTheWindow) {
    // With no window manager to move it, the window follows the pointer itself.
    for (const char* grip : {"Image3", "Label3"}) {
        SCOPED_TRACE(grip);
        QWidget* handle = child(grip);
        const QPoint start = window->pos();
        // Pressing at (5, 5) and moving to (35, 25) is a drag of (30, 20), so the window must move
        // by exactly that much.
        send(handle, QEvent::MouseButtonPress, {5, 5});
        send(handle, QEvent::MouseMove, {35, 25});
        send(handle, QEvent::MouseButtonRelease, {35, 25});
        EXPECT_EQ(window->pos(), start + QPoint(30, 20));
        // This move comes after the release, so the window must stay where the drag left it.
        send(handle, QEvent::MouseMove, {80, 80});
        EXPECT_EQ(window->pos(), start + QPoint(30, 20)) << "the drag ended with the release";
    }
}

// Where a window manager moves windows, it is asked to for the left button only: it takes
// every such request as a left-button move, which the release of another button never ends.
TEST_F(AboutTest, OnlyTheLeftButtonAsksTheWindowManagerToMoveTheWindow) {
    // Records each request to the window manager and returns true, so the window leaves the move
    // to the manager from then on.
    struct ManagedAbout : About {
        std::vector<QPoint> asked;
        bool startSystemMove() override {
            asked.push_back(QCursor::pos());
            return true;  // the window manager moves it from here on
        }
    };
    auto managed = std::make_unique<ManagedAbout>();
    managed->show();
    QWidget* strip = managed->findChild<QWidget*>("Image3");
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(button);
        const QPoint start = managed->pos();
        // A right or middle drag of (30, 20) must move the window by itself and record no request.
        send(strip, QEvent::MouseButtonPress, {5, 5}, button);
        send(strip, QEvent::MouseMove, {35, 25}, button);
        send(strip, QEvent::MouseButtonRelease, {35, 25}, button);
        EXPECT_EQ(managed->pos(), start + QPoint(30, 20)) << "moved by the window itself";
        send(strip, QEvent::MouseMove, {80, 80});
        EXPECT_EQ(managed->pos(), start + QPoint(30, 20)) << "and no more after the release";
    }
    EXPECT_TRUE(managed->asked.empty());
    // A left press alone, with no move yet, makes exactly one request.
    send(strip, QEvent::MouseButtonPress, {5, 5});
    EXPECT_EQ(managed->asked.size(), 1u);
}

TEST(AboutPictures, SizesSlantsAndPressedLook) {
    // At ratio 2 the pixmap has twice the pixels in each direction, while its device-independent
    // size stays the same.
    for (qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const QPixmap strip = titleStripPicture(ratio);
        EXPECT_EQ(strip.deviceIndependentSize(), QSizeF(484, 20));
        EXPECT_EQ(strip.size(), QSize(484, 20) * ratio) << "drawn for the screen's pixels";
        EXPECT_EQ(closeButtonPicture(false, ratio).deviceIndependentSize(), QSizeF(16, 14));
    }
    const QImage strip = titleStripPicture(1.0).toImage();
    // Pixels (1, 1) and (482, 1) lie outside the slanted ends, so they are fully transparent.
    for (QPoint corner : {QPoint(1, 1), QPoint(482, 1)}) {
        EXPECT_EQ(strip.pixelColor(corner).alpha(), 0) << "outside the slants";
    }
    const QColor left = strip.pixelColor(30, 10), right = strip.pixelColor(460, 10);
    EXPECT_GT(left.blue(), left.red()) << "dark blue at the left";
    EXPECT_GT(right.red(), right.blue()) << "red at the right";

    const QImage normal = closeButtonPicture(false, 1.0).toImage();
    const QImage pressed = closeButtonPicture(true, 1.0).toImage();
    EXPECT_EQ(normal.pixelColor(0, 0), QColor(Qt::white)) << "raised";
    EXPECT_EQ(normal.pixelColor(15, 13), QColor(Qt::black));
    EXPECT_EQ(pressed.pixelColor(0, 0), QColor(Qt::black)) << "sunken";
    EXPECT_EQ(pressed.pixelColor(15, 13), QColor(Qt::white));
    // The cross moves one pixel right and down.
    for (int y = 3; y < 10; ++y) {
        for (int x = 3; x < 13; ++x) {
            EXPECT_EQ(normal.pixelColor(x, y), pressed.pixelColor(x + 1, y + 1)) << x << "," << y;
        }
    }
}

#include "AboutTest.moc"
