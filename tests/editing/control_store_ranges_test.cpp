// A control whose value the parameter store holds shows the store's range of its key, as its table
// sets it up: the range a musician sees and steps in is the one the store's set checks, so taking
// the range from the store changes no control.
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "editing/effects/effect_value_dispatch.h"
#include "editing/layer/dsp_dispatch.h"
#include "editing/layer/dsp_values_in_store.h"
#include "editing/layer/layer_value_handlers.h"
#include "editing/program/organ/organ_value_handlers.h"
#include "editing/program/display/program_common_dispatch.h"
#include "editing/setup/master/master_page_handlers.h"
#include "editing/setup/pages/setup_page_handlers.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/parameters/effect_parameter_description.h"
#include "model/parameters/layer_parameter_description.h"
#include "model/parameters/parameter_store.h"
#include "model/setup_fields/master_object.h"
#include "model/setup/setup_parameter_description.h"
#include "params/control/control_model.h"
#include "params/control/control_state.h"
#include "params/control/parameter_control.h"
#include "params/control/parameter_domains.h"
#include "params/dsp/dsp_parameter_ranges.h"
#include "params/dsp_function_fixture.h"
#include "params/effects/effect_domain_values.h"
#include "params/effects/effect_model_tables.h"
#include "params/parameter_state.h"
#include "params/tables/pages/program_layouts.h"
#include "params/tables/value_tables/master/master_parameter_table.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "params/tables/value_tables/program/organ_mode_table.h"
#include "params/tables/value_tables/program/program_common_table.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "support/effect_editing_fixture.h"

namespace {

// "table index: control min..max, store min..max" of each control with a store range that differs
// from the control's, as the control's shape holds the store's (an LED 0..1).
struct RangeComparison {
    void compare(const std::string& table, StSVirPRGCont* control, int index, int channel, int layer) {
        if (control == nullptr) return;
        const auto range = control->storeRange(channel, layer);
        if (!range) return;
        ++keyed;
        const ControlModel::Geometry g{control->width, control->Height, control->KnTop, control->SliderSize,
                                       control->ValueLabWidth};
        const ControlModel::Scale held =
            ControlModel::scaleOf(ControlModel::shapeOf(control->CntType), range->min, range->max, g);
        if (held.min == control->Min && held.max == control->Max) return;
        std::ostringstream out;
        out << table << " " << index << ": control " << control->Min << ".." << control->Max << ", store "
            << range->min << ".." << range->max;
        differ.push_back(out.str());
    }
    std::string listed() const {
        std::string all;
        for (const std::string& d : differ) all += d + "\n";
        return all;
    }

