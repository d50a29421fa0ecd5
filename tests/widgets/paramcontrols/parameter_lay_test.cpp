// The single-layer control on screen: each type paints something, Qt's pointer and wheel reach the
// model and come back as signals, and PopCnt opens the picker attached to the change hub, which
// hands values back through PutValue.

#include <gtest/gtest.h>

#include <QFontMetrics>

#include <string>
#include <vector>

#include "model/core/change_hub.h"
#include "widgets/paramcontrols/parameter_lay.h"
#include "widgets/pickers/layer_value_picker.h"
#include "widgets/skin/control_support_pictures.h"
#include "widgets/widget_events.h"

namespace parameter_lay_test {
namespace {

using namespace ParamControls;
using Widgets::ParameterLAY;

// Every value a control's ValueChanged signal carried, and how often Pop_Cnt fired.
struct Heard {
    explicit Heard(ParameterLAY& c) {
        QObject::connect(&c, &LayerControlCanvas::ValueChanged, [this](int v) { values.push_back(v); });
        QObject::connect(&c, &LayerControlCanvas::Pop_Cnt, [this] { ++pops; });
    }
    std::vector<int> values;
    int pops = 0;
};

struct Shape {
    int type;
    QSize size;
    int align = 0;
};

void configure(ParameterLAY& c, const Shape& s) {
    c.resize(s.size);
    c.CntType = s.type;
    c.Align = s.align;
    c.ValueLabWidth = 50;
    c.HasBevel = true;
    c.HasCaption = true;
    c.caption = "Pitch";
    c.KnTop = s.type == kSliderH ? 20 : 0;
    c.SliderSize = 150;
    c.Init();
    c.SetMinMax(0, 127);
    c.SetValue(s.type == kLed ? 1 : 90);
    c.ValueLabel = "90";
}

TEST(ParameterLAY, EveryTypePaintsItsElement) {
    Visual_Par_Module::LoadLEDs();
    const Shape setups[] = {
        {kValueField, {80, 34}}, {kLed, {40, 30}}, {kSliderH, {170, 45}},
        {kKnob, {64, 80}},       {kSliderV, {40, 200}}, {kDragField, {70, 30}},
    };
    for (const Shape& s : setups) {
        ParameterLAY c;
        configure(c, s);
        const QImage shot = c.grab().toImage();
        shot.save(QString("/tmp/parameter_lay_%1.png").arg(s.type));
        EXPECT_EQ(shot.size(), s.size * shot.devicePixelRatio()) << s.type;
        EXPECT_GT(widget_events::colourCount(shot), 2U) << s.type;
    }
}

// A value field's text reads whole: a value longer than its box is drawn in a smaller font that
// fits the room left of the box's arrow; a short one keeps the field's own size.
TEST(ParameterLAY, AValueFieldsTextFitsItsBox) {
    ParameterLAY c;
    configure(c, {kValueField, {80, 34}});
    const QFont own = c.valueTextFont(false);
    for (const char* text : {"90", "OFF", "Normal"}) {
        c.ValueLabel = text;
        const QFont font = c.valueTextFont(false);
        EXPECT_LE(QFontMetrics(font).horizontalAdvance(QString(text)), c.valueTextRoom()) << text;
        const bool fitsAsItIs = QFontMetrics(own).horizontalAdvance(QString(text)) <= c.valueTextRoom();
        EXPECT_EQ(font.pixelSize() == own.pixelSize(), fitsAsItIs) << text;
    }
}

TEST(ParameterLAY, PointerAndWheelComeBackAsSignals) {
    ParameterLAY knob;
    configure(knob, {kKnob, {64, 80}});
    Heard heard(knob);
    widget_events::press(knob, {30, 30});
    widget_events::drag(knob, {30, 25});
    widget_events::release(knob, {30, 25});
    EXPECT_EQ(heard.values, std::vector<int>{95});

    widget_events::press(knob, {30, 70});
    widget_events::release(knob, {30, 70});
    EXPECT_EQ(heard.pops, 1);

    knob.Domain = 7;
    EXPECT_FALSE(widget_events::wheel(knob, {30, 30}, -120));  // toward the user: one step up
    EXPECT_EQ(knob.mValue, 96);
}

class RecordingPicker : public LayerValuePicker {
public:
    void openForLayerControl(const PickerPlacement& at, PickerTarget& t, PickerSlot s, int param, QWidget* h) override {
        placement = at;
        target = &t;
        slot = s;
        paramType = param;
        host = h;
    }
    PickerPlacement placement;
    PickerTarget* target = nullptr;
    PickerSlot slot = PickerSlot::Grouped;
    int paramType = -1;
    QWidget* host = nullptr;
};

TEST(ParameterLAY, PopCntOpensThePickerBesideItAndTakesItsValueBack) {
    QWidget window;
    ParameterLAY knob(&window);
    knob.move(30, 40);
    configure(knob, {kKnob, {64, 80}});
    knob.ParamType = 28;
    knob.PopCnt(100, 200, &window);  // no picker attached: nothing

    RecordingPicker picker;
    changeHub().attach<LayerValuePicker>(&picker);
    knob.PopCnt(100, 200, &window);
    ASSERT_EQ(picker.target, &knob);
    EXPECT_EQ(picker.slot, PickerSlot::SingleLayer);
    EXPECT_EQ(picker.paramType, 28);
    EXPECT_EQ(picker.host, &window);
    EXPECT_EQ(picker.placement.width, 90);
    EXPECT_EQ(picker.placement.left, 170);
    EXPECT_EQ(picker.placement.top, 240);
    EXPECT_EQ(picker.target->pickerValueText(), "90");

    Heard heard(knob);
    picker.target->PutValue(std::int64_t{1} << 33);  // far outside the range
    picker.target->PutValue(128);
    EXPECT_TRUE(heard.values.empty());
    picker.target->PutValue(12);
    EXPECT_EQ(heard.values, std::vector<int>{12});
    EXPECT_EQ(knob.mValue, 12);
    changeHub().detach<LayerValuePicker>(&picker);
}

}  // namespace
}  // namespace parameter_lay_test
