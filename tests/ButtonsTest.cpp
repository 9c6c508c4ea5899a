// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QTest>
#include <functional>
#include <memory>

#include "UiHelpers.h"
#include "art/ClickArea.h"
#include "art/LineControl.h"
#include "art/Palette.h"
#include "art/WidgetColours.h"
#include "table/ucButton.h"
#include "table/ucDeal.h"

namespace {
// The colours are packed with blue in the high byte and red in the low, which is the packing
// bevelPixels builds, so drawn pixels compare directly with them.
constexpr std::uint32_t kLightGrey = 0x00E0E0E0, kGrey = 0x00808080, kWhite = 0x00FFFFFF,
                        kSilver = 0x00C0C0C0, kYellow = 0x0000FFFF, kOrange = 0x000054FF,
                        kDarkGrey = 0x00404040;

// Bevel lines 0..7: outer left, outer top, outer right, outer bottom, then the same inside.
using Bevel = std::array<std::uint32_t, 8>;
// A raised bevel is light on the outer left and top and grey on the outer right and bottom. A
// pressed bevel swaps each pair, outer and inner alike.
constexpr Bevel kRaised = {kLightGrey, kLightGrey, kGrey, kGrey, kWhite, kWhite, kSilver, kSilver};
constexpr Bevel kPressed = {kGrey, kGrey, kLightGrey, kLightGrey, kSilver, kSilver, kWhite, kWhite};

// The bevel as drawn: a pixel of each line (as BGR, like the constants), a quarter along its
// length, of the rendered button.
Bevel bevelPixels(QWidget& button) {
    // grab() paints the widget into a pixmap, so the check reads what would be drawn without
    // showing a window.
    const QImage image = button.grab().toImage();
    const int w = button.width(), h = button.height();
    // The entries are in Bevel's order: the outer lines sit on the widget's edge rows and columns,
    // and the inner lines sit one pixel in.
    const QPoint at[8] = {{0, h / 2}, {w / 4, 0}, {w - 1, h / 2}, {w / 4, h - 1},
                          {1, h / 2}, {w / 4, 1}, {w - 2, h / 2}, {w / 4, h - 2}};
    Bevel colours{};
    for (int i = 0; i < 8; ++i) {
        const QColor c = image.pixelColor(at[i]);
        // The blue-green-red packing makes the result equal to a Bevel constant when the drawn
        // colours match.
        colours[i] = std::uint32_t(c.blue()) << 16 | std::uint32_t(c.green()) << 8 | c.red();
    }
    return colours;
}
// The body as drawn, inside the bevel and left of the caption.
QColor bodyPixel(QWidget& button) { return button.grab().toImage().pixelColor(5, 16); }

// The body colour comes from the palette's Window role, which is checked beside the drawn pixel.
QColor background(const QWidget& w) { return w.palette().color(QPalette::Window); }
// Clicks are sent to the child named "Label2", the area that takes the mouse.
ClickArea* clickArea(const QWidget& w) { return w.findChild<ClickArea*>("Label2"); }
}  // namespace

