// The shared pictures of the drawn controls: the LED sets and the value-field background made at
// start-up, and the bevelled frame of a small value field, pixel by pixel.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <set>
#include <string>
#include <vector>

#include "widgets/skin/control_support_pictures.h"
#include "widgets/skin/skin.h"
#include "widgets/skin/widget_state.h"

namespace control_support_pictures_test {
namespace {

namespace Vpm = Visual_Par_Module;

class ControlSupportPicturesTest : public ::testing::Test {};

// Opaque and made of more than one colour: something is painted.
bool isPainted(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) == 255) colours.insert(image.pixel(x, y));
        }
    }
    return colours.size() > 1;
}

struct LedSetCase {
    const char* set;
    const Vpm::LedSet* cells;
    std::vector<std::string> names;
};

std::vector<LedSetCase> ledSets() {
    return {
        {"LedRd", &widgetState().LedRd, {"iLedR0", "iLedR1", "IledR2"}},
        {"LedYe", &widgetState().LedYe, {"IledY0", "IledY1", "IledY2"}},
        {"LedGr", &widgetState().LedGr, {"iLedG0", "iLedG1", "iLedG2"}},
        {"LedPi", &widgetState().LedPi, {"iLedP0", "iLedP1", "iLedP2"}},
        {"LedRdm", &widgetState().LedRdm, {"iLedRm0", "iLedRm1", "iLedRm2"}},
        {"LedYem", &widgetState().LedYem, {"iLedYm0", "iLedYm1", "iLedYm2"}},
    };
}

TEST_F(ControlSupportPicturesTest, StartUpFillsEveryLedSetWithTheSkinsOwnPictures) {
    Vpm::LoadAllControlSupport();
    std::set<qint64> litLamps;
    for (const LedSetCase& c : ledSets()) {
        SCOPED_TRACE(c.set);
        std::set<qint64> cells;
        for (int cell = 0; cell < Vpm::kLedCells; ++cell) {
            const QImage& picture = (*c.cells)[cell];
            EXPECT_EQ(picture.size(), QSize(14, 10)) << cell;
            EXPECT_TRUE(isPainted(picture)) << cell;
            // The very picture every other user of that name gets, not a copy.
            EXPECT_EQ(picture.cacheKey(), Skin::picture(c.names[cell]).cacheKey()) << c.names[cell];
            cells.insert(picture.cacheKey());
        }
        EXPECT_EQ(cells.size(), 3U);  // off, on and pressed differ
        litLamps.insert((*c.cells)[1].cacheKey());
    }
    EXPECT_EQ(litLamps.size(), 6U);
    // Off, on and pressed look different, and so do the six lit lamps.
    for (const LedSetCase& c : ledSets()) {
        SCOPED_TRACE(c.set);
        EXPECT_NE((*c.cells)[0], (*c.cells)[1]);
        EXPECT_NE((*c.cells)[1], (*c.cells)[2]);
        EXPECT_NE((*c.cells)[0], (*c.cells)[2]);
        for (const LedSetCase& other : ledSets()) {
            if (other.cells == c.cells) continue;
            EXPECT_NE((*c.cells)[1], (*other.cells)[1]) << other.set;
        }
    }
}

TEST_F(ControlSupportPicturesTest, ValueFieldBackgroundIsTheTextureTwiceAcrossSixtyPixels) {
    Vpm::LoadAllControlSupport();
    const QImage surface = widgetState().ContrLabSurf[0].convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(surface.size(), QSize(60, 14));
    for (int kind = 1; kind < Vpm::kValueBackKinds; ++kind)
        EXPECT_TRUE(widgetState().ContrLabSurf[kind].isNull()) << kind;

    const QImage texture = Skin::picture("Backgrd1").convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < 14; ++y) {
        for (int x = 0; x < 60; ++x) {
            ASSERT_EQ(surface.pixel(x, y), texture.pixel(x % 40, y)) << x << "," << y;
            ASSERT_EQ(qAlpha(surface.pixel(x, y)), 255) << x << "," << y;
        }
    }
}

TEST_F(ControlSupportPicturesTest, OnlyKindZeroBuildsAValueFieldBackground) {
    for (const int kind : {1, -1, 10, 11, 99}) {
        Vpm::LoadValueBack(kind);
        EXPECT_TRUE(widgetState().ContrLabSurf[0].isNull()) << kind;
    }
    Vpm::LoadValueBack(0);
    const qint64 made = widgetState().ContrLabSurf[0].cacheKey();
    for (const int kind : {1, -1, 10, 11, 99}) {
        Vpm::LoadValueBack(kind);
        EXPECT_EQ(widgetState().ContrLabSurf[0].cacheKey(), made) << kind;
        for (int cell = 1; cell < Vpm::kValueBackKinds; ++cell) EXPECT_TRUE(widgetState().ContrLabSurf[cell].isNull());
    }
    Vpm::LoadValueBack(0);  // kind 0 again replaces the picture
    EXPECT_NE(widgetState().ContrLabSurf[0].cacheKey(), made);
}

