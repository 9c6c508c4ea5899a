// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QColor>
#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "art/WaitPointer.h"

// After Qt's headers: Xlib's macros would clash with their names.
#include <X11/Xcursor/Xcursor.h>

namespace {
struct Picture {
    int size;
    int hotX, hotY;
    XcursorPixel corner;  // premultiplied ARGB of the top-left pixel; the rest opaque grey
};

void writePointer(const std::string& themes, const std::string& theme, const std::string& name,
                  const std::vector<Picture>& pictures) {
    const std::filesystem::path folder = std::filesystem::path(themes) / theme / "cursors";
    std::filesystem::create_directories(folder);
    XcursorImages* images = XcursorImagesCreate(int(pictures.size()));
    for (const Picture& p : pictures) {
        XcursorImage* image = XcursorImageCreate(p.size, p.size);
        image->size = XcursorDim(p.size);
        image->xhot = XcursorDim(p.hotX);
        image->yhot = XcursorDim(p.hotY);
        image->delay = 30;
        for (int i = 0; i < p.size * p.size; ++i) image->pixels[i] = 0xff808080;
        image->pixels[0] = p.corner;
        images->images[images->nimage++] = image;
    }
    ASSERT_TRUE(XcursorFilenameSaveImages((folder / name).c_str(), images));
    XcursorImagesDestroy(images);
}

// Themes in a folder of their own: the X cursor library reads XCURSOR_PATH once, at its first
// look-up, and nothing else in this program looks up a pointer.
class WaitPointerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        themes_ = new TempFolder;
        const std::string& root = themes_->path();
        // Two frames at 24 pixels, then two at 32, as the animated wait pointers come.
        writePointer(root, "spinning", "wait",
                     {{24, 3, 5, 0xff102030},
                      {24, 3, 5, 0xff405060},
                      {32, 7, 9, 0x80400000},
                      {32, 7, 9, 0xff405060}});
        writePointer(root, "older", "watch", {{24, 11, 12, 0xff102030}});
        writePointer(root, "arrowsonly", "left_ptr", {{24, 0, 0, 0xff102030}});
        setenv("XCURSOR_PATH", root.c_str(), 1);
    }
    static void TearDownTestSuite() {
        delete themes_;
        themes_ = nullptr;
    }
    static TempFolder* themes_;
};
TempFolder* WaitPointerTest::themes_ = nullptr;

TEST_F(WaitPointerTest, TakesTheFirstPictureOfTheThemesPointerAtTheSizeAsked) {
    const QCursor small = themeWaitPointer("spinning", 24);
    ASSERT_EQ(small.shape(), Qt::BitmapCursor);
    EXPECT_EQ(small.pixmap().size(), QSize(24, 24));
    EXPECT_EQ(small.hotSpot(), QPoint(3, 5));
    const QImage smallImage = small.pixmap().toImage();
    EXPECT_EQ(smallImage.pixelColor(0, 0), QColor(0x10, 0x20, 0x30));  // the first frame's
    EXPECT_EQ(smallImage.pixelColor(5, 5), QColor(0x80, 0x80, 0x80));

    const QCursor large = themeWaitPointer("spinning", 32);
    ASSERT_EQ(large.shape(), Qt::BitmapCursor);
    EXPECT_EQ(large.pixmap().size(), QSize(32, 32));
    EXPECT_EQ(large.hotSpot(), QPoint(7, 9));
    // The theme's pixels are premultiplied: half-transparent 0x40 red is full red at half alpha.
    const QColor corner = large.pixmap().toImage().pixelColor(0, 0);
    EXPECT_EQ(corner.alpha(), 0x80);
    EXPECT_NEAR(corner.red(), 0x80, 1);
}

TEST_F(WaitPointerTest, FallsBackToTheOlderNameThenToQtsOwnCursor) {
    const QCursor watch = themeWaitPointer("older", 24);
    ASSERT_EQ(watch.shape(), Qt::BitmapCursor);
    EXPECT_EQ(watch.hotSpot(), QPoint(11, 12));

    for (const char* theme : {"arrowsonly", "nosuchtheme"}) {
        EXPECT_EQ(themeWaitPointer(theme, 24).shape(), Qt::WaitCursor) << theme;
    }
}

TEST_F(WaitPointerTest, IsQtsOwnCursorWithoutAnX11Display) {
    // The tests run on the offscreen platform.
    EXPECT_EQ(waitPointer().shape(), Qt::WaitCursor);
}
}  // namespace
