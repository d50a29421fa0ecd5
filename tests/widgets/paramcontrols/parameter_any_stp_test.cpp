// The generic and the setup control on screen: the generic control shows its host's value text or
// the number, every kind paints, an LED with a value it has no picture for paints nothing, and the
// setup control opens the "STP" value picker beside itself and takes the chosen value back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/events/timer.h"
#include "widgets/paramcontrols/parameter_any.h"
#include "widgets/paramcontrols/parameter_stp_control.h"
#include "widgets/pickers/picker_fakes.h"
#include "widgets/pickers/picker_windows.h"
#include "widgets/skin/control_support_pictures.h"
#include "widgets/widget_events.h"

namespace parameter_any_stp_test {
namespace {

using namespace ParamControls;
using Widgets::ParameterANY;
using Widgets::ParameterSTP;

struct Shape {
    int type;
    QSize size;
};

// The kinds that draw something, each at a size that holds its parts. kSilent is left out because
// it must paint nothing and is tested separately.
const Shape kShapes[] = {
    {kValueField, {80, 34}}, {kLed, {40, 30}},      {kSliderH, {170, 45}},
    {kKnob, {64, 80}},       {kSliderV, {40, 174}}, {kDragField, {70, 30}},
};

// Takes the common base, so the generic and the setup control get the same set-up. Kind, size and
// range come before Init, and the value after it.
void configure(LayerControlCanvas& c, const Shape& s) {
    c.resize(s.size);
    c.CntType = s.type;
    c.ValueLabWidth = 50;
    c.SliderSize = 100;
    c.HasBevel = s.type != kSliderH;  // the horizontal slider on the value background
    c.caption = "Level";
    c.Min = 0;
    c.Max = 127;
    c.Init();
    // An LED has no picture for 90, so it gets 1; with 90 the paint test would see an empty
    // control.
    c.SetValue(s.type == kLed ? 1 : 90);
}

TEST(ParameterANY, ShowsTheHostsValueTextOrTheNumber) {
    ParameterANY c;
    configure(c, {kDragField, {70, 30}});
    (void)c.grab();
    // The text is made during painting, so the label is read after a grab and not straight after
    // SetValue.
    EXPECT_EQ(c.ValueLabel, "90");  // no handler
    // The handler captures the control it is stored in, so the reference lives exactly as long as
    // the handler does.
    c.GetCaption = [&c] { return std::to_string(c.mValue) + "%"; };
    c.SetValue(12);
    (void)c.grab();
    EXPECT_EQ(c.ValueLabel, "12%");
    // No SetValue is needed after changing the handler: the next paint asks it again and replaces
    // "12%".
    c.GetCaption = [] { return std::string(); };
    (void)c.grab();
    EXPECT_EQ(c.ValueLabel, "12");  // an empty answer shows the number
}

TEST(ParameterANY, EveryKindPaintsAndOthersPaintNothing) {
    // Loads the shared pictures before the first grab, since the controls draw from them.
    Visual_Par_Module::LoadAllControlSupport();
    for (const Shape& s : kShapes) {
        ParameterANY any;
        configure(any, s);
        const QImage shot = any.grab().toImage();
        shot.save(QString("/tmp/parameter_any_%1.png").arg(s.type));
        // grab() returns device pixels, so the logical size is scaled by the ratio before it is
        // compared.
        EXPECT_EQ(shot.size(), s.size * shot.devicePixelRatio()) << s.type;
        EXPECT_GT(widget_events::colourCount(shot), 2U) << s.type;
        ParameterSTP stp;
        configure(stp, s);
        // This control has no text handler here; its label is whatever the host puts in.
        stp.ValueLabel = "90";
        const QImage setupShot = stp.grab().toImage();
        setupShot.save(QString("/tmp/parameter_stp_%1.png").arg(s.type));
        EXPECT_GT(widget_events::colourCount(setupShot), 2U) << s.type;
    }
    ParameterSTP silent;
    configure(silent, {kSilent, {70, 30}});
    // One colour means that nothing was drawn over the background, even with a caption and a value
    // set.
    EXPECT_EQ(widget_events::colourCount(silent.grab().toImage()), 1U);
}

TEST(ParameterANY, AnLedValueWithoutAPictureDrawsNoLed) {
    Visual_Par_Module::LoadLEDs();
    ParameterANY led;
    configure(led, {kLed, {40, 30}});
    // With the caption gone, the LED picture is the one thing left that can add a colour. The
    // handler's "x" does not show either, as the single colour for 5 and -1 proves.
    led.caption.clear();
    led.GetCaption = [] { return std::string("x"); };
    // The control case: with value 1 the picture is there, so a single colour later comes from the
    // value and not from missing pictures.
    EXPECT_GT(widget_events::colourCount(led.grab().toImage()), 1U);
    for (const int v : {5, -1}) {
        led.setValue(v);
        EXPECT_EQ(widget_events::colourCount(led.grab().toImage()), 1U) << v;
    }
}

// A setup control that counts its repaint requests.
class CountingSTP : public ParameterSTP {
public:
    using ParameterSTP::ParameterSTP;
    // Counts and then passes the call on, so the control still repaints as usual.
    void reDraw(bool erase) override {
        ++redraws;
        ParameterSTP::reDraw(erase);
    }
    int redraws = 0;
};

TEST(ParameterSTP, SetMinMaxRepaintsOnlyWhenAsked) {
    CountingSTP c;
    configure(c, {kDragField, {70, 30}});
    // Drops the requests made during set-up. The range passed next is the one already set, so the
    // flag alone decides about the repaint, not a change of limits.
    c.redraws = 0;
    c.SetMinMax(0, 127, false);
    EXPECT_EQ(c.redraws, 0);
    c.SetMinMax(0, 127, true);
    EXPECT_EQ(c.redraws, 1);
}

class SetupPicker : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setTimerFactory(&clock);
        stub.rows = picker_fakes::numbered(12);
        // Replaces the list source for "STP" with the stub, which supplies 12 rows and notes what
        // each opening asked for.
        PickerLists::setKindBuilder("STP", stub.builder());
        host.setGeometry(300, 200, 400, 300);
        // The parent comes first: setParent moves a widget to (0, 0) in its new parent, so a
        // geometry set earlier would lose its position.
        control.setParent(&host);
        control.setGeometry(20, 50, 200, 34);
    }
    void TearDown() override {
        // Closes the picker while the clock, the stub and both widgets are still alive.
        PickerWindows::reset();
        platform::setTimerFactory(nullptr);
    }