    int keyed = 0;
    std::vector<std::string> differ;
};

class ControlStoreRanges : public testing::Test, protected RangeComparison {
protected:
    ControlStoreRanges() {
        New_ProgramModule::InstallLayerValueHandlers();
        New_ProgramModule::InstallOrganValueHandlers();
        New_ProgramModule::InstallProgramCommonDispatch();
        New_SetupModule::InstallSetupPageHandlers();
        New_MasterModule::InstallMasterPageHandlers();
    }
    ~ControlStoreRanges() override {
        editState().QH7_MODE.fill(false);
        ParameterDomains::resetPages();
    }
};

// Pitch Coarse is set up at 0..127 and shows the layer's bounds, the store's range, from its first
// showing on (the layer dispatch tests compare the two).
TEST_F(ControlStoreRanges, EveryControlWithAStoreKeyShowsItsKeysRange) {
    const auto layerControl = [](int e) {
        return e == layer_parameters::kPitchCoarse ? nullptr : New_ProgramModule::layerControl(e);
    };
    const int channel = editState().CUR_CHANNEL;
    New_ProgramModule::Initialize_STSLAY();
    for (int e = 0; e < 800; ++e) compare("layer", layerControl(e), e, channel, 0);
    New_ProgramModule::Initialize_STSCOM_zr5();
    editState().QH7_MODE[static_cast<std::size_t>(channel)] = true;
    New_ProgramModule::Initialize_STSLAY_QH7();
    const int keyedBeforeOrgan = keyed;
    // The organ-mode layout's own rows: Key Track shows -100..100 there, -120..120 on the layer page.
    for (int e = 0; e < 800; ++e) compare("organ layer", layerControl(e), e, channel, 0);
    EXPECT_GT(keyed, keyedBeforeOrgan) << "the layer controls of an organ-mode program are keyed";
    New_ProgramModule::Initialize_STSQH7();
    const int keyedBeforeOrganMode = keyed;
    for (int e = 0; e < New_ProgramModule::kOrganControlSlots; ++e)
        compare("organ mode", New_ProgramModule::organControl(e), e, channel, 0);
    EXPECT_GT(keyed, keyedBeforeOrganMode) << "the organ-mode controls are keyed";
    editState().QH7_MODE[static_cast<std::size_t>(channel)] = false;
    for (int i = 0; i < New_ProgramModule::kProgramCommonControls; ++i)
        compare("common", &controlState().STSCOM[static_cast<std::size_t>(i)], i, 0, 0);
    New_SetupModule::Initialize_STSSTP();
    // The riff positions' controls are set up 0..0, as their rows give them, and take the store's
    // range of ticks when shown (setup_value_places_test.cpp).
    for (int i = 0; i <= 4160; ++i) {
        if (i == setup_parameters::kRiffStartPosition || i == setup_parameters::kRiffStopPosition) continue;
        compare("setup", New_SetupModule::setupControl(i), i, 0, 0);
    }
    New_MasterModule::Initialize_MSTPAR();
    const int keyedBeforeMaster = keyed;
    for (int i = 0; i <= 4000; ++i) compare("master", New_MasterModule::masterControl(i), i, 0, 0);
    const int withoutMaster = keyed;
    // The master's effects values are keyed whether or not a master is in edit (the store keeps a
    // value in its cell until the block comes).
    MasterClass master;
    master.Constructor();
    editState().ZR5MASTER = &master;
    for (int i = 0; i <= 4000; ++i) compare("master in edit", New_MasterModule::masterControl(i), i, 0, 0);
    editState().ZR5MASTER = nullptr;
    EXPECT_EQ(keyed - withoutMaster, withoutMaster - keyedBeforeMaster) << "the same keys with a master in edit";
    EXPECT_GT(withoutMaster - keyedBeforeMaster, 100) << "the effects values are keyed too";
    EXPECT_GT(keyed, 0);
    EXPECT_TRUE(differ.empty()) << differ.size() << " differ:\n" << listed();
}

// A layer control set up once follows its channel into organ mode and out of it: a step stops at the
// end of the range of the layout the channel is in, a drag past it gives that end and a value beyond
// it is refused, all by the store's range, with the control set up again nowhere.
TEST_F(ControlStoreRanges, ALayerControlFollowsItsChannelIntoAndOutOfOrganMode) {
    using layer_parameters::kKeyMap1;
    constexpr int kKeyTrack = 210;
    const int channel = editState().CUR_CHANNEL;
    Program_Banks_Module::MakeEditPrograms();
    New_ProgramModule::Initialize_STSLAY();
    const auto stored = [channel](int parameter) { return parameterState().PRG_LAY[channel][0][parameter]; };
    struct Case {
        int parameter, standardTop, organTop;
    };
    for (const Case& c : {Case{kKeyTrack, 120, 100}, Case{kKeyMap1, 5120, 999}}) {
        SCOPED_TRACE(c.parameter);
        StSVirPRGCont* control = New_ProgramModule::layerControl(c.parameter);
        ASSERT_NE(control, nullptr);
        for (const bool organ : {false, true, false}) {
            SCOPED_TRACE(organ);
            editState().QH7_MODE[static_cast<std::size_t>(channel)] = organ;
            const int top = organ ? c.organTop : c.standardTop;
            control->PutValue(channel, 0, top - 1);
            ASSERT_EQ(stored(c.parameter), top - 1);
            control->Increment(channel, 0, 1);
            EXPECT_EQ(stored(c.parameter), top);
            EXPECT_EQ(control->Max, top);
            control->Increment(channel, 0, 1);
            EXPECT_EQ(stored(c.parameter), top) << "a step stops at the top";
            control->PutValue(channel, 0, top + 1);
            EXPECT_EQ(stored(c.parameter), top) << "a value past the top is refused";
        }
    }
    // A drag past the top of the organ-mode range gives that top.
    editState().QH7_MODE[static_cast<std::size_t>(channel)] = true;
    StSVirPRGCont* control = New_ProgramModule::layerControl(kKeyTrack);
    control->PutValue(channel, 0, 0);
    const int x = control->Left + control->KnLeft;
    const int y = control->Top + control->KnTop + 2;
    control->Align = 0;
    ASSERT_TRUE(control->EH_MouseDown(channel, 0, x, y));
    control->EH_MouseDrag(channel, 0, x + 5000, y);
    EXPECT_EQ(stored(kKeyTrack), 100);
}

// The DSP block controls, as the layer page's DSP panel sets them up for the functions of the
// blocks of the current layer (grouping 1+1+1+1).
class DspControlStoreRanges : public ControlStoreRanges, protected test_support::DspFunctionFixture {
protected:
    DspControlStoreRanges() {
        Alg_Fun_Module::InstallDspBlockKeys();
        New_ProgramModule::Initialize_STSLAY();
        editState().CUR_CHANNEL = 0;
        editState().CUR_LAYER = 0;
        for (int block = 0; block < 4; ++block) model(0, block, 0, 0);
    }
    // The functions go into the block table through the edit path; the panel then works out each
    // block's ranges.
    static void showFunctions(const std::array<int, 4>& ids) {
        for (int block = 0; block < 4; ++block)
            Alg_Fun_Module::LAY_Mod_Parameter(block, ModToVP_module::kFunctionSlot, 0, 0, ids[static_cast<std::size_t>(block)]);
        using Range = void (*)(int, int);
        constexpr std::array<Range, 4> kRanges{Alg_Fun_Module::Let_AlgModMinMax0, Alg_Fun_Module::Let_AlgModMinMax1,
                                               Alg_Fun_Module::Let_AlgModMinMax2, Alg_Fun_Module::Let_AlgModMinMax3};
        for (int block = 0; block < 4; ++block)
            for (int parameter : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13}) kRanges[static_cast<std::size_t>(block)](block, parameter);
    }
    static StSVirPRGCont& blockControl(int block, int parameter) {
        return *New_ProgramModule::layerControl(Alg_Fun_Module::DspLayerParameter(block, parameter));
    }
};

