// The panel skin punched into a picture: which pieces each framing draws and where, the corner
// backing and the order of overlapping corners, and the effect rack's edge lines.

#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <string>

#include "widgets/panels/panel_skin.h"
#include "widgets/skin/skin.h"

namespace panel_skin_test {
namespace {

constexpr QRgb kBacking = 0xFF141618;

QImage fresh(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xFF00FF));
    return image;
}

QRgb piecePixel(const std::string& name, int x, int y) {
    return Skin::picture(name).pixel(x, y);
}

using Punch = std::function<void(QImage&)>;

struct Framing {
    const char* name;
    Punch punch;
    bool left;
    bool right;
};

const Framing kFramings[] = {
    {"full", Graphics_Module::PunchSkin_PB, true, true},
    {"group", [](QImage& g) { Graphics_Module::PunchGroupSkin(g, 46, 2); }, true, true},
    {"left part", Graphics_Module::PunchSkinPBL, true, false},
    {"right part", Graphics_Module::PunchSkinPBR, false, true},
};

TEST(PanelSkin, EachFramingDrawsItsSidesAndCornersOnly) {
    // 120 x 80: not a multiple of 50, so the last tiles are clipped at the border.
    constexpr int w = 120, h = 80;
    for (const Framing& f : kFramings) {
        SCOPED_TRACE(f.name);
        QImage g = fresh(w, h);
        f.punch(g);
        // Mid-height of each side: the edge piece, or the middle tile where the side is open.
        const QRgb leftSide = f.left ? piecePixel("MVPanelL", 3, 40) : piecePixel("MVPanelM", 3, 40);
        const QRgb rightSide =
            f.right ? piecePixel("MVPanelR", 3, 40) : piecePixel("MVPanelM", (w - 4) % 50, 40);
        EXPECT_EQ(g.pixel(3, 40), leftSide);
        EXPECT_EQ(g.pixel(w - 4, 40), rightSide);
        // Top and bottom edges run across the whole width in every framing.
        EXPECT_EQ(g.pixel(60, 3), piecePixel("MVPanelT", 10, 3));
        EXPECT_EQ(g.pixel(110, h - 4), piecePixel("MVPanelB", 10, 3));
        // The outermost corner pixel lies outside the corner's rounding: the backing shows there.
        EXPECT_EQ(g.pixel(0, 0) == kBacking, f.left);
        EXPECT_EQ(g.pixel(0, h - 1) == kBacking, f.left);
        EXPECT_EQ(g.pixel(w - 1, 0) == kBacking, f.right);
        EXPECT_EQ(g.pixel(w - 1, h - 1) == kBacking, f.right);
        // The middle is the tile, placed every 50 pixels.
        EXPECT_EQ(g.pixel(75, 40), piecePixel("MVPanelM", 25, 40));
    }
}

TEST(PanelSkin, GroupFrameIgnoresItsIntegers) {
    QImage full = fresh(90, 60);
    Graphics_Module::PunchSkin_PB(full);
    for (const auto& [first, second] : {std::pair{0, 1}, std::pair{46, 2}, std::pair{-7, 999}}) {
        QImage group = fresh(90, 60);
        Graphics_Module::PunchGroupSkin(group, first, second);
        EXPECT_EQ(group, full) << first << ", " << second;
    }
}

TEST(PanelSkin, OverlappingCornersAreAllBackedFirstAndLaterPiecesWin) {
    // 20 x 20: every corner square covers the whole picture, the right and bottom ones from
    // negative coordinates. The bottom-right piece is drawn last, so its pixels are what remains;
    // where it is transparent the bottom-left piece shows, not a backing painted over it.
    QImage g = fresh(20, 20);
    Graphics_Module::PunchSkin_PB(g);
    EXPECT_EQ(g.pixel(0, 0), piecePixel("MVPanelBR", 12, 12));
    ASSERT_EQ(qAlpha(piecePixel("MVPanelBR", 31, 31)), 0);
    EXPECT_EQ(g.pixel(19, 19), piecePixel("MVPanelBL", 19, 31));
}

TEST(PanelSkin, SizesOnTheTileStepAndOddPicturesAreCovered) {
    for (const QSize size : {QSize(100, 100), QSize(1, 1), QSize(50, 7), QSize(923, 56)}) {
        QImage g = fresh(size.width(), size.height());
        Graphics_Module::PunchSkin_PB(g);
        bool sentinelLeft = false;
        for (int y = 0; y < g.height(); ++y) {
            for (int x = 0; x < g.width(); ++x) sentinelLeft |= g.pixel(x, y) == 0xFFFF00FF;
        }
        EXPECT_FALSE(sentinelLeft) << size.width() << " x " << size.height();
    }
    QImage none;
    Graphics_Module::PunchSkin_PB(none);  // a null picture stays null, nothing is drawn
    Graphics_Module::PunchFxcSkin(none);
    EXPECT_TRUE(none.isNull());
}

TEST(PanelSkin, PicturesForAScreenScaleAreCoveredWholeAndCornersStayBacked) {
    QImage g(120, 80, QImage::Format_ARGB32_Premultiplied);
    g.setDevicePixelRatio(2.0);
    g.fill(QColor(0xFF00FF));
    Graphics_Module::PunchSkin_PB(g);  // 60 x 40 screen pixels
    EXPECT_EQ(g.pixel(0, 0), kBacking);
    EXPECT_EQ(g.pixel(119, 79), kBacking);
    EXPECT_NE(g.pixel(60, 40), 0xFFFF00FFU);
}

TEST(PanelSkin, EffectRackEdgeLines) {
    constexpr int w = 230, h = 150;
    QImage g = fresh(w, h);
    Graphics_Module::PunchFxcSkin(g);
    constexpr QRgb light = 0xFF575C63, dark = 0xFF000000, inner = 0xFF2A2A2A;
    for (int x = 0; x < w; ++x) {
        EXPECT_EQ(g.pixel(x, 0), light) << x;
        EXPECT_EQ(g.pixel(x, h - 1), x == 0 ? light : dark) << x;
    }
    for (int y = 0; y < h; ++y) {
        EXPECT_EQ(g.pixel(0, y), light) << y;
        EXPECT_EQ(g.pixel(w - 1, y), y == 0 ? light : dark) << y;
    }
    EXPECT_EQ(g.pixel(1, 1), inner);
    EXPECT_EQ(g.pixel(w - 2, h - 2), inner);
    EXPECT_EQ(g.pixel(150, 120), Skin::picture("MVPanelM_100").pixel(50, 20));
}

}  // namespace
}  // namespace panel_skin_test
