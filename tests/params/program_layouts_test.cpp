// The standard and organ-mode layouts of the shared program rows: the organ-mode rows and codes, the
// standard layout that puts back exactly what the start-up build made, the flags that keep a
// second call of the same layout from doing anything, and the layout that follows only the program
// of the current channel.

#include <vector>

#include "params/tables/pages/program_layouts.h"
#include "params/tables/pages/received_program_sections.h"
#include "program_tables_fixture.h"
#include "support/write_seam.h"

namespace program_tables_test {
namespace {

using New_ProgramModule::layerControl;

StSVirPRGCont& common(int element) { return parameterState().STSCOM[static_cast<std::size_t>(element)]; }
StSVirPRGCont& layer(int element) { return *layerControl(element); }

// What a layout sets on a control, to compare a control before and after (not its visibility, which
// the Globals value of the applied block decides for some of them).
struct Snapshot {
    ControlLooks looks;
    int group, knobType, domainType, domain, backStyle;
    bool operator==(const Snapshot& o) const {
        const auto& a = looks;
        const auto& b = o.looks;
        return a.caption == b.caption && a.min == b.min && a.max == b.max && a.kind == b.kind && a.left == b.left &&
               a.top == b.top && a.width == b.width && a.height == b.height && a.labelWidth == b.labelWidth &&
               a.align == b.align && a.bevel == b.bevel && a.hasCaption == b.hasCaption &&
               a.sliderSize == b.sliderSize && group == o.group && knobType == o.knobType &&
               domainType == o.domainType && domain == o.domain && backStyle == o.backStyle;
    }
};

Snapshot snapshot(const StSVirPRGCont& c) {
    return {{c.caption, c.Min, c.Max, c.CntType, c.Left, c.Top, c.width, c.Height, c.ValueLabWidth, c.Align,
             c.HasBevel, c.HasCaption, c.SliderSize},
            c.Group, c.KnobType, c.DomainType, c.Domain, c.BackStyle};
}

// Every control that either layout touches: the re-defined rows and those given a code.
std::vector<StSVirPRGCont*> touchedControls() {
    std::vector<StSVirPRGCont*> controls;
    for (const auto& row : New_ProgramModule::organLayoutCommonRows()) controls.push_back(&common(row.element));
    for (const auto& row : New_ProgramModule::organLayoutLayerRows()) controls.push_back(&layer(row.element));
    for (const auto& store : New_ProgramModule::organLayoutCodes()) {
        controls.push_back(store.common ? &common(store.element) : &layer(store.element));
    }
    return controls;
}

class ProgramLayoutsTest : public ProgramTablesTest {
protected:
    ProgramLayoutsTest() {
        New_ProgramModule::Initialize_STSCOM_zr5();
        New_ProgramModule::Initialize_STSLAY();
    }

    // A program-common block of a standard or an organ-mode program applied to a channel.
    static void apply(int channel, bool organ) {
        editState().QH7_MODE[static_cast<std::size_t>(channel)] = organ;
        New_ProgramModule::APL_PrgCom(test_seam::key, channel, {});
    }
};

TEST_F(ProgramLayoutsTest, OrganModeLayoutRowsAndCodes) {
    apply(0, true);
    EXPECT_TRUE(parameterState().Initialize_STSLAY_QH7_OK);
    EXPECT_FALSE(parameterState().Initialize_STSLAY_STD_OK);

    struct Case {
        StSVirPRGCont* control;
        ControlLooks looks;
        int group;
    };
    const Case cases[] = {
        {&common(55), {"Out Gain", -96, 24, 3, 27, 38, 60, 80, 40, 1, true, true, 140}, 113},
        {&common(57), {"OutPan Mode", 0, 1, 0, 40, 130, 106, 35, 100, 0, false, true, 0}, 113},
        {&common(37), {"Bend Range Up", -123, 123, 5, 163, 147, 160, 17, 70, 1, true, true, 50}, 111},
        {&common(100), {"Globals", 0, 1, 1, 185, 8, 75, 17, 120, 1, false, true, 0}, 101},
        {&layer(0), {"Upper Tonewheel Keymap", 0, 999, 0, 16, 31, 307, 24, 170, 1, false, true, 0}, 254},
        {&layer(2), {"Upper XPose", -168, 87, 5, 16, 170, 123, 24, 50, 1, true, true, 140}, 254},
        {&layer(23), {"Sos Pedal", 0, 1, 1, 494, 88, 79, 14, 120, 1, false, true, 0}, 251},
        {&layer(76), {"", -96, 24, 5, 421, 27, 62, 20, 50, 1, true, true, 140}, 252},
        {&layer(210), {"Key Track", -100, 100, 5, 332, 52, 151, 24, 90, 1, true, true, 140}, 252},
        {&layer(218), {"", -128, 127, 5, 85, 27, 53, 20, 50, 1, true, true, 140}, 252},
        {&layer(228), {"Hz", -100, 100, 5, 226, 27, 78, 20, 55, 1, true, true, 140}, 252},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control->xIndex);
        expectLooks(*c.control, c.looks);
        EXPECT_EQ(c.control->Group, c.group);
        EXPECT_TRUE(c.control->Visible);
    }
    EXPECT_EQ(common(55).KnobType, 1);
    EXPECT_EQ(common(58).KnobType, 2);
    EXPECT_EQ(common(55).BackStyle, 0);
    EXPECT_EQ(common(37).Domain, 1);

