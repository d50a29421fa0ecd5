// The template-kit control on the screen (offscreen): each of the six types drawn at its layout's
// places with its value shown, and presses, drags and the wheel reaching the model and the bound
// layer descriptor.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPalette>
#include <QWidget>

#include <array>
#include <memory>

#include "kit_control_fixture.h"
#include "model/objects/edit_state.h"
#include "ui/kit/kit_control.h"
#include "widgets/skin/control_support_pictures.h"
#include "widgets/widget_events.h"

namespace {

using namespace TemplateKit;
using kit_control_fixture::bind;
using kit_control_fixture::KitDescriptors;
using kit_control_fixture::LayerEdit;
using kit_control_fixture::RecordingKitEvents;

constexpr QRgb kBackground = 0x2A2A2E;

struct KitPlace {
    KitType type;
    int left, top, width, height;
    const char* caption;
};

// The six types side by side, each large enough for its value label.
constexpr std::array<KitPlace, 6> kKitPlaces = {{
    {kPanel, 10, 10, 100, 40, "Panel"},
    {kLed, 120, 10, 59, 40, "LED"},
    {kSliderH, 190, 10, 210, 40, "Slider"},
    {kKnob, 410, 10, 59, 100, "Knob"},
    {kSliderV, 480, 10, 59, 100, "Vert"},
    {kBox, 550, 10, 100, 40, "Box"},
}};

struct KitControlTest : ::testing::Test {
    KitControlTest() {
        Visual_Par_Module::LoadAllControlSupport();
        host.resize(660, 120);
        QPalette back = host.palette();
        back.setColor(QPalette::Window, QColor(kBackground));
        host.setPalette(back);
        host.setAutoFillBackground(true);
        for (std::size_t i = 0; i < kKitPlaces.size(); ++i) {
            const KitPlace& p = kKitPlaces[i];
            auto& k = kits[i];
            k = std::make_unique<ParameterKIT>(&host);
            k->Index = static_cast<int>(i);
            k->events = &events;
            k->Caption = p.caption;
            k->CntType = static_cast<int>(p.type);
            k->Min = 0;
            k->Max = p.type == kLed ? 1 : 127;
            k->Left = p.left;
            k->Top = p.top;
            k->Width = p.width;
            k->Height = p.height;
            k->PCount = 1;
            bind(*k, 0, 10, static_cast<int>(i), 0, 127);
            k->Init();
        }
        host.show();
    }
    ParameterKIT& kit(KitType t) { return *kits[static_cast<std::size_t>(t)]; }
    static QImage shot(ParameterKIT& k) { return k.grab().toImage().convertToFormat(QImage::Format_ARGB32); }
    // Whether any pixel of the rectangle differs between two pictures.
    static bool differs(const QImage& a, const QImage& b, QRect r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) return true;
        return false;
    }
    // Whether any pixel of the rectangle shows something other than the host's background.
    static bool painted(const QImage& a, QRect r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if ((a.pixel(x, y) & 0xFFFFFF) != kBackground) return true;
        return false;
    }

    KitDescriptors descriptors;
    RecordingKitEvents events;
    QWidget host;
    std::array<std::unique_ptr<ParameterKIT>, 6> kits;
};

TEST_F(KitControlTest, EachTypeSitsAtItsPlaceAndDrawsItsPartsThere) {
    for (std::size_t i = 0; i < kKitPlaces.size(); ++i) {
        const KitPlace& p = kKitPlaces[i];
        EXPECT_EQ(kits[i]->geometry(), QRect(p.left, p.top, p.width, p.height)) << p.caption;
    }
    // Working parts: the knob's frame, the LED picture, the slider tracks; and every value label.
    const QImage knob = shot(kit(kKnob));
    EXPECT_TRUE(painted(knob, {kit(kKnob).KnLeft + 10, 24, 30, 30}));
    EXPECT_EQ(QColor(knob.pixel(3, 64)), QColor(0x151515));  // the value strip
    const QImage led = shot(kit(kLed));
    EXPECT_TRUE(painted(led, {kit(kLed).KnLeft, kit(kLed).KnTop, kit(kLed).ledWidth(), kit(kLed).ledHeight()}));
    EXPECT_FALSE(painted(led, {0, 30, 59, 10}));
    const QImage slider = shot(kit(kSliderH));
    EXPECT_EQ(kit(kSliderH).KnLeft, 110);
    EXPECT_EQ(QColor(slider.pixel(110 + 95, 13 + 2)), QColor(0x141416));  // the track's background, past its end
    EXPECT_NE(QColor(slider.pixel(110 + 21, 13 + 9)), QColor(0x141416));  // the thumb at the start
    const QImage vertical = shot(kit(kSliderV));
    EXPECT_EQ(QColor(vertical.pixel(kit(kSliderV).KnLeft + 1, 14 + 2)), QColor(0x141416));
    EXPECT_EQ(QColor(vertical.pixel(kit(kSliderV).KnLeft + 20, 14 + 23)), QColor(0xE0E0E0));  // the scale's top
    EXPECT_TRUE(painted(shot(kit(kPanel)), {0, 14, 100, 18}));
    EXPECT_TRUE(painted(shot(kit(kBox)), {0, 15, 100, 14}));
}