TEST(BevelButtons, AsCreated) {
    struct Case {
        const char* what;
        std::function<std::unique_ptr<BevelButton>()> make;
        QSize size;
        const char* caption;
        int pixelSize;
        QPoint captionAt;
        std::uint32_t captionColour;
        bool enabled;
        QRect clickArea;
        std::array<QRect, 8> lines;
    };
    // The hold button is created disabled and the deal button enabled. That choice also decides
    // their caption colours: grey for hold, light grey for deal.
    const Case cases[] = {
        {"hold",
         [] { return std::make_unique<ucButton>(); },
         {89, 33},
         "Hold",
         13,  // 9.75 pt
         {30, 8},
         kGrey,
         false,
         {0, 0, 89, 33},
         {QRect{0, 1, 1, 32},
          {0, 0, 88, 1},
          {88, 0, 1, 32},
          {1, 32, 88, 1},
          {1, 2, 1, 30},
          {1, 1, 86, 1},
          {87, 1, 1, 31},
          {1, 31, 86, 1}}},
        {"deal",
         [] { return std::make_unique<ucDeal>(); },
         {521, 33},
         "Deal",
         19,  // 14.25 pt
         {239, 5},
         kLightGrey,
         true,
         {0, 0, 521, 161},  // clipped by the control
         {QRect{0, 1, 1, 32},
          {0, 0, 520, 1},
          {520, 0, 1, 32},
          {1, 32, 520, 1},
          {1, 2, 1, 30},
          {1, 1, 518, 1},
          {519, 1, 1, 31},
          {1, 31, 518, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<BevelButton> button = c.make();
        EXPECT_EQ(button->size(), c.size);
        // Sizes both larger and smaller than the button's are tried, and the button keeps its own
        // size each time.
        button->resize(200, 80);
        EXPECT_EQ(button->size(), c.size) << "the size is fixed";
        button->resize(10, 10);
        EXPECT_EQ(button->size(), c.size);
        EXPECT_EQ(button->Enabled(), c.enabled);
        EXPECT_EQ(background(*button), bgr(kDarkGrey));
        EXPECT_EQ(bodyPixel(*button), bgr(kDarkGrey));
        EXPECT_EQ(bevelPixels(*button), kRaised);
        EXPECT_EQ(button->caption()->text(), c.caption);
        EXPECT_EQ(button->caption()->pos(), c.captionAt);
        EXPECT_EQ(textColour(button->caption()), bgr(c.captionColour));
        EXPECT_EQ(button->caption()->font().pixelSize(), c.pixelSize);
        EXPECT_TRUE(button->caption()->font().bold());
        EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_EQ(clickArea(*button)->geometry(), c.clickArea);
        // Each of the eight bevel lines is a LineControl named "Line1(i)", placed in the Bevel
        // order given above.
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(
                button->findChild<LineControl*>(QStringLiteral("Line1(%1)").arg(i))->geometry(),
                c.lines[i])
                << i;
        }
        // Flipping Enabled recolours the caption: light grey when enabled, grey when disabled.
        // Setting it back restores the colour the button was created with.
        button->Enabled(!c.enabled);
        EXPECT_EQ(textColour(button->caption()), bgr(c.enabled ? kGrey : kLightGrey));
        button->Enabled(c.enabled);
        EXPECT_EQ(textColour(button->caption()), bgr(c.captionColour));
    }
    // A newly made hold button is not held.
    EXPECT_FALSE(ucButton().Holded());
}

TEST(ucButton, LooksFollowTheOrderOfEnabledAndHoldedWrites) {
    // Each step writes either Enabled or Holded, so a case lists the writes in the order they
    // happen.
    struct Step {
        bool isEnabledWrite;
        bool value;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::uint32_t caption, body;
        bool pressed;
    };
    // The caption takes its colour from whichever write came last. Holding while disabled gives
    // yellow, and disabling while held gives grey. The orange body and the pressed bevel follow
    // only the held state.
    const Case cases[] = {
        {"enabled", {{true, true}}, kLightGrey, kDarkGrey, false},
        {"held", {{true, true}, {false, true}}, kYellow, kOrange, true},
        {"held, then disabled", {{true, true}, {false, true}, {true, false}}, kGrey, kOrange, true},
        {"disabled, then released",
         {{true, true}, {false, true}, {true, false}, {false, false}},
         kGrey,
         kDarkGrey,
         false},
        {"held, then enabled again",
         {{true, true}, {false, true}, {true, true}},
         kLightGrey,
         kOrange,
         true},
        {"released while enabled",
         {{true, true}, {false, true}, {false, false}},
         kLightGrey,
         kDarkGrey,
         false},
        {"released while disabled", {{false, false}}, kGrey, kDarkGrey, false},
        {"held while disabled", {{false, true}}, kYellow, kOrange, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ucButton button;
        for (const Step& s : c.steps) {
            if (s.isEnabledWrite)
                button.Enabled(s.value);
            else
                button.Holded(s.value);
        }
        EXPECT_EQ(textColour(button.caption()), bgr(c.caption));
        EXPECT_EQ(background(button), bgr(c.body));
        EXPECT_EQ(bodyPixel(button), bgr(c.body));
        EXPECT_EQ(bevelPixels(button), c.pressed ? kPressed : kRaised);
        // The pressed look moves the caption one pixel right and one down, from (30, 8) to (31,
        // 9).
        EXPECT_EQ(button.caption()->pos(), c.pressed ? QPoint(31, 9) : QPoint(30, 8));
    }
}

TEST(ucButton, ClicksOnlyWhenEnabledAndTwicePerDoubleClick) {
    ucButton button;
    int clicks = 0;
    QObject::connect(&button, &ucButton::Click, [&] { ++clicks; });
    // While disabled, a left click emits no Click.
    QTest::mouseClick(clickArea(button), Qt::LeftButton);
    EXPECT_EQ(clicks, 0) << "disabled";
    button.Enabled(true);
    // A click at the caption's spot still reaches the click area and counts.
    QTest::mouseClick(clickArea(button), Qt::LeftButton, {}, QPoint(40, 15));  // on the caption
    EXPECT_EQ(clicks, 1);
    // A double click on a hold button emits two Clicks, bringing the total from 1 to 3.
    doubleClick(clickArea(button));
    EXPECT_EQ(clicks, 3) << "held and let go again quickly: each click counts";
    // The right button never clicks.
    QTest::mouseClick(clickArea(button), Qt::RightButton);
    EXPECT_EQ(clicks, 3);
    QTest::mousePress(clickArea(button), Qt::LeftButton);
    EXPECT_FALSE(button.looksPressed()) << "a hold button does not look pressed while down";
    // The release ends the press that the line above began.
    QTest::mouseRelease(clickArea(button), Qt::LeftButton);
}

TEST(ucDeal, MouseDownLooksPressedAndTheClickComesRaised) {
    ucDeal deal;
    std::vector<bool> pressedDuringClick;
    QObject::connect(&deal, &ucDeal::Click,
                     [&] { pressedDuringClick.push_back(deal.looksPressed()); });
    QTest::mousePress(clickArea(deal), Qt::LeftButton);
    // Unlike a hold button, the deal button looks pressed while the mouse is down.
    EXPECT_TRUE(deal.looksPressed());
    EXPECT_EQ(bevelPixels(deal), kPressed);
    // Pressed, the deal caption moves from (239, 5) to (240, 6).
    EXPECT_EQ(deal.caption()->pos(), QPoint(240, 6));
    EXPECT_EQ(background(deal), bgr(kDarkGrey));
    QTest::mouseRelease(clickArea(deal), Qt::LeftButton);
    EXPECT_FALSE(deal.looksPressed());
    EXPECT_EQ(bevelPixels(deal), kRaised);
    // Click is emitted only on release, after the raised look is restored, so the handler sees it
    // unpressed.
    EXPECT_EQ(pressedDuringClick, std::vector<bool>{false});
    doubleClick(clickArea(deal));
    // A double click on the deal button gives only one more Click, unlike the two a hold button
    // gives.
    EXPECT_EQ(pressedDuringClick.size(), 2u) << "a double click is one click";
}

TEST(ucDeal, EnterLooksPressedWhileItsHandlerRuns) {
    ucDeal deal;
    deal.show();
    deal.activateWindow();
    // The window must be active for the key events below to reach the focused button.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&deal));
    deal.setFocus();
    std::vector<bool> pressedDuringClick;
    QObject::connect(&deal, &ucDeal::Click,
                     [&] { pressedDuringClick.push_back(deal.looksPressed()); });
    QTest::keyClick(&deal, Qt::Key_Return);
    QTest::keyClick(&deal, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(&deal, Qt::Key_Space);
    QTest::keyClick(&deal, Qt::Key_A);
    // Return and keypad Enter each click, and the button looks pressed inside the handler; Space
    // and A do not click.
    EXPECT_EQ(pressedDuringClick, (std::vector<bool>{true, true}));
    EXPECT_FALSE(deal.looksPressed());
    // The last constructor argument marks this release as auto-repeated.
    QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r", true);
    QApplication::sendEvent(&deal, &repeat);
    EXPECT_EQ(pressedDuringClick.size(), 2u) << "auto-repeat is no release";
    // A release whose press went elsewhere (a question box that closed on it) is no click.
    QTest::keyRelease(&deal, Qt::Key_Return);
    EXPECT_EQ(pressedDuringClick.size(), 2u) << "a release without its press";
    QTest::keyPress(&deal, Qt::Key_Return);
    deal.clearFocus();
    // Taking the focus away and giving it back between press and release drops the pending press.
    deal.setFocus();
    QTest::keyRelease(&deal, Qt::Key_Return);
    EXPECT_EQ(pressedDuringClick.size(), 2u) << "the focus left between press and release";
    QTest::keyPress(&deal, Qt::Key_Return);
    QTest::keyRelease(&deal, Qt::Key_Return);
    // A press and release that both reach the focused button click once.
    EXPECT_EQ(pressedDuringClick.size(), 3u) << "its own press, then the release";

    // While disabled, neither Return nor a mouse click emits Click.
    deal.Enabled(false);
    QTest::keyClick(&deal, Qt::Key_Return);
    QTest::mouseClick(clickArea(deal), Qt::LeftButton);
    EXPECT_EQ(pressedDuringClick.size(), 3u) << "disabled: no click";
}