    const std::map<int, int> commonCodes = codesByElement(
        {{121, {{83, 84}, {86, 87}, {90, 91}, {95, 96}, {107, 108}, {176, 177}, {186, 187}}},
         {123, {{71, 75}}}, {119, {{67, 69}, {77, 79}}}, {115, {{61, 62}}}, {116, {{63, 65}}}});
    const std::map<int, int> layerCodes = codesByElement({{349, {{112, 123}}}, {311, {{86, 87}, {91, 92}}},
                                                          {313, {{88, 90}}}, {315, {{93, 95}}},
                                                          {357, {{96, 100}}}, {361, {{101, 105}}}});
    EXPECT_EQ(commonCodes.size() + layerCodes.size(), 62U);
    for (const auto& [e, code] : commonCodes) EXPECT_EQ(common(e).Group, code) << e;
    for (const auto& [e, code] : layerCodes) EXPECT_EQ(layer(e).Group, code) << e;
}

// The standard layout after an organ-mode one is the start-up layout again, on every control either
// layout touches; a standard program first changes nothing.
TEST_F(ProgramLayoutsTest, StandardLayoutIsTheStartUpLayout) {
    std::vector<Snapshot> startUp;
    for (const StSVirPRGCont* c : touchedControls()) startUp.push_back(snapshot(*c));

    apply(0, false);
    EXPECT_EQ(common(37).Left, 656);
    EXPECT_EQ(layer(0).Max, 5120);

    apply(0, true);
    EXPECT_EQ(layer(22).Left, 494);
    apply(0, false);
    EXPECT_TRUE(parameterState().Initialize_STSLAY_STD_OK);
    EXPECT_FALSE(parameterState().Initialize_STSLAY_QH7_OK);

    const std::vector<StSVirPRGCont*> controls = touchedControls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        SCOPED_TRACE(std::string(controls[i]->DomainType == ParameterDomains::kLayer ? "layer " : "common ") +
                     std::to_string(controls[i]->xIndex));
        if (startUp[i].domainType == 0) continue;  // a row the start-up build does not define
        EXPECT_TRUE(snapshot(*controls[i]) == startUp[i]);
    }
    // The places where the layout of the organ editor's twin used to differ from the start-up one.
    EXPECT_EQ(std::make_pair(common(37).Left, common(37).Top), std::make_pair(656, 50));
    EXPECT_EQ(std::make_pair(common(53).Left, common(53).Top), std::make_pair(656, 69));
    EXPECT_EQ(common(100).Left, 50);
    EXPECT_EQ(layer(0).Max, 5120);
    EXPECT_EQ(layer(0).caption, "Key Map 1");
    EXPECT_EQ(std::make_pair(layer(22).Left, layer(23).Left), std::make_pair(434, 434));
}

TEST_F(ProgramLayoutsTest, ALayoutAlreadyInForceIsNotLaidOutAgain) {
    apply(0, true);
    layer(2).Left = 999;  // changed by something else in between
    apply(0, true);
    EXPECT_EQ(layer(2).Left, 999);
}

// One set of descriptors serves every channel: only the current channel's program decides the
// layout, so a block applied for another channel never re-lays the page being drawn.
TEST_F(ProgramLayoutsTest, OnlyTheCurrentChannelsProgramChoosesTheLayout) {
    editState().CUR_CHANNEL = 4;
    apply(2, true);
    EXPECT_EQ(layer(0).caption, "Key Map 1");
    EXPECT_TRUE(parameterState().Initialize_STSLAY_STD_OK);

    apply(4, true);
    EXPECT_EQ(layer(0).caption, "Upper Tonewheel Keymap");
    apply(9, false);
    EXPECT_EQ(layer(0).caption, "Upper Tonewheel Keymap");
    apply(4, false);
    EXPECT_EQ(layer(0).caption, "Key Map 1");
}

}  // namespace
}  // namespace program_tables_test
