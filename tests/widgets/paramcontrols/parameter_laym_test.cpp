// The grouped control on screen: a host wired as the layer maker wires it gets one new value per
// filled layer for each step of a drag, PrepareMix sets the control up from a program in edit, and
// the grouped look (no caption, value box and drag field at the top, grouped picker slot) shows.

#include <gtest/gtest.h>

#include <vector>

#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "params/tables/layer/layer_parameter_catalogue.h"
#include "widgets/paramcontrols/parameter_lay.h"
#include "widgets/paramcontrols/parameter_laym.h"
#include "widgets/pickers/layer_value_picker.h"
#include "widgets/skin/control_support_pictures.h"
#include "widgets/widget_events.h"
#include "support/write_seam.h"

namespace parameter_laym_test {
namespace {

using namespace ParamControls;
using Widgets::ParameterLAY;
using Widgets::ParameterLAYM;
using Group = GroupedLayerValues::Group;

constexpr int kChannel = 2;
constexpr int kXPose = 2;
constexpr int kTimbreShift = 7;
constexpr int kAux1Send = 278;
constexpr int kLayerFxMode = 280;
constexpr int kAux1Type = 290;

class ParameterLAYMTest : public ::testing::Test {
protected:
    void SetUp() override {
        Program_Banks_Module::MakeEditPrograms();
        GEN_StrLayer_Module::LoadVLYRLabels();
    }
    static void set(int layer, int parameter, int value) {
        editState().ZR5EDIT[kChannel]->LAY_X[layer]->DAT_L.write(test_seam::key)[parameter] = value;
    }
};

// The layer maker's side: it confirms each value and moves the group, and keeps every group it gets.
struct LayerMakerHost {
    explicit LayerMakerHost(ParameterLAYM& c) {
        QObject::connect(&c, &LayerControlCanvas::ValueChanged, [&c](int v) {
            c.SetValue(v);
            c.GroupChange();
        });
        QObject::connect(&c, &ParameterLAYM::GroupChanged, [this](const Group& g) { groups.push_back(g); });
    }
    std::vector<Group> groups;
};

Group layersZeroToThree(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) {
    Group g{};
    g[0] = a;
    g[1] = b;
    g[2] = c;
    g[3] = d;
    return g;
}

TEST_F(ParameterLAYMTest, ADragMovesEveryFilledLayerByTheSameAmountClampedAtBothEnds) {
    const int xpose[] = {-120, 0, 100, 127};
    for (int i = 0; i < 32; ++i) set(i, kXPose, 50);  // layers above the last one read
    for (int i = 0; i < 4; ++i) set(i, kXPose, xpose[i]);
    ParameterLAYM c;
    c.resize(80, 20);
    c.ParamType = kXPose;  // a drag field, 60 pixels wide, range -128..127 from Timbre Shift 0
    ASSERT_TRUE(PrepareMix(c, kChannel, 3).ok());
    c.SetValue(0);
    c.SetGroups();
    LayerMakerHost host(c);

    widget_events::press(c, {40, 8});
    widget_events::drag(c, {50, 8});
    widget_events::drag(c, {20, 8});
    widget_events::release(c, {20, 8});
    // Each move is measured from the snapshot: a layer held at an end comes back to its distance.
    EXPECT_EQ(host.groups, (std::vector<Group>{layersZeroToThree(-110, 10, 110, 127),
                                              layersZeroToThree(-128, -20, 80, 107)}));
    EXPECT_EQ(c.mValue, -20);
}

TEST_F(ParameterLAYMTest, PrepareMixSetsLookRangeAndValuesFromTheProgramInEdit) {
    set(0, kLayerFxMode, 1);
    set(0, kAux1Type, 1);  // percent: 0..100
    set(0, kAux1Send, 55);
    set(1, kLayerFxMode, 0);  // no effects of its own: the reading ends here
    ParameterLAYM c;
    c.resize(64, 80);
    c.ParamType = kAux1Send;
    std::vector<int> changed;
    QObject::connect(&c, &LayerControlCanvas::ValueChanged, [&](int v) { changed.push_back(v); });
    ASSERT_TRUE(PrepareMix(c, kChannel, 3).ok());

    EXPECT_EQ(c.CntType, kKnob);
    EXPECT_TRUE(c.HasBevel);
    EXPECT_EQ(c.ValueLabWidth, 40);
    EXPECT_EQ(c.Min, 0);
    EXPECT_EQ(c.Max, 100);
    EXPECT_EQ(c.lmValue(0), 55);
    EXPECT_FALSE(c.layerValues().isHeld(1));
    EXPECT_EQ(c.nValue, LayerControlModel::kNoConfirmedValue);  // laid out again by Init
    EXPECT_TRUE(changed.empty());

    c.ParamType = kTimbreShift;
    EXPECT_FALSE(PrepareMix(c, 16, 3).ok());  // no such channel: nothing changes
    EXPECT_EQ(c.CntType, kKnob);
    EXPECT_EQ(c.lmValue(0), 55);
}

// A grouped control whose repaint requests are counted.
class CountingLAYM : public ParameterLAYM {
public:
    void reDraw(bool /*erase*/) override { ++redraws; }
    int redraws = 0;
};

TEST_F(ParameterLAYMTest, TheRangeRepaintsOnlyWhenAsked) {
    CountingLAYM c;
    c.SetMinMax(0, 127, false);
    EXPECT_EQ(c.redraws, 0);
    c.SetMinMax(0, 127, true);
    EXPECT_EQ(c.redraws, 1);
    EXPECT_EQ(c.Max, 127);
}

// Paints a value field of either control, its caption set, and answers the picture.
template <class Control>
QImage valueField(const std::string& caption) {
    Control c;
    c.resize(100, 34);
    c.CntType = kValueField;
    c.ValueLabWidth = 80;
    c.caption = caption;
    c.HasCaption = true;
    c.Init();
    c.ValueLabel = "Sine";
    return c.grab().toImage();
}

bool rowBlank(const QImage& image, int y) {
    return widget_events::colourCount(image.copy(0, y, image.width(), 1)) == 1;
}

TEST_F(ParameterLAYMTest, TheGroupedLookDrawsNoCaptionAndKeepsItsBoxesAtTheTop) {
    EXPECT_EQ(valueField<ParameterLAYM>("Pitch"), valueField<ParameterLAYM>(""));
    EXPECT_NE(valueField<ParameterLAY>("Pitch"), valueField<ParameterLAY>(""));
    EXPECT_FALSE(rowBlank(valueField<ParameterLAYM>(""), 1));  // the box starts at the top
    EXPECT_TRUE(rowBlank(valueField<ParameterLAY>(""), 1));    // below the caption band

    ParameterLAYM field;
    field.resize(100, 20);
    field.CntType = kValueField;
    field.ValueLabWidth = 80;
    field.Init();
    int menus = 0;
    QObject::connect(&field, &LayerControlCanvas::ShowMenu, [&] { ++menus; });
    widget_events::press(field, {50, 3});
    EXPECT_EQ(menus, 1);

    ParameterLAYM drag;
    drag.resize(80, 20);
    drag.CntType = kDragField;
    drag.ValueLabWidth = 60;
    drag.Init();
    EXPECT_EQ(drag.KnTop, 0);
    EXPECT_EQ(drag.KnLeft, 10);
}

class RecordingPicker : public LayerValuePicker {
public:
    void openForLayerControl(const PickerPlacement& /*at*/, PickerTarget& t, PickerSlot s, int /*param*/,
                             QWidget* /*host*/) override {
        target = &t;
        slot = s;
    }
    PickerTarget* target = nullptr;
    PickerSlot slot = PickerSlot::SingleLayer;
};

TEST_F(ParameterLAYMTest, ThePickerTakesItAsTheGroupedTarget) {
    QWidget window;
    ParameterLAYM knob(&window);
    knob.resize(64, 80);
    knob.CntType = kKnob;
    knob.Init();
    RecordingPicker picker;
    changeHub().attach<LayerValuePicker>(&picker);
    knob.PopCnt(100, 200, &window);
    changeHub().detach<LayerValuePicker>(&picker);
    EXPECT_EQ(picker.target, &knob);
    EXPECT_EQ(picker.slot, PickerSlot::Grouped);
}

TEST_F(ParameterLAYMTest, OpeningBindsTheLookOfItsParameterAndPaintsIt) {
    Visual_Par_Module::LoadLEDs();
    ParameterLAYM knob;
    knob.resize(64, 80);
    knob.ParamType = 76;  // a knob with a bevelled 50-pixel value box
    knob.caption = "Level";
    knob.SetMinMax(0, 127, false);
    knob.SetValue(90);
    knob.ValueLabel = "90";
    const QImage shot = knob.grab().toImage();
    shot.save("/tmp/parameter_laym_knob.png");
    EXPECT_EQ(knob.CntType, kKnob);
    EXPECT_TRUE(knob.HasBevel);
    EXPECT_EQ(knob.ValueLabWidth, 50);
    EXPECT_EQ(shot.size(), QSize(64, 80) * shot.devicePixelRatio());
    EXPECT_GT(widget_events::colourCount(shot), 2U);
}

}  // namespace
}  // namespace parameter_laym_test
