// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "UiHelpers.h"
#include "art/ClickArea.h"
#include "art/LineControl.h"
#include "table/ucButton.h"
#include "table/ucDeal.h"

namespace {
constexpr std::uint32_t kLightGrey = 0x00E0E0E0, kGrey = 0x00808080, kWhite = 0x00FFFFFF,
                        kSilver = 0x00C0C0C0, kYellow = 0x0000FFFF, kOrange = 0x000054FF,
                        kDarkGrey = 0x00404040;

std::array<QColor, 8> bevel(const BevelButton& button) {
    std::array<QColor, 8> colours;
    for (int i = 0; i < 8; ++i) {
        colours[i] = button.findChild<LineControl*>(QStringLiteral("Line1(%1)").arg(i))->colour();
    }
    return colours;
}

std::array<QColor, 8> bevelColours(bool pressed) {
    const std::uint32_t raised[8] = {kLightGrey, kLightGrey, kGrey,   kGrey,
                                     kWhite,     kWhite,     kSilver, kSilver};
    const std::uint32_t down[8] = {kGrey,   kGrey,   kLightGrey, kLightGrey,
                                   kSilver, kSilver, kWhite,     kWhite};
    std::array<QColor, 8> colours;
    for (int i = 0; i < 8; ++i) colours[i] = bgr(pressed ? down[i] : raised[i]);
    return colours;
}

QColor background(const QWidget& w) { return w.palette().color(QPalette::Window); }
ClickArea* clickArea(const QWidget& w) { return w.findChild<ClickArea*>("Label2"); }
}  // namespace

TEST(ucButton, SizeLinesAndCaptionAsCreated) {
    ucButton button;
    EXPECT_EQ(button.size(), QSize(89, 33));
    button.resize(200, 80);
    EXPECT_EQ(button.size(), QSize(89, 33));
    EXPECT_FALSE(button.Enabled());
    EXPECT_FALSE(button.Holded());
    EXPECT_EQ(background(button), bgr(kDarkGrey));
    EXPECT_EQ(bevel(button), bevelColours(false));
    EXPECT_EQ(button.caption()->text(), "Hold");
    EXPECT_EQ(button.caption()->pos(), QPoint(30, 8));
    EXPECT_EQ(textColour(button.caption()), bgr(kGrey));
    EXPECT_EQ(button.caption()->font().pixelSize(), 13);  // 9.75 pt
    EXPECT_TRUE(button.caption()->font().bold());
    EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(clickArea(button)->geometry(), QRect(0, 0, 89, 33));
    struct Line {
        int index;
        QRect rect;
    };
    for (const Line& l : {Line{0, {0, 1, 1, 32}}, Line{1, {0, 0, 88, 1}}, Line{2, {88, 0, 1, 32}},
                          Line{3, {1, 32, 88, 1}}, Line{4, {1, 2, 1, 30}}, Line{5, {1, 1, 86, 1}},
                          Line{6, {87, 1, 1, 31}}, Line{7, {1, 31, 86, 1}}}) {
        EXPECT_EQ(
            button.findChild<LineControl*>(QStringLiteral("Line1(%1)").arg(l.index))->geometry(),
            l.rect)
            << l.index;
    }
}

TEST(ucButton, LooksFollowTheOrderOfEnabledAndHoldedWrites) {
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
        EXPECT_EQ(bevel(button), bevelColours(c.pressed));
        EXPECT_EQ(button.caption()->pos(), c.pressed ? QPoint(31, 9) : QPoint(30, 8));
    }
}

