/*
 * Checks the controls of the effect rack, of the function, LFO and ASR panels and of the
 * modulation rows: where they stand, what range they take and what text a value gets. Each test
 * runs a builder that fills the control tables, then reaches single controls through rackControl,
 * panelControl and modulationControl. A rebuild puts new controls into the tables, so a pointer
 * belongs to the build it was fetched after. The value tests drive the controls through SetValue,
 * PutValue or the MFX_ calls and read back the text, the range or the recorded events.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "params/effects/effect_model_tables.h"
#include "params/effects/fx_definitions.h"
#include "params/fx_definition_fixture.h"
#include "params/parameter_control_fixture.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"

namespace effect_model_controls_test {
namespace {

using namespace New_FXModule;
using parameter_control_test::ParameterControlTest;
using K = StSVirPRGCont;

class EffectModelControlsTest : public ParameterControlTest {};

// ---- rack

TEST_F(EffectModelControlsTest, RackControlsArePlacedOnTheSixRowGrid) {
    Initialize_STSFX();
    struct Case {
        int box;
        int index;
        int left;
        int top;
    };
    // The expected places follow from the index alone, not from the box. Rows are 90 apart and
    // controls 80; the first row starts at 188, each later one at 28 with two indexes. Index 22
    // lies 11 steps after index 11, so 28 + 11 * 80 = 908.
    for (const Case c : {Case{0, 0, 188, 14}, {0, 9, 908, 14}, {3, 10, 28, 104}, {3, 11, 28, 104}, {3, 12, 108, 104},
                         {3, 22, 908, 104}, {15, 23, 28, 194}, {15, 35, 908, 194}, {9, 36, 28, 284}, {9, 48, 908, 284},
                         {7, 49, 28, 374}, {7, 61, 908, 374}, {2, 62, 28, 464}, {2, 63, 28, 464}, {2, 70, 588, 464}}) {
        SCOPED_TRACE(std::to_string(c.box) + "/" + std::to_string(c.index));
        const K* control = rackControl(c.box, c.index);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->Left, c.left);
        EXPECT_EQ(control->Top, c.top);
    }
}

TEST_F(EffectModelControlsTest, OnlyTheFiveLeadingIndexesShareAPlaceWithTheirNeighbour) {
    Initialize_STSFX();
    for (int box = 0; box < kRackBoxesUsed; ++box) {
        std::map<std::pair<int, int>, std::set<int>> byPlace;
        for (int index = 0; index < kRackParameters; ++index) {
            const K& c = *rackControl(box, index);
            byPlace[{c.Left, c.Top}].insert(index);
        }
        // Each entry holds all the indexes at one place, so a third control on a shared place
        // fails the comparison just as an unexpected pair does.
        std::set<std::set<int>> shared;
        for (const auto& [place, indexes] : byPlace) {
            if (indexes.size() > 1) shared.insert(indexes);
        }
        EXPECT_EQ(shared, (std::set<std::set<int>>{{10, 11}, {23, 24}, {36, 37}, {49, 50}, {62, 63}})) << box;
    }
}

TEST_F(EffectModelControlsTest, EveryRackControlStartsAsAHiddenControlOfItsBoxAndBox16StaysEmpty) {
    Initialize_STSFX();
    for (int box = 0; box < kRackBoxesUsed; ++box) {
        for (int index = 0; index < kRackParameters; ++index) {
            const K& c = *rackControl(box, index);
            ASSERT_TRUE(!c.Visible && c.width == 80 && c.Height == 78 && c.Group == 1 && c.DomainType == 705 &&
                        c.BoxNo == box && c.xIndex == index && c.caption.empty())
                << box << "/" << index;
        }
    }
    // Null is the answer both for the empty box 16 and for numbers past the table, here box 17 and
    // index 71, so callers must test for it before use.
    for (int index = 0; index < kRackParameters; ++index) EXPECT_EQ(rackControl(16, index), nullptr) << index;
    EXPECT_EQ(rackControl(17, 0), nullptr);
    EXPECT_EQ(rackControl(0, 71), nullptr);

    const K& c = *rackControl(4, 5);
    EXPECT_EQ(c.LayParCaptionColor, 0xCBCBCBU);
    EXPECT_EQ(c.LayParCntColor, 0xE8E8E8U);
    EXPECT_EQ(c.LayParLabColor, 0xBBF3FDU);
    EXPECT_EQ(c.LayParCntFontSize, 10);
}

TEST_F(EffectModelControlsTest, SetupStartUpBuildsTheEffectTablesAndARebuildLeavesHeldControlsValid) {
    New_SetupModule::Initialize_STSSTP();
    ASSERT_NE(rackControl(15, 70), nullptr);
    ASSERT_NE(panelControl(123), nullptr);
    ASSERT_NE(modulationControl(100), nullptr);

    // The held handle has to keep the old control alive through the rebuild. While it lives, the
    // new control cannot get the same address, so the inequality below proves a replacement, and
    // the caption, row 3 counted from 1, is read from the old one.
    const Control held = parameterState().STSFXM[modulationCell(3, 0)];
    Initialize_STSFX();
    EXPECT_NE(parameterState().STSFXM[modulationCell(3, 0)], held);
    EXPECT_EQ(held->caption, "4.");
}

// ---- function, LFO and ASR panels

TEST_F(EffectModelControlsTest, PanelControlsHaveTheirCaptionsRangesAndPlaces) {
    buildFunctionLfoAsrControls();
    struct Case {
        int index;
        const char* caption;
        int max;
        int param;
        int group;
        int cntType;
        int valueLabWidth;
        int align;
        bool bevel;
        int left;
        int top;
        int width;
        int height;
        int backStyle;
    };
    // Cells 112..123 form three columns of four functions: index 122 is offset 10, so column 2 and
    // function 2, at left 126 + 2 * 137 = 400 and top 39 + 2 * 38 = 115. Their Param is the
    // position of the value in the base block, 36 for 112. The other panels differ: cell 4 has
    // Param 98 though its value sits at position 4.
    const Case cases[] = {
        {112, "", 998, 36, 3, K::kValueBox, 130, 1, false, 126, 39, 130, 20, 1},
        {119, "", 998, 49, 3, K::kValueBox, 130, 1, false, 263, 153, 130, 20, 1},
        {122, "", 70, 43, 3, K::kValueBox, 120, 1, false, 400, 115, 130, 20, 1},
        {4, "Rate Control", 998, 98, 5, K::kValueBox, 120, 1, false, 255, 231, 192, 24, 2},
        {13, "Min Rate", 184, 96, 5, K::kKnob, 60, 0, true, 91, 278, 70, 77, 2},
        {14, "Max Rate", 184, 97, 5, K::kKnob, 60, 0, true, 166, 278, 70, 77, 2},
        {15, "Phase", 3, 100, 5, K::kSliderH, 50, 1, true, 245, 301, 202, 24, 2},
        {16, "Shape", 59, 99, 5, K::kValueBox, 120, 1, false, 245, 278, 202, 24, 2},
        {20, "Trigger", 998, 86, 5, K::kValueBox, 110, 0, true, 78, 23, 110, 32, 2},
        {21, "Mode", 2, 87, 5, K::kValueBox, 72, 0, true, 200, 23, 72, 32, 2},
        {25, "Release", 249, 90, 5, K::kDragField, 55, 0, true, 402, 25, 55, 30, 2},
        {29, "", 2, 92, 5, K::kValueBox, 72, 1, true, 200, 60, 72, 20, 2},
        {33, "", 249, 95, 5, K::kDragField, 55, 1, true, 402, 61, 55, 18, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const K& k = *panelControl(c.index);
        EXPECT_EQ(k.caption, c.caption);
        EXPECT_EQ(k.Max, c.max);
        EXPECT_EQ(k.Param, c.param);
        EXPECT_EQ(k.Group, c.group);
        EXPECT_EQ(k.CntType, c.cntType);
        EXPECT_EQ(k.ValueLabWidth, c.valueLabWidth);
        EXPECT_EQ(k.Align, c.align);
        EXPECT_EQ(k.HasBevel, c.bevel);
        EXPECT_EQ(k.Left, c.left);
        EXPECT_EQ(k.Top, c.top);
        EXPECT_EQ(k.width, c.width);
        EXPECT_EQ(k.Height, c.height);
        EXPECT_EQ(k.BackStyle, c.backStyle);
        EXPECT_EQ(k.xIndex, c.index);
        EXPECT_EQ(k.DomainType, 703);
        EXPECT_EQ(k.Min, 0);
        EXPECT_EQ(k.QPN, 1111);
        EXPECT_TRUE(k.Visible);
        EXPECT_TRUE(k.HasCaption);
        EXPECT_EQ(k.nValue, K::kNoValueShown);
        EXPECT_EQ(panelControl(c.index)->ImageX(0, 0)->width(), c.width);  // its picture, made when first drawn
    }
    // The look follows the descriptor: knobs and the phase slider take their range.
    EXPECT_FLOAT_EQ(panelControl(5)->Range, 184.0F);
    EXPECT_EQ(panelControl(7)->SliderZone, 100);
}

TEST_F(EffectModelControlsTest, PanelCellsOutsideThe32ControlsAreEmptyOrNeverSetUp) {
    buildFunctionLfoAsrControls();
    const std::set<int> neverSetUp{9, 10, 11, 17, 18, 19, 24, 26, 27, 32};
    int setUp = 0;
    for (int index = 0; index < kPanelCells; ++index) {
        SCOPED_TRACE(index);
        const K* k = panelControl(index);
        // 30 cells in 4..33 and 12 in 112..123 hold a control; less the 10 never set up, that
        // leaves the 32 counted below.
        const bool held = (index >= 4 && index <= 33) || (index >= 112 && index <= 123);
        ASSERT_EQ(k != nullptr, held);
        if (!held) continue;
        if (neverSetUp.count(index)) {
            // Such a cell has an object but no domain and no picture, so a non-null pointer alone
            // does not show that a control is in use.
            EXPECT_EQ(k->DomainType, 0);
            EXPECT_EQ(k->ImageQ, nullptr);
        } else {
            EXPECT_EQ(k->DomainType, 703);
            ++setUp;
        }
    }
    EXPECT_EQ(setUp, 32);
}

TEST_F(EffectModelControlsTest, PanelValuesShowTheTextsOfTheirLayerParameters) {
    buildFunctionLfoAsrControls();
    struct Case {
        int index;
        int value;
        const char* text;
    };
    // Function cells by their own number; LFO 2 by the LFO 1 numbers; ASR 2 by its own.
    for (const Case c : {Case{121, 5, "layer 0,0,121,5"}, {6, 90, "layer 0,0,97,90"}, {14, 90, "layer 0,0,97,90"},
                         {30, 7, "layer 0,0,93,7"}}) {
        SCOPED_TRACE(c.index);
        K& k = *panelControl(c.index);
        // The expected texts read 0,0 although 3 and 4 are passed, so these two arguments do not
        // choose the text.
        k.SetValue(3, 4, c.value);
        EXPECT_EQ(k.ValueLabel, c.text);
        EXPECT_EQ(k.nValue, c.value);
    }

    // A value below the range is not shown; the same value is shown once.
    K& shape = *panelControl(8);
    shape.SetValue(0, 0, 2);
    // A marker written over the label: setting 2 again or the rejected -1 would replace it if
    // either made a new text.
    shape.ValueLabel = "kept";
    shape.SetValue(0, 0, 2);
    shape.SetValue(0, 0, -1);
    EXPECT_EQ(shape.ValueLabel, "kept");
    EXPECT_EQ(shape.nValue, 2);
}

TEST_F(EffectModelControlsTest, EveryFunctionOperationOfTheMenuCanBeChosen) {
    buildFunctionLfoAsrControls();
    auto& recorded = pageFor(ParameterDomains::kEffectPanels);
    K& operation = *panelControl(120);
    // 70 is the Max of the operation cells and 71 the first value past it, so only the first call
    // is recorded.
    operation.PutValue(0, 0, 70);  // "a * (1-b)"
    operation.PutValue(0, 0, 71);
    ASSERT_EQ(recorded.events.size(), 1U);
    EXPECT_EQ(recorded.events[0].control, &operation);
    EXPECT_EQ(recorded.events[0].index, 120);
    EXPECT_EQ(recorded.events[0].value, 70);
}

// ---- modulation rows

TEST_F(EffectModelControlsTest, ModulationGridCellsCarryRowColumnAndPlace) {
    buildModulationControls();
    struct Case {
        int row;
        int column;
        const char* caption;
        int param;
        int min;
        int max;
        int cntType;
        int valueLabWidth;
        int left;
        int top;
        int width;
        bool visible;
        int backStyle;
    };
    // Before a chain is applied the Box cells have the range -1..-1, so no box can be chosen. The
    // cells of the other columns are hidden and start with 0..2, which an applied row with a
    // target replaces, except column 3, which has 0..255 from the start.
    const Case cases[] = {
        {0, 0, "1.", 501, -1, -1, K::kValueBox, 180, 10, 22, 201, true, 1},
        {14, 0, "15.", 501, -1, -1, K::kValueBox, 180, 10, 353, 201, true, 1},
        {1, 1, "", 502, 0, 2, K::kValueBox, 120, 223, 45, 120, false, 2},
        {5, 2, "", 503, 0, 2, K::kDragField, 100, 355, 141, 100, false, 2},
        {10, 3, "", 504, 0, 255, K::kValueBox, 120, 467, 261, 120, false, 2},
        {9, 4, "", 505, 0, 2, K::kDragField, 100, 599, 233, 100, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "/" + std::to_string(c.column));
        const K& k = *modulationControl(modulationCell(c.row, c.column));
        EXPECT_EQ(k.caption, c.caption);
        EXPECT_EQ(k.Param, c.param);
        EXPECT_EQ(k.Min, c.min);
        EXPECT_EQ(k.Max, c.max);
        EXPECT_EQ(k.CntType, c.cntType);
        EXPECT_EQ(k.ValueLabWidth, c.valueLabWidth);
        EXPECT_EQ(k.Left, c.left);
        EXPECT_EQ(k.Top, c.top);
        EXPECT_EQ(k.width, c.width);
        EXPECT_EQ(k.Visible, c.visible);
        EXPECT_EQ(k.BackStyle, c.backStyle);
    }
}

TEST_F(EffectModelControlsTest, EveryGridCellIsARowControlOfGroup7AndTheOthersAreBare) {
    buildModulationControls();
    // Rows are 23 apart within groups of five; the steps from row 4 to 5 and from 9 to 10 are 27
    // and 28, so the tops cannot be computed with one factor.
    const int tops[] = {22, 45, 68, 91, 114, 141, 164, 187, 210, 233, 261, 284, 307, 330, 353};
    std::set<const K*> distinct;
    for (int cell = 0; cell < kModulationCells; ++cell) {
        const K* k = modulationControl(cell);
        ASSERT_NE(k, nullptr) << cell;
        // Collects addresses to show at the end that no two cells share one control, which would
        // make a change in one row appear in another.
        distinct.insert(k);
        const int row = cell % 20;
        const int column = cell / 20;
        SCOPED_TRACE(cell);
        // Each column has 20 cells but only 15 rows, so cell 15 is bare while cell 20 is row 0 of
        // column 1. Bare cells still hold an object, and modulationControl does not return null
        // for them.
        if (row >= kModulationRows || column >= kModulationColumns) {
            EXPECT_EQ(k->DomainType, 0);
            EXPECT_EQ(k->ImageQ, nullptr);
            continue;
        }
        EXPECT_EQ(k->xIndex, row);
        EXPECT_EQ(k->Param, 501 + column);
        EXPECT_EQ(k->Group, 7);
        EXPECT_EQ(k->DomainType, 703);
        EXPECT_EQ(k->Top, tops[row]);
        EXPECT_EQ(k->Height, 24);
        EXPECT_EQ(k->QPN, 1111);
        EXPECT_TRUE(k->Align == 1 && k->HasBevel && k->HasCaption);
    }
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(kModulationCells));
}

TEST_F(EffectModelControlsTest, ModulationValuesAreTextedByColumnAndTheRowsEffect) {
    using fx_fixture::block;
    using fx_fixture::record;
    FX_Module::installDefinitions({}, block(12, {record("Wet", {0, 100, 1, 1}), record("Feedback", {0, 99})}));
    buildModulationControls();
    // The row's Parameter names come from the effect entered here. Records count from 0, so value
    // 1 is the second one, Feedback.
    parameterState().MOD_BoxFXID[6] = 12;

    K& box = *modulationControl(modulationCell(6, 0));
    box.SetValue(0, 0, -1);
    EXPECT_EQ(box.ValueLabel, "NONE");

    K& parameter = *modulationControl(modulationCell(6, 1));
    parameter.SetValue(0, 0, 1);
    EXPECT_EQ(parameter.ValueLabel, "Feedback");
}

TEST_F(EffectModelControlsTest, AdjustAndDepthTakeTheirSetsFromTheDefinitionRecord) {
    using fx_fixture::block;
    using fx_fixture::record;
    FX_Module::installDefinitions({}, block(12, {record("Gain", {-1, 127, 27, 1}, {-300, 300, 15, 4})}));
    buildModulationControls();

    K& adjust = *modulationControl(modulationCell(2, 2));
    // 77 is a marker: SetMinMax returns Offset to 0, so a 77 still there after the call shows that
    // the range was stored without it. Depth, given the same marker, goes the other way.
    adjust.Offset = 77;
    adjust.MFX_SetParam(12, 0);
    EXPECT_EQ(std::make_pair(adjust.Min, adjust.Max), std::make_pair(-1, 127));
    EXPECT_EQ(std::make_pair(adjust.Display_Type, adjust.Unit_type), std::make_pair(27, 1));
    EXPECT_EQ(adjust.Offset, 77);  // no layout pass

    K& depth = *modulationControl(modulationCell(2, 4));
    depth.Offset = 77;
    depth.MFX_SetParamD(12, 0);
    EXPECT_EQ(std::make_pair(depth.Min, depth.Max), std::make_pair(-300, 300));
    EXPECT_EQ(std::make_pair(depth.Display_Type, depth.Unit_type), std::make_pair(15, 4));
    EXPECT_EQ(depth.Offset, 0);  // the range was applied through SetMinMax

    // A parameter without a record leaves 0..0 and no formats.
    depth.MFX_SetParamD(12, 5);
    // Effect 40 has no definitions at all, whereas effect 12 lacks only record 5. Both end the
    // same way, and old ranges such as -300..300 do not linger.
    adjust.MFX_SetParam(40, 0);
    EXPECT_EQ(std::make_pair(depth.Min, depth.Max), std::make_pair(0, 0));
    EXPECT_EQ(std::make_pair(adjust.Display_Type, adjust.Unit_type), std::make_pair(0, 0));
}

}  // namespace
}  // namespace effect_model_controls_test