TEST_F(DspControlStoreRanges, EveryDspBlockControlWithAStoreKeyShowsItsKeysRange) {
    for (const std::array<int, 4>& ids : {std::array{70, 15, 116, 70}, std::array{116, 70, 15, 116}}) {
        showFunctions(ids);
        for (int block = 0; block < 4; ++block) {
            for (int parameter = 0; parameter <= 14; ++parameter) {
                compare("block " + std::to_string(block), New_ProgramModule::layerControl(Alg_Fun_Module::DspLayerParameter(block, parameter)),
                        parameter, 0, 0);
            }
        }
    }
    EXPECT_GT(keyed, 8) << "the main values and the rows the functions range";
    EXPECT_TRUE(differ.empty()) << differ.size() << " differ:\n" << listed();
    // A source row's values are codes its function does not range: it keeps its own range.
    EXPECT_FALSE(blockControl(0, 4).storeRange(0, 0).has_value());
}

// Block 0's main value, set up for SINE (-120..60), after the function became GAIN (-122..48): the
// control steps and its edits are checked in GAIN's range, the store's, though no one set it up.
TEST_F(DspControlStoreRanges, ABlockWhoseFunctionChangedStepsAndChecksInTheNewRange) {
    showFunctions({70, 15, 116, 70});
    StSVirPRGCont& main = blockControl(0, 0);
    ASSERT_EQ(main.Max, 60);
    Alg_Fun_Module::LAY_Mod_Parameter(0, ModToVP_module::kFunctionSlot, 0, 0, 116);
    const parameter_store::Key key = Alg_Fun_Module::DspKey(0, 0, Alg_Fun_Module::DspLayerParameter(0, 0));
    auto& store = parameter_store::parameterStore();
    ASSERT_EQ(store.range(key), (parameter_facts::Range{-122, 48}));
    ASSERT_EQ(store.set(key, 48), parameter_store::Stored::Taken);
    main.mValue = 48;
    main.Increment(0, 0, 1);
    EXPECT_EQ(store.value(key), 48) << "a step stops at the new end";
    EXPECT_EQ(main.Max, 48);
    main.PutValue(0, 0, 55);
    EXPECT_EQ(store.value(key), 48) << "a value past the new end is refused";
    main.mValue = 48;
    main.Increment(0, 0, -1);
    EXPECT_EQ(store.value(key), 47);
    main.PutValue(0, 0, -122);
    EXPECT_EQ(store.value(key), -122) << "the new low end is taken";
}

