// Painting of the parameter controls with real pictures: the skin answers every picture the controls
// draw, the knob shows the film-strip frame of its value at its place, and the value box and the
// drawbar shadow have the greys and transparency of their rows.

#include <QPixmap>

#include "widgets/controls/parameter_widget.h"
#include "widgets/skin/skin.h"

#include "parameter_widget_fixture.h"

namespace parameter_widget_test {
namespace {

using ParameterWidgetPaintTest = ParameterWidgetTest;

TEST_F(ParameterWidgetPaintTest, SkinAnswersEveryPictureTheControlsDraw) {
    struct Case {
        const char* name;
        int w, h;
    };
    // Each size is width by height in pixels. A film strip is 3314 wide because it holds 65 frames
    // of 50 pixels and 64 separating columns: 3250 + 64.
    const Case cases[] = {
        {"iLedR_0", 19, 13},       {"iLedR_1", 19, 13},          {"iLedR_2", 19, 13},
        {"Knob_Velmarin_Filmstrip", 3314, 50}, {"Knob_V_film", 3314, 50}, {"Knob_V_Pan_film", 3314, 50},
        {"MVPanelM", 50, 50},      {"MVPanelM_100", 100, 100},   {"Backgrd1", 40, 40},
        {"slidVP_T", 5, 5},        {"slidVP_C", 5, 1},           {"slidVP_B", 5, 5},
        {"slidVPX", 17, 41},       {"slidHP_L", 5, 5},           {"slidHP_C", 1, 5},
        {"slidHP_R", 5, 5},        {"slidHPX", 41, 17},          {"Drawbar_Brown", 24, 240},
        {"Drawbar_White", 24, 240}, {"Drawbar_Black", 24, 240},  {"SmallArr", 9, 6},
        {"ComMainup", 34, 11},     {"ComSubdn", 34, 11},         {"ComPrgup", 34, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage& picture = Skin::picture(c.name);
        EXPECT_EQ(picture.size(), QSize(c.w, c.h));
        // Comparing addresses rather than pixels proves that a second request answers the same
        // kept object.
        EXPECT_EQ(&picture, &Skin::picture(c.name));  // painted once, kept
    }
    EXPECT_TRUE(Skin::picture("NoSuchPicture").isNull());

    // Frames of a film strip are 50 pixels wide with a transparent column between them.
    const QImage& strip = Skin::picture("Knob_V_film");
    // Frame 0 covers columns 0 to 49, so column 50 is the first separator and frame 1 starts at
    // 51.
    for (int y = 0; y < 50; ++y) EXPECT_EQ(qAlpha(strip.pixel(50, y)), 0) << y;
}

// The knob's 50 x 50 area at (KnLeft, 14) shows the frame of the value wherever the frame is opaque.
TEST_F(ParameterWidgetPaintTest, KnobShowsTheFilmStripFrameOfItsValue) {
    const QImage strip = Skin::picture("Knob_V_film").convertToFormat(QImage::Format_ARGB32);
    const auto showsFrame = [&strip](const QImage& image, int left, int frame) {
        int opaque = 0;
        for (int y = 0; y < 50; ++y) {
            for (int x = 0; x < 50; ++x) {
                const QRgb source = strip.pixel(frame * 51 + x, y);
                // Pixels that are not fully opaque blend with what lies behind them, so only
                // opaque ones can be compared exactly.
                if (qAlpha(source) != 255) continue;
                ++opaque;
                if (image.pixel(left + x, 14 + y) != source) return false;
            }
        }
        // The minimum keeps an empty or nearly empty frame from passing without a real comparison.
        return opaque > 500;
    };
    StSVirPRGCont knob;
    setUpLayerControl(knob, StSVirPRGCont::kKnob, 0, 0, 80, 90, 0, 127);
    knob.KnobType = 1;
    // The 128 values share 65 frames, so 64 lands on frame 32 and 127 on the last one, frame 64,
    // which starts at column 64 * 51 = 3264.
    for (const auto& [value, frame] : {std::pair{0, 0}, {64, 32}, {127, 64}}) {
        SCOPED_TRACE(value);
        page.layerValues[{0, 0, 10}] = value;
        // ImageX fetches the stored value for channel 0, layer 0 before it draws, so writing to
        // layerValues is enough to move the knob. The 15 passed below is the left edge of a
        // 50-pixel knob centred in 80 pixels.
        knob.ImageX(0, 0);
        EXPECT_TRUE(showsFrame(imageOf(knob), 15, frame));
    }
    // The picture still shows value 127 here, so a match with frame 0 would mean that the
    // comparison cannot tell frames apart.
    EXPECT_FALSE(showsFrame(imageOf(knob), 15, 0));
}

TEST_F(ParameterWidgetPaintTest, WidgetShowsTheControlPictureAtTheControlsPlace) {
    QWidget host;
    host.resize(300, 200);
    StSVirPRGCont led;
    setUpLayerControl(led, StSVirPRGCont::kLed, 120, 40, 60, 40, 0, 1);
    // The key is channel, layer and parameter index; 2 and 3 must match the numbers given to the
    // widget below, and 10 is the fixture's default index.
    page.layerValues[{2, 3, 10}] = 1;
    Widgets::ParameterWidget widget(led, 2, 3, &host);
    EXPECT_EQ(widget.geometry(), QRect(120, 40, 60, 40));

    // Painting is what loads the stored value into the control, so the grab has to come before
    // mValue and the pixel are checked.
    const QImage shown = widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage lit = Skin::picture("iLedR_1").convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(led.mValue, 1);
    // The lamp's centre, opaque in the LED picture, at (KnLeft, KnTop) + (9, 6).
    EXPECT_EQ(shown.pixel(led.KnLeft + 9, led.KnTop + 6), lit.pixel(9, 6));
}

TEST_F(ParameterWidgetPaintTest, ValueBoxBevelRowsAndCorners) {
    StSVirPRGCont control;
    control.DrawBevel(40, 14);
    const QImage* bevel = Widgets::imageOf(control.valueBox());
    ASSERT_NE(bevel, nullptr);
    ASSERT_EQ(bevel->size(), QSize(40, 14));
    // The grey climbs by 3 a row from 8 to 35 at row 10, then drops by 3 twice. Rows 0 and 13 are
    // the border, checked separately.
    const int greys[] = {8, 11, 14, 17, 20, 23, 26, 29, 32, 35, 29, 26};  // rows 1 to 12
    for (int row = 1; row <= 12; ++row) {
        EXPECT_EQ(bevel->pixelColor(20, row), QColor(greys[row - 1], greys[row - 1], greys[row - 1])) << row;
    }
    EXPECT_EQ(bevel->pixelColor(20, 0), QColor(0x463E40));
    EXPECT_EQ(bevel->pixelColor(20, 13), QColor(0x76676B));
    EXPECT_EQ(bevel->pixelColor(39, 5), QColor(0x76676B));
    // The four corner pixels are left fully transparent, although the border lines run along the
    // edges between them.
    for (const QPoint corner : {QPoint(0, 0), QPoint(39, 0), QPoint(39, 13), QPoint(0, 13)}) {
        EXPECT_EQ(bevel->pixelColor(corner).alpha(), 0) << corner.x() << "," << corner.y();
    }
}

TEST_F(ParameterWidgetPaintTest, DrawbarShadowFadesOutTowardItsFoot) {
    StSVirPRGCont control;
    // The shadow stays in a local because the image pointer below refers to the picture it holds.
    const auto shadow = control.AddShadow(30, 18, 150, 10, 18);
    const QImage* image = Widgets::imageOf(shadow.get());
    ASSERT_NE(image, nullptr);
    // Expected alphas are written as 255 minus a transparency: 150 leaves 105 at the top, 240
    // leaves 15 at row 12, and the bottom right corner is fully clear.
    EXPECT_EQ(image->pixelColor(3, 0), QColor(0, 0, 0, 255 - 150));
    EXPECT_EQ(image->pixelColor(3, 12).alpha(), 255 - 240);
    EXPECT_EQ(image->pixelColor(29, 17).alpha(), 0);
}

TEST_F(ParameterWidgetPaintTest, ControlsOfNoSizePaintNothingAndKeepWorking) {
    for (const int type : {StSVirPRGCont::kKnob, StSVirPRGCont::kSliderV, StSVirPRGCont::kSliderH,
                           StSVirPRGCont::kDrawbar, StSVirPRGCont::kLed}) {
        SCOPED_TRACE(type);
        StSVirPRGCont control;
        setUpLayerControl(control, type, 0, 0, 0, 0, 0, 127);
        // Set again for each type, since an edit from the previous round is stored under this same
        // key.
        page.layerValues[{0, 0, 10}] = 64;
        control.ImageX(0, 0);
        // The control still has a picture object, which imageOf checks, but the image in it is
        // null.
        EXPECT_TRUE(imageOf(control).isNull());
        control.EH_MouseDown(0, 0, 0, 0);
        control.EH_MouseDrag(0, 0, 5, -5);
        control.EH_MouseUp(0, 0, 5, -5);
        control.InFocus();
        // A control without size may report edits or none; what counts is that any value it does
        // report stays between Min and Max.
        for (const int edit : page.edits) EXPECT_TRUE(edit >= control.Min && edit <= control.Max) << edit;
        // The page is shared by all rounds, so its edits are emptied to keep each check to its own
        // type.
        page.edits.clear();
    }
}

}  // namespace
}  // namespace parameter_widget_test