    platform::ManualClock clock;
    picker_fakes::ListStub stub;
    QWidget host;
    // Declared after host and so destroyed before it; it detaches itself, and host does not try to
    // delete a member.
    ParameterSTP control;
};

TEST_F(SetupPicker, PopCntOpensTheSetupListBesideTheControlAndTakesTheValueBack) {
    control.CntType = kValueField;
    control.ValueLabWidth = 140;
    control.Param = 38;
    control.arrayIndex = 3;
    control.Init();
    control.SetMinMax(0, 11, false);
    control.SetValue(4);
    // The picker receives this text as it stands, next to the kind, the index and the parameter.
    control.ValueLabel = "four";
    ASSERT_TRUE(control.PopCnt(0, 0, &host));
    CntCnt* picker = CntCnt::existing();
    ASSERT_NE(picker, nullptr);
    // 40 more than the value label's width of 140. The window also starts 40 pixels into the
    // control, at x 360, level with its top at y 250.
    EXPECT_EQ(picker->width(), 180);
    EXPECT_EQ(picker->x(), 300 + 20 + 40);
    EXPECT_EQ(picker->y(), 200 + 50);
    ASSERT_EQ(stub.openings.size(), 1U);
    EXPECT_EQ(stub.openings[0].kind, "STP");
    EXPECT_EQ(stub.openings[0].index, 3);
    EXPECT_EQ(stub.openings[0].param, 38);
    EXPECT_EQ(stub.openings[0].valueText, "four");

    std::vector<int> heard;
    QObject::connect(&control, &LayerControlCanvas::ValueChanged, [&](int v) { heard.push_back(v); });
    // Goes through the interface a picker uses to hand a value back.
    PickerTarget& target = control;
    // 12 is past the top of the range 0 to 11 and is dropped without a signal; 7 is reported, but
    // the control keeps 4 until the host calls SetValue.
    target.PutValue(12);  // beyond Max
    target.PutValue(7);
    EXPECT_EQ(heard, std::vector<int>{7});
    EXPECT_EQ(control.mValue, 4);  // the host stores it with SetValue
}

TEST_F(SetupPicker, AnLedOpensNoPicker) {
    control.CntType = kLed;
    control.Init();
    // False tells the caller that no window was opened, and the list source is not asked at all.
    EXPECT_FALSE(control.PopCnt(0, 0, &host));
    EXPECT_TRUE(stub.openings.empty());
}

}  // namespace
}  // namespace parameter_any_stp_test