class EffectControlStoreRanges : public effect_editing_test::EffectEditingTest, protected RangeComparison {};

// The rack controls as the chain editor sets them up for their boxes' algorithms, and the function
// and LFO/ASR panels.
TEST_F(EffectControlStoreRanges, EveryEffectControlWithAStoreKeyShowsItsKeysRange) {
    using effect_editing_test::definition;
    define(10, 0, definition("Level", {0, 100, 0, 0}, {0, 0, 0, 0}));
    define(10, 1, definition("Pan", {-50, 50, 0, 0}, {0, 0, 0, 0}));
    define(11, 0, definition("Time", {1, 2000, 0, 0}, {0, 0, 0, 0}));
    loadChain(effect_editing_test::baseBlock(2), {2, 1});
    editState().Cur_Chain = effect_editing_test::kAux2;
    for (int box = 0; box < 2; ++box) {
        for (int index = 0; index < 3; ++index) {
            StSVirPRGCont* rack = New_FXModule::rackControl(box, index);
            rack->InitializeFX(chain().FXAlg[static_cast<std::size_t>(box)], index);
            compare("rack " + std::to_string(box), rack, index, 0, 0);
        }
    }
    const int racks = keyed;
    EXPECT_EQ(racks, 3) << "the three parameters with a record";
    for (int cell = 0; cell < New_FXModule::kPanelCells; ++cell) compare("panel", &panel(cell), cell, 0, 0);
    EXPECT_GT(keyed, racks);
    EXPECT_TRUE(differ.empty()) << differ.size() << " differ:\n" << listed();
}


class ModulationControlStoreRanges : public EffectControlStoreRanges {
protected:
    ModulationControlStoreRanges() {
        using effect_editing_test::definition;
        define(10, 0, definition("Level", {0, 100, 0, 0}, {-50, 50, 0, 0}));
        define(10, 1, definition("Pan", {-10, 10, 0, 0}, {0, 20, 0, 0}));
        define(11, 0, definition("Time", {1, 2000, 0, 0}, {-300, 300, 0, 0}));
        loadChain(effect_editing_test::baseBlock(2), {2, 1});
        editState().Cur_Chain = effect_editing_test::kAux2;
    }
    static constexpr int kAdjust = effect_parameters::kAdjustColumn;
    static constexpr int kDepth = effect_parameters::kDepthColumn;
};

