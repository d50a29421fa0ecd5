// The mixer strip and its buttons on an offscreen screen: the strip's buffer, what a value change
// asks to repaint, the pressed looks, a click reaching the handler, the buttons' looks, and one
// screenshot of a strip and of the buttons.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <string>
#include <vector>

#include "params/tables/value_tables/program/program_common_table.h"
#include "widgets/mixer/channel_button.h"
#include "widgets/mixer/mix_comp.h"
#include "widgets/mixer/mixer_pictures.h"
#include "widgets/mixer/status_button.h"
#include "widgets/skin/skin.h"
#include "widgets/widget_events.h"

namespace {

using namespace Widgets::Mixer;

// A strip that records the areas it asks to repaint.
class RecordingStrip : public MixComp {
public:
    using MixComp::MixComp;
    // Records the area and then lets the strip do its normal repaint, so the buffer is still
    // brought up to date.
    void reDrawRect(int x, int y, int width, int height, bool erase) override {
        areas.emplace_back(x, y, width, height);
        MixComp::reDrawRect(x, y, width, height, erase);
    }
    std::vector<QRect> areas;
};

struct ReportCount : MixCompActions {
    // Only toggles are answered with ValueChanged. A drag is recorded but not applied, so its
    // proposed value has to be read from chValue.
    void StsMixCompAct(MixCompModel& s) override {
        calls.push_back({s.CallType, s.Param});
        if (s.CallType == kCallToggled) s.ValueChanged(s.Param, s.Par_mValue[static_cast<std::size_t>(s.Param)]);
    }
    std::vector<std::pair<int, int>> calls;
};

// Takes logical coordinates and converts them to the picture's own pixels: at a ratio of 2, (30,
// 3) reads pixel (60, 6). The checks therefore hold at any screen scale.
QColor scaledPixel(const QImage& image, int x, int y) {
    const qreal s = image.devicePixelRatio();
    return image.pixelColor(static_cast<int>(x * s), static_cast<int>(y * s));
}

void loadChannel(MixComp& strip) {
    // One value for each control in index order: 96 is the first send, -20 the pan and -6 the
    // gain.
    const int values[kStripControls] = {1, 3, 1, 0, 96, 0, 1, 12, 40, 1, 0, -20, -6};
    for (int i = 0; i < kStripControls; ++i) {
        // Forces the draw, because a value equal to the one held, such as the zeros here, would
        // otherwise be skipped and its caption never made.
        strip.strip().Par_mValue[static_cast<std::size_t>(i)] = kForceRedraw;
        strip.ValueChanged(i, values[i]);
    }
}

class MixerCanvasTest : public ::testing::Test {
protected:
    // The descriptors are filled here, before a test builds its strip, as the strip takes its
    // ranges from them.
    MixerCanvasTest() { New_ProgramModule::Initialize_STSCOM_zr5(); }
};

TEST_F(MixerCanvasTest, PicturesAreThereAtTheirSizes) {
    struct Case {
        const char* name;
        int w, h;
    };
    for (const Case c : {Case{"MixChan", 58, 546}, Case{"MixChanFX", 54, 12}, Case{"IledR0m", 14, 8},
                         Case{"ILedR1m", 14, 8}, Case{"IledR2m", 14, 8}, Case{"MixerOUTMup", 17, 11},
                         Case{"MixerOUTSdn", 17, 11}, Case{"MixerOUTP2", 17, 11}, Case{"Suv_Area", 19, 156},
                         Case{"Suv_Thumb", 19, 41}, Case{"MixLab", 58, 44}, Case{"Edsmbut", 15, 16},
                         Case{"Knob_V_film", 3314, 50}, Case{"Knob_V_Pan_film", 3314, 50}, Case{"MixCat", 58, 17}}) {
        // Has to be a reference: the address is compared below to show that the mixer uses the
        // skin's picture and keeps no copy.
        const QImage& picture = mixerPicture(c.name);
        ASSERT_FALSE(picture.isNull()) << c.name;
        EXPECT_EQ(Skin::naturalSize(picture), QSize(c.w, c.h)) << c.name;
        EXPECT_EQ(&picture, &Skin::picture(c.name, Skin::screenScale())) << "the skin's own: " << c.name;
    }
    // An unknown name gives a null picture rather than a failure, so callers can test for it with
    // isNull.
    EXPECT_TRUE(mixerPicture("NoSuchPicture").isNull());
    // Frames are 50 wide but start 51 apart, so frame 64 starts at 64 * 51 = 3264 and ends at
    // 3314, the film's width.
    EXPECT_EQ(MixComp::knobFrameSource(64), QRect(3264, 0, 50, 50));
}

TEST_F(MixerCanvasTest, FirstPaintMakesTheBufferAndValuesRepaintOnlyTheirControl) {
    RecordingStrip strip;
    EXPECT_TRUE(strip.buffer().isNull());
    const QImage first = strip.grab().toImage();
    ASSERT_FALSE(strip.buffer().isNull());
    EXPECT_EQ(Skin::naturalSize(strip.buffer()), QSize(kStripWidth, kStripHeight));
    // constBits reads the address without detaching the image, so an unchanged address means the
    // buffer was not made again.
    const uchar* made = strip.buffer().constBits();
    (void)strip.grab();
    EXPECT_EQ(strip.buffer().constBits(), made);  // the same size keeps the buffer
    strip.setFixedSize(kStripWidth, kStripHeight + 4);
    (void)strip.grab();
    EXPECT_EQ(Skin::naturalSize(strip.buffer()), QSize(kStripWidth, kStripHeight + 4));
    // This row lies below the strip's normal height, in the part that exists only since the strip
    // grew.
    EXPECT_EQ(scaledPixel(strip.buffer(), 30, kStripHeight + 2), QColor(Qt::black));  // the bottom rows start black

    struct Case {
        int index, value;
        std::vector<QRect> areas;
    };
    // The areas are compared in order. A button or chain field repaints one area, a knob its dial
    // and then its caption, and the slider its track, its thumb and its caption. At -6 the thumb's
    // offset is 30 / 1.0434783 = 28, plus 1, so it starts at 373 + 29 = 402.
    const std::vector<Case> cases = {
        {kGlobalsLed, 1, {QRect(30, 3, 14, 8)}},
        {kInsertChain, 5, {QRect(2, 28, 54, 12)}},
        {kAux1Output, 1, {QRect(9, 163, 17, 11)}},
        {kAux2PrePost, 1, {QRect(36, 275, 17, 11)}},
        {kAux2Send, 50, {QRect(2, 203, 50, 50), QRect(2, 249, 54, 11)}},
        {kPanKnob, 7, {QRect(2, 301, 50, 50), QRect(2, 347, 54, 11)}},
        {kGainSlider, -6, {QRect(18, 373, 19, 156), QRect(18, 402, 19, 41), QRect(2, 530, 54, 11)}},
    };
    for (const Case& c : cases) {
        strip.areas.clear();
        strip.ValueChanged(c.index, c.value);
        EXPECT_EQ(strip.areas, c.areas) << c.index;
    }
    strip.areas.clear();
    // The pan is already at 7, so nothing needs repainting.
    strip.ValueChanged(kPanKnob, 7);
    EXPECT_TRUE(strip.areas.empty());
}

TEST_F(MixerCanvasTest, PressedLooksAndAClickReachTheHandler) {
    MixComp strip;
    ReportCount handler;
    strip.strip().setActions(&handler);
    (void)strip.grab();
    // Taken inside the chain field before the press, to check later that the release restores it.
    const QColor normal = scaledPixel(strip.buffer(), 3, 29);
    widget_events::press(strip, {20, 33});  // the Insert chain field: a sunken frame
    // The field starts at (2, 28) and is 12 high, so its top line is at 28, its left line at 2 and
    // its bottom line at 39. Dark above and left with light below makes it look sunken.
    EXPECT_EQ(scaledPixel(strip.buffer(), 3, 28), QColor(Qt::black));
    EXPECT_EQ(scaledPixel(strip.buffer(), 2, 29), QColor(Qt::black));
    EXPECT_EQ(scaledPixel(strip.buffer(), 20, 39), QColor(0xCC, 0xCC, 0xCC));
    widget_events::release(strip, {20, 33});
    EXPECT_EQ(scaledPixel(strip.buffer(), 3, 29), normal);  // the repaint gives back the normal look
    EXPECT_EQ(handler.calls, (std::vector<std::pair<int, int>>{{kCallChainField, kInsertChain}}));

    const QColor off = scaledPixel(strip.buffer(), 36, 6);
    widget_events::press(strip, {36, 6});  // the Globals LED
    // The LED starts at (30, 3), so the strip's point (36, 6) is the point (6, 3) of the pressed
    // picture.
    EXPECT_EQ(scaledPixel(strip.buffer(), 36, 6), scaledPixel(mixerPicture("IledR2m"), 6, 3));
    widget_events::release(strip, {36, 6});
    // The value is stored because the handler answers the toggle with ValueChanged.
    EXPECT_EQ(strip.strip().Par_Value[kGlobalsLed], 1);
    EXPECT_NE(scaledPixel(strip.buffer(), 36, 6), off);

    // The strip takes no wheel: a send knob keeps its value.
    EXPECT_FALSE(widget_events::wheel(strip, {25, 110}, 120));
    // The two calls are the chain field and the LED; the wheel has added none.
    EXPECT_EQ(handler.calls.size(), 2U);
    widget_events::press(strip, {25, 110});
    widget_events::drag(strip, {25, 100});
    widget_events::release(strip, {25, 100});
    EXPECT_EQ(handler.calls.back(), (std::pair<int, int>{kCallDragged, kAux1Send}));
    // Ten pixels up from 0 give 10.
    EXPECT_EQ(strip.strip().chValue[kAux1Send], 10);
}

TEST_F(MixerCanvasTest, ButtonsLooksByState) {
    StsBut b;
    b.resize(40, 14);
    b.Initialize("Load", 80, 0x464646, 0x202020, 0xFFC200, 0x737373, 0x000000, kStatusStyleText);
    // Paints straight onto a transparent picture, so a pixel the button does not draw stays
    // transparent and no window is needed.
    const auto look = [&b] {
        QImage image(40, 14, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter g(&image);
        b.PaintMe(g);
        return image;
    };
    // Column 38 is near the right end, away from the text, so it shows the body colour.
    EXPECT_EQ(look().pixelColor(38, 7), QColor(0x46, 0x46, 0x46));  // off
    EXPECT_EQ(look().pixelColor(20, 0), QColor(0x73, 0x73, 0x73));  // light edge on top
    b.SetValue(true, 0x0050A0, 0xFFFFFF);
    EXPECT_EQ(look().pixelColor(38, 7), QColor(0x00, 0x50, 0xA0));
    b.SetJustific(1, 30);
    // Drawing with 1 and 30 is expected to look the same as with 36 and 12.
    EXPECT_EQ(look(), [&] {
        b.SetJustific(36, 12);
        return look();
    }());
    // Value is still true from SetValue, but the held colour has to show.
    b.button().Down = true;  // held wins over on
    EXPECT_EQ(look().pixelColor(38, 7), QColor(0x20, 0x20, 0x20));
    EXPECT_EQ(look().pixelColor(20, 0), QColor(Qt::black));  // dark edge on top
    b.Initialize("Load", 80, 0x464646, 0x202020, 0xFFC200, 0x737373, 0x000000, kStatusStylePicture);
    b.button().Down = true;
    EXPECT_EQ(look().pixelColor(30, 7), QColor(192, 192, 192));
    // Style 3 is neither the text nor the picture style, and the middle of the button is left
    // undrawn.
    b.Initialize("Load", 80, 0x464646, 0x202020, 0xFFC200, 0x737373, 0x000000, 3);
    EXPECT_EQ(look().pixelColor(20, 7), QColor(Qt::transparent));

    std::vector<int> raised;
    b.StsButAct = [&](StsBut&, int command, int x, int y) { raised = {command, x, y}; };
    widget_events::press(b, {10, 5});
    widget_events::release(b, {10, 5});
    // The widget passes on the command and the position from the bottom edge: 5 - 14 = -9.
    EXPECT_EQ(raised, (std::vector<int>{80, 10, -9}));

    ChanButClass c(nullptr, 3);
    EXPECT_EQ(c.button().ChanNo, 3);
    int banks = 0;
    int edits = 0;
    // Adding the sender's number instead of 1 checks two things at once: a total of 3 means a
    // single call, made by channel 3.
    c.showPRBanks = [&](ChanButClass& sender) { banks += sender.button().ChanNo; };
    c.showEdit = [&](ChanButClass&) { ++edits; };
    widget_events::press(c, {20, 30});
    widget_events::release(c, {20, 30});
    // This press is in the corner edit box, so the same button raises showEdit and the bank count
    // stays as it was.
    widget_events::press(c, {50, 5});
    widget_events::release(c, {50, 5});
    EXPECT_EQ(banks, 3);
    EXPECT_EQ(edits, 1);
}

TEST_F(MixerCanvasTest, Screenshot) {
    // Declared before its children, so they are destroyed first. In the other order the host would
    // try to delete widgets that live on the stack.
    QWidget host;
    host.resize(3 * kStripWidth + 20, kStripHeight + 100);
    host.setStyleSheet("background: #202020");
    ChanButClass button(&host, 0);
    button.move(0, 0);
    button.InitializeMe("", "Arial", 11, 0xDDF8F8, false, 0);
    button.SetCaptions(1029, "Big Grand Piano");
    RecordingStrip strip(&host, 0);
    strip.move(0, 46);
    // Set before loadChannel, because a chain's caption is made when its value arrives. The Insert
    // chain gets 3 and so shows Hall Reverb.
    strip.strip().chainName = [](int id) { return id == 3 ? std::string("Hall Reverb") : "Chain " + std::to_string(id); };
    loadChannel(strip);
    StsBut load(&host);
    load.setGeometry(70, 10, 40, 14);
    load.Initialize("Load", 80, 0x464646, 0x202020, 0xFFC200, 0x737373, 0x000000, kStatusStyleText);
    load.button().leftOffset = 9;
    StsBut midi(&host);
    midi.setGeometry(70, 30, 40, 14);
    midi.Initialize("MIDI", 84, 0x464646, 0x202020, 0xFFC200, 0x737373, 0x000000, kStatusStyleText);
    midi.button().leftOffset = 8;
    midi.SetValue(true, 0x0050A0, 0xFFFFFF);
    const QImage shot = host.grab().toImage();
    shot.save("/tmp/zr5_mixer_strip.png");
    // A blank or half-drawn picture would have few colours, so the count is a rough check that the
    // parts were painted.
    EXPECT_GT(widget_events::colourCount(shot), 20U);
    // The loaded send value 96 minus 96 is 0 dB.
    EXPECT_EQ(strip.strip().Caption[kAux1Send], "0 dB");
    EXPECT_EQ(strip.strip().Caption[kGainSlider], "-6 dB");
}

}  // namespace