TEST(ucButton, ClicksOnlyWhenEnabledAndOncePerDoubleClick) {
    ucButton button;
    int clicks = 0;
    QObject::connect(&button, &ucButton::Click, [&] { ++clicks; });
    QTest::mouseClick(clickArea(button), Qt::LeftButton);
    EXPECT_EQ(clicks, 0) << "disabled";
    button.Enabled(true);
    QTest::mouseClick(clickArea(button), Qt::LeftButton, {}, QPoint(40, 15));  // on the caption
    EXPECT_EQ(clicks, 1);
    doubleClick(clickArea(button));
    EXPECT_EQ(clicks, 2) << "a double click is one click";
    QTest::mouseClick(clickArea(button), Qt::RightButton);
    EXPECT_EQ(clicks, 2);
    QTest::mousePress(clickArea(button), Qt::LeftButton);
    EXPECT_FALSE(button.looksPressed()) << "a hold button does not look pressed while down";
    QTest::mouseRelease(clickArea(button), Qt::LeftButton);
}

TEST(ucDeal, SizeAndLooksAsCreated) {
    ucDeal deal;
    EXPECT_EQ(deal.size(), QSize(521, 33));
    deal.resize(10, 10);
    EXPECT_EQ(deal.size(), QSize(521, 33));
    EXPECT_TRUE(deal.Enabled());
    EXPECT_EQ(deal.caption()->text(), "Deal");
    EXPECT_EQ(deal.caption()->font().pixelSize(), 19);  // 14.25 pt
    EXPECT_EQ(deal.caption()->pos(), QPoint(239, 5));
    EXPECT_EQ(textColour(deal.caption()), bgr(kLightGrey));
    EXPECT_EQ(bevel(deal), bevelColours(false));
    EXPECT_EQ(clickArea(deal)->geometry(), QRect(0, 0, 521, 161)) << "clipped by the control";
    EXPECT_EQ(deal.findChild<LineControl*>("Line1(2)")->geometry(), QRect(520, 0, 1, 32));
    deal.Enabled(false);
    EXPECT_EQ(textColour(deal.caption()), bgr(kGrey));
    deal.Enabled(true);
    EXPECT_EQ(textColour(deal.caption()), bgr(kLightGrey));
}

TEST(ucDeal, MouseDownLooksPressedAndTheClickComesRaised) {
    ucDeal deal;
    std::vector<bool> pressedDuringClick;
    QObject::connect(&deal, &ucDeal::Click,
                     [&] { pressedDuringClick.push_back(deal.looksPressed()); });
    QTest::mousePress(clickArea(deal), Qt::LeftButton);
    EXPECT_TRUE(deal.looksPressed());
    EXPECT_EQ(bevel(deal), bevelColours(true));
    EXPECT_EQ(deal.caption()->pos(), QPoint(240, 6));
    EXPECT_EQ(background(deal), bgr(kDarkGrey));
    QTest::mouseRelease(clickArea(deal), Qt::LeftButton);
    EXPECT_FALSE(deal.looksPressed());
    EXPECT_EQ(pressedDuringClick, std::vector<bool>{false});
    doubleClick(clickArea(deal));
    EXPECT_EQ(pressedDuringClick.size(), 2u) << "a double click is one click";
}

TEST(ucDeal, EnterLooksPressedWhileItsHandlerRuns) {
    ucDeal deal;
    deal.show();
    deal.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&deal));
    deal.setFocus();
    std::vector<bool> pressedDuringClick;
    QObject::connect(&deal, &ucDeal::Click,
                     [&] { pressedDuringClick.push_back(deal.looksPressed()); });
    QTest::keyClick(&deal, Qt::Key_Return);
    QTest::keyClick(&deal, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(&deal, Qt::Key_Space);
    QTest::keyClick(&deal, Qt::Key_A);
    EXPECT_EQ(pressedDuringClick, (std::vector<bool>{true, true}));
    EXPECT_FALSE(deal.looksPressed());
    QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r", true);
    QApplication::sendEvent(&deal, &repeat);
    EXPECT_EQ(pressedDuringClick.size(), 2u) << "auto-repeat is no release";

    deal.Enabled(false);
    QTest::keyClick(&deal, Qt::Key_Return);
    QTest::mouseClick(clickArea(deal), Qt::LeftButton);
    EXPECT_EQ(pressedDuringClick.size(), 2u) << "disabled: no click";
}