// The Parameter cell shows the parameters of the row's box, the Adjust and Depth cells the ranges
// of the row's parameter, once they show; a row without a box has no key. Where a parameter's range
// reaches past what the field holds (Time's 1..2000 and -300..300), the store holds it to the
// field's and the cells show that.
TEST_F(ModulationControlStoreRanges, EveryModulationCellWithAStoreKeyShowsItsKeysRange) {
    ASSERT_TRUE(New_FXModule::ApplyModulationValue(0, effect_parameters::kBoxColumn, 0));
    ASSERT_TRUE(New_FXModule::ApplyModulationValue(1, effect_parameters::kBoxColumn, 0));
    ASSERT_TRUE(New_FXModule::ApplyModulationValue(1, effect_parameters::kParameterColumn, 1));
    ASSERT_TRUE(New_FXModule::ApplyModulationValue(3, effect_parameters::kBoxColumn, 1));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < effect_parameters::kModulationColumns; ++column) {
            StSVirPRGCont& shown = cell(New_FXModule::modulationCell(row, column));
            shown.TakeStoredValue(0, 0);
            compare("modulation " + std::to_string(column), &shown, row, 0, 0);
        }
    }
    EXPECT_EQ(keyed, 6) << "Parameter, Adjust and Depth of the rows 0 and 1";
    EXPECT_EQ(cell(New_FXModule::modulationCell(0, effect_parameters::kParameterColumn)).Max, 1)
        << "the two parameters of box 0";
    EXPECT_TRUE(differ.empty()) << differ.size() << " differ:\n" << listed();
    EXPECT_EQ(cell(New_FXModule::modulationCell(3, kAdjust)).storeRange(0, 0), (parameter_facts::Range{1, 255}));
    EXPECT_EQ(cell(New_FXModule::modulationCell(3, kDepth)).storeRange(0, 0), (parameter_facts::Range{-256, 255}));
}

// Row 0's Adjust and Depth, set up for Level (0..100, -50..50), after the row's parameter became Pan
// (-10..10, 0..20) with the cells still set up for Level: they step and their edits are checked in
// Pan's.
TEST_F(ModulationControlStoreRanges, CellsWhoseRowsParameterChangedStepAndCheckInTheNewRange) {
    ASSERT_TRUE(New_FXModule::ApplyModulationValue(0, effect_parameters::kBoxColumn, 0));
    auto& store = parameter_store::parameterStore();
    ASSERT_EQ(store.set(New_FXModule::ModulationKey(effect_editing_test::kAux2, 0, effect_parameters::kParameterColumn), 1),
              parameter_store::Stored::Taken);
    const struct {
        int column, oldMax, max, min;
    } kCases[] = {{kAdjust, 100, 10, -10}, {kDepth, 50, 20, 0}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.column);
        StSVirPRGCont& control = cell(New_FXModule::modulationCell(0, c.column));
        // Set up for Level again, as a cell that heard nothing of the change would be.
        if (c.column == kAdjust) control.MFX_SetParam(10, 0);
        if (c.column == kDepth) control.MFX_SetParamD(10, 0);
        ASSERT_EQ(control.Max, c.oldMax);
        const parameter_store::Key key = New_FXModule::ModulationKey(effect_editing_test::kAux2, 0, c.column);
        ASSERT_EQ(store.range(key), (parameter_facts::Range{c.min, c.max}));
        ASSERT_EQ(store.set(key, c.max), parameter_store::Stored::Taken);
        control.mValue = c.max;
        control.Increment(0, 0, 1);
        EXPECT_EQ(store.value(key), c.max) << "a step stops at the new end";
        EXPECT_EQ(control.Max, c.max);
        control.PutValue(0, 0, c.max + 1);
        EXPECT_EQ(store.value(key), c.max) << "a value past the new end is refused";
        control.mValue = c.max;
        control.Increment(0, 0, -1);
        EXPECT_EQ(store.value(key), c.max - 1);
        control.PutValue(0, 0, c.min);
        EXPECT_EQ(store.value(key), c.min) << "the new low end is taken";
    }
}

}  // namespace