TEST_F(KitControlTest, ValueLabelsShowTheValue) {
    struct Label {
        KitType type;
        QRect text;
    };
    const Label labels[] = {{kPanel, {0, 14, 100, 18}},  {kSliderH, {6, 15, 100, 14}}, {kKnob, {2, 63, 55, 15}},
                            {kSliderV, {0, 86, 59, 14}}, {kBox, {0, 15, 100, 14}}};
    for (const Label& l : labels) {
        ParameterKIT& k = kit(l.type);
        k.setValue(0);
        const QImage zero = shot(k);
        k.setValue(88);
        EXPECT_TRUE(differs(zero, shot(k), l.text)) << k.Caption;
        EXPECT_EQ(k.ValueLabel, "88");
    }
}

TEST_F(KitControlTest, KnobFramesFollowTheValueAndAHeldSliderShiftsItsThumb) {
    ParameterKIT& knob = kit(kKnob);
    knob.setValue(0);
    (void)shot(knob);
    EXPECT_EQ(knob.KnobIndex, 0);
    knob.setValue(127);
    (void)shot(knob);
    EXPECT_EQ(knob.KnobIndex, 64);
    knob.KnobType = 3;  // no such film strip: the knob's place stays empty, the value strip is drawn
    const QImage none = shot(knob);
    EXPECT_FALSE(painted(none, {knob.KnLeft, 14, 50, 49}));
    EXPECT_EQ(QColor(none.pixel(3, 64)), QColor(0x151515));

    ParameterKIT& slider = kit(kSliderH);
    slider.setValue(60);
    const QImage resting = shot(slider);
    slider.DownB = 1;
    EXPECT_TRUE(differs(resting, shot(slider), {slider.KnLeft, 13, slider.SliderZone, 19}));
}

TEST_F(KitControlTest, TheFocusFrameIsDrawnWhileInFocus) {
    ParameterKIT& k = kit(kKnob);
    k.InFocus = true;
    const QImage framed = shot(k);
    EXPECT_EQ(QColor(framed.pixel(0, 50)), QColor(0x8000FF));
    EXPECT_EQ(QColor(framed.pixel(58, 99)), QColor(0x8000FF));
    k.FocusOut();
    EXPECT_FALSE(k.InFocus);
}

TEST_F(KitControlTest, ClicksDragsAndTheWheelSendTheScaledValue) {
    using namespace widget_events;
    // The LED: a click inside its picture sends the top of the bound range.
    ParameterKIT& led = kit(kLed);
    const QPoint inLed(led.KnLeft + 3, led.KnTop + 3);
    press(led, inLed);
    release(led, inLed);
    EXPECT_EQ(led.mValue, 1);
    // The horizontal slider: press on the track and drag to its end.
    ParameterKIT& slider = kit(kSliderH);
    press(slider, {slider.KnLeft + 25, 20});
    EXPECT_EQ(slider.DownB, 1);
    drag(slider, {slider.KnLeft + 200, 20});
    release(slider, {slider.KnLeft + 200, 20});
    EXPECT_EQ(slider.DownB, 0);
    // The knob: one wheel notch toward the user steps by the preference.
    editState().Pref_Control[0] = 1;
    ParameterKIT& knob = kit(kKnob);
    knob.setValue(10);
    EXPECT_FALSE(wheel(knob, {25, 30}, -120));
    EXPECT_EQ(knob.mValue, 11);
    EXPECT_EQ(descriptors.page.edits,
              (std::vector<LayerEdit>{{0, 1, 10, 127}, {0, 2, 10, 127}, {0, 3, 10, 11}}));
    EXPECT_EQ(events.log, (std::vector<std::string>{"MouseIn 1", "ValueChange 1 1", "MouseIn 2",
                                                    "ValueChange 2 127", "ValueChange 3 11"}));
}

TEST_F(KitControlTest, ContextualAndShiftPressesGoOnToTheCanvas) {
    using namespace widget_events;
    ParameterKIT& box = kit(kBox);
    box.setValue(40);
    mouse(box, QEvent::MouseButtonPress, {20, 20}, Qt::RightButton);
    mouse(box, QEvent::MouseButtonPress, {20, 20}, Qt::LeftButton, Qt::ShiftModifier);
    drag(box, {80, 20});
    release(box, {80, 20});
    EXPECT_EQ(box.mValue, 40);
    EXPECT_TRUE(descriptors.page.edits.empty());
    EXPECT_EQ(events.log, (std::vector<std::string>{"MouseIn 5", "Right_Click 5", "MouseIn 5"}));
}

TEST_F(KitControlTest, ScreenshotOfTheSixTypes) {
    kit(kLed).setValue(1);
    kit(kSliderH).setValue(64);
    kit(kKnob).setValue(90);
    kit(kSliderV).setValue(30);
    kit(kBox).setValue(5);
    kit(kPanel).setValue(3);
    kit(kKnob).InFocus = true;
    QDir().mkpath("/tmp/zr5shots63");
    ASSERT_TRUE(host.grab().toImage().save("/tmp/zr5shots63/kit_control_types.png"));
}

}  // namespace