TEST_F(ControlSupportPicturesTest, LoadingLedsAgainReplacesEveryCell) {
    const QImage stranger(3, 3, QImage::Format_ARGB32);
    widgetState().LedPi[2] = stranger;
    widgetState().LedRdm[0] = stranger;
    Vpm::LoadLEDs();
    EXPECT_EQ(widgetState().LedPi[2].cacheKey(), Skin::picture("iLedP2").cacheKey());
    EXPECT_EQ(widgetState().LedRdm[0].cacheKey(), Skin::picture("iLedRm0").cacheKey());
    EXPECT_TRUE(widgetState().ContrLabSurf[0].isNull());  // LoadLEDs alone makes no background
}

// The first control that needs an LED makes the sets; later ones take them as they are, until the
// state is reset.
TEST_F(ControlSupportPicturesTest, EnsuringLedsMakesTheSetsOnlyOnce) {
    resetWidgetState();
    ASSERT_TRUE(widgetState().LedGr[1].isNull());
    Vpm::EnsureLEDs();
    EXPECT_EQ(widgetState().LedGr[1].cacheKey(), Skin::picture("iLedG1").cacheKey());
    EXPECT_TRUE(widgetState().ContrLabSurf[0].isNull()) << "the LEDs alone make no background";
    const QImage stranger(3, 3, QImage::Format_ARGB32);
    widgetState().LedGr[1] = stranger;
    Vpm::EnsureLEDs();
    EXPECT_EQ(widgetState().LedGr[1].cacheKey(), stranger.cacheKey()) << "made sets are not made again";
    resetWidgetState();
    Vpm::EnsureLEDs();
    EXPECT_EQ(widgetState().LedGr[1].cacheKey(), Skin::picture("iLedG1").cacheKey());
}

// What the bevel steps leave at each pixel: the grey of the row, then the dark edge, the light edge
// and the transparent corners over it.
QColor expectedBevelPixel(int x, int y, int w, int h) {
    const bool corner = (x == 0 || x == w - 1) && (y == 0 || y == h - 1);
    if (corner) return QColor(0, 0, 0, 0);
    if (y == h - 1 || x == w - 1 || (x == w - 2 && y == h - 2)) return QColor(0x76676B);
    if (y == 0 || x == 0 || (x == 1 && (y == 1 || y == h - 2))) return QColor(0x463E40);
    const int grey = y <= 10 ? 5 + 3 * y : y <= 20 ? 32 - 3 * (y - 10) : 2;
    return QColor(grey, grey, grey);
}

QColor pixelOf(const QImage& image, int x, int y) {
    const QColor colour = image.pixelColor(x, y);
    return colour.alpha() == 0 ? QColor(0, 0, 0, 0) : colour;
}

TEST_F(ControlSupportPicturesTest, BevelHasItsRowGreysEdgesAndTransparentCorners) {
    struct Case {
        int w, h;
    };
    // The value-field size of the zone controls, a frame taller than the gradient, and a tiny one.
    for (const Case c : {Case{32, 14}, Case{10, 30}, Case{3, 3}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const QImage bevel = Vpm::DrawBevelGlobal(c.w, c.h, 1.0).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(bevel.size(), QSize(c.w, c.h));
        for (int y = 0; y < c.h; ++y) {
            for (int x = 0; x < c.w; ++x) {
                ASSERT_EQ(pixelOf(bevel, x, y), expectedBevelPixel(x, y, c.w, c.h)) << x << "," << y;
            }
        }
    }
}

TEST_F(ControlSupportPicturesTest, EveryBevelIsANewPictureAndEmptySizesGiveAnEmptyOne) {
    QImage first = Vpm::DrawBevelGlobal(32, 14);
    const QImage second = Vpm::DrawBevelGlobal(32, 14);
    EXPECT_NE(first.cacheKey(), second.cacheKey());
    first.setPixelColor(5, 5, Qt::red);  // the caller owns its picture
    EXPECT_NE(second.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_TRUE(Vpm::DrawBevelGlobal(0, 14).isNull());
    EXPECT_TRUE(Vpm::DrawBevelGlobal(32, -1).isNull());
}

// On a screen of scale 2 every pixel of the bevel is a sharp 2 x 2 block of the same colour.
TEST_F(ControlSupportPicturesTest, PicturesForAScaledScreenKeepTheirSizeAndStaySharp) {
    const QImage single = Vpm::DrawBevelGlobal(32, 14, 1.0).convertToFormat(QImage::Format_ARGB32);
    const QImage doubled = Vpm::DrawBevelGlobal(32, 14, 2.0).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(doubled.size(), QSize(64, 28));
    EXPECT_EQ(Skin::naturalSize(doubled), QSize(32, 14));
    for (int y = 0; y < 14; ++y) {
        for (int x = 0; x < 32; ++x) {
            for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
                ASSERT_EQ(pixelOf(doubled, 2 * x + d.x(), 2 * y + d.y()), pixelOf(single, x, y)) << x << "," << y;
            }
        }
    }
    for (const qreal scale : {1.25, 1.5, 2.0, 3.0}) {
        const QImage& led = Skin::picture("iLedG1", scale);
        EXPECT_EQ(Skin::naturalSize(led), QSize(14, 10)) << scale;
        EXPECT_GE(led.width(), static_cast<int>(14 * scale)) << scale;
        EXPECT_EQ(&led, &Skin::picture("iLedG1", scale)) << scale;
    }
}

}  // namespace
}  // namespace control_support_pictures_test
