// The master page rows: which controls the build makes, what each row describes and the value text
// each row shows.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "params/control/parameter_domains.h"
#include "params/labels/label_dispatchers.h"
#include "params/labels/master_scale_labels.h"
#include "params/labels/midi_mode_labels.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/master/master_parameter_table.h"
#include "params/tables/value_tables/program/program_value_arrays.h"
#include "support/write_seam.h"

namespace {

using namespace New_MasterModule;

// Turns the nullable lookup into a reference, so an index without a control fails the running test
// with its number instead of dereferencing null.
StSVirPRGCont& masterRow(int index) {
    StSVirPRGCont* control = masterControl(index);
    if (!control) throw std::logic_error("no master control at " + std::to_string(index));
    return *control;
}

// The constructor builds the table before each test body, so the controls start out freshly
// described. A build does not clear the received values, so a test that depends on one puts it
// first.
class MasterParameterTable : public ::testing::Test {
protected:
    MasterParameterTable() { Initialize_MSTPAR(); }

    // The text a row shows for a value received into the master values.
    static std::string shown(int index, int value) {
        // The put does no range check, which lets a test show a value its row would not allow,
        // such as 2 for the In/Out row 189.
        New_MasterModule::MasterValueWrites::put(test_seam::key, static_cast<std::size_t>(index), value);
        return masterRow(index).ValueText(0, 0);
    }
};

TEST_F(MasterParameterTable, MakesThePageControlsAndDescribesOnlyTheRows) {
    // These indexes have a control but no row. Such a control keeps xIndex 0 whatever its place in
    // the table, so DomainType, not xIndex, tells a described control from a bare one.
    for (const int index : {0, 1, 3, 299}) {
        SCOPED_TRACE(index);
        const StSVirPRGCont& c = masterRow(index);
        EXPECT_EQ(c.KnobType, 1);
        EXPECT_EQ(c.xIndex, 0);
        EXPECT_EQ(c.caption, "");
        EXPECT_FALSE(c.Visible);
    }
    // A valid value index does not promise a control: 4000 can hold a master value, yet no control
    // stands there. Callers of masterControl have to expect null inside the table too.
    for (const int index : {-1, 300, 2999, 3616, 4000, 4001}) EXPECT_EQ(masterControl(index), nullptr) << index;

    std::set<int> described;
    // masterRow throws on a missing control, so this loop also proves that the run up to
    // kLastPageControl has no gaps.
    for (int i = 0; i <= kLastPageControl; ++i) {
        if (masterRow(i).DomainType == ParameterDomains::kMaster) described.insert(i);
    }
    // The set is ordered, so its two ends are the lowest and highest row. The count also catches a
    // row added or lost between them.
    EXPECT_EQ(described.size(), 81U);
    EXPECT_EQ(*described.begin(), 2);
    EXPECT_EQ(*described.rbegin(), 284);
}

TEST_F(MasterParameterTable, EveryRowIsItsOwnControlOnItsPage) {
    // Matched to pageBlocks() by position: the first two blocks are both MIDI. A new block needs
    // its group at the same place here, since groups[b] has no bounds check.
    const int groups[] = {kMidiGroup, kMidiGroup, kMasterTableGroup, kEqGroup, kCompressorGroup, kBarGroup};
    std::map<std::string, int> captions;
    std::size_t b = 0;
    for (const auto block : pageBlocks()) {
        for (const MasterRow& row : block) {
            SCOPED_TRACE(row.index);
            const StSVirPRGCont& c = masterRow(row.index);
            EXPECT_EQ(c.xIndex, row.index);
            EXPECT_EQ(c.DomainType, ParameterDomains::kMaster);
            EXPECT_EQ(c.nValue, StSVirPRGCont::kNoValueShown);
            EXPECT_EQ(c.KnobType, 1);
            EXPECT_EQ(c.Group, groups[b]);
            EXPECT_EQ(c.ParamType, 0);
            EXPECT_EQ(c.QPN, 1111);
            EXPECT_TRUE(c.HasCaption);
            ++captions[c.caption];
        }
        ++b;
    }
    // Captions repeat, so only the index identifies a row. "Transpose" is both row 6, up to 100,
    // and row 62, up to 127. A caption no row uses would count as 0 here.
    EXPECT_EQ(captions["Gain"], 5);
    EXPECT_EQ(captions["Velocity Map"], 3);
    EXPECT_EQ(captions["Pressure Map"], 3);
    EXPECT_EQ(captions["Transpose"], 2);
}

TEST_F(MasterParameterTable, RowsHoldTheirRangesPlacesAndLooks) {
    // The cases are filled by position and most fields are int, so the field order must match the
    // columns below; swapping two int fields would still compile.
    struct Case {
        int index;
        std::string caption;
        int min, max, param, domain;
        int left, top, width, height;
        bool visible;
        int backStyle, cntType, valueLabWidth, align;
        bool bevel;
        int sliderSize;
    };
    // Several rows are near twins that differ in one limit. Freq starts at -11 in row 193 but at 0
    // in 209 and 215; Width ends at 151 in row 211 but at 150 in 217; Gain in row 191 stops at
    // -127, while the output gain in 237 has one more step, -128, which reads "OFF".
    const Case cases[] = {
        {51, "MIDI Mode", 1, 3, 208, 1, 330, 32, 128, 24, true, 0, 0, 60, 1, false, 100},
        {60, "Local Keyboard", 0, 16, 212, 1, 330, 185, 188, 24, true, 0, 0, 90, 1, false, 100},
        {58, "Sysex ID", 0, 127, 0, 1, 330, 157, 96, 24, true, 0, 0, 40, 1, false, 100},
        {42, "Control Multi", 1, 2560, 200, 0, 44, 32, 240, 24, true, 0, 0, 160, 1, false, 100},
        {62, "Transpose", -128, 127, 203, 0, 44, 107, 129, 24, true, 0, 5, 50, 1, true, 0},
        {2, "Numeric Entry", 0, 1, 224, 1, 358, 160, 160, 24, true, 0, 0, 60, 1, false, 100},
        {6, "Transpose", -128, 100, 203, 1, 31, 51, 131, 24, true, 0, 5, 50, 1, true, 100},
        {18, "General MIDI", 0, 1, 206, 1, 358, 208, 160, 24, false, 0, 0, 40, 1, false, 100},
        {22, ":", 0, 99, 226, 0, 293, 27, 38, 24, true, 0, 5, 30, 1, true, 100},
        {26, "Output Clock", 0, 1, 206, 0, 184, 75, 87, 24, true, 0, 1, 160, 1, false, 100},
        {70, "FX Mode", 0, 1, 225, 0, 31, 226, 254, 24, true, 0, 0, 140, 1, false, 100},
        {189, "In/Out", 0, 1, 104, 0, 22, 38, 50, 32, true, 0, 0, 50, 0, false, 0},
        {193, "Freq", -11, 127, 108, 0, 119, 111, 60, 80, true, 0, 3, 60, 1, true, 140},
        {209, "Freq", 0, 127, 108, 0, 444, 111, 60, 80, true, 0, 3, 60, 1, true, 140},
        {215, "Freq", 0, 127, 108, 0, 594, 111, 60, 80, true, 0, 3, 60, 1, true, 140},
        {211, "Width", 0, 151, 109, 0, 507, 74, 60, 80, true, 0, 3, 45, 1, true, 140},
        {217, "Width", 0, 150, 109, 0, 657, 74, 60, 80, true, 0, 3, 45, 1, true, 140},
        {191, "Gain", -127, 48, 107, 0, 119, 26, 60, 80, true, 0, 3, 52, 1, true, 140},
        {231, "In/Out", 0, 1, 104, 0, 22, 45, 50, 32, true, 0, 0, 50, 0, false, 0},
        {237, "Out Gain", -128, 48, 107, 0, 115, 25, 70, 80, true, 0, 3, 52, 1, true, 140},
        {253, "Threshold", -127, 0, 107, 0, 337, 111, 60, 80, true, 0, 3, 52, 1, true, 140},
        {255, "MakeUp", -128, 48, 107, 0, 401, 111, 60, 80, true, 0, 3, 52, 1, true, 140},
        {279, "MakeUp", -128, 48, 107, 0, 821, 111, 60, 80, true, 0, 3, 52, 1, true, 140},
        {282, "Order", 0, 1, 113, 0, 123, 3, 182, 21, true, 1, 0, 120, 1, false, 0},
        {284, "Mode", 0, 1, 115, 0, 140, 3, 132, 21, false, 1, 0, 90, 1, false, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.index);
        const StSVirPRGCont& c = masterRow(k.index);
        EXPECT_EQ(c.caption, k.caption);
        EXPECT_EQ(std::make_tuple(c.Min, c.Max, c.Param, c.Domain), std::make_tuple(k.min, k.max, k.param, k.domain));
        EXPECT_EQ(std::make_tuple(c.Left, c.Top, c.width, c.Height), std::make_tuple(k.left, k.top, k.width, k.height));
        EXPECT_EQ(std::make_tuple(c.Visible, c.BackStyle), std::make_tuple(k.visible, k.backStyle));
        EXPECT_EQ(std::make_tuple(c.CntType, c.ValueLabWidth, c.Align, c.HasBevel, c.SliderSize),
                  std::make_tuple(k.cntType, k.valueLabWidth, k.align, k.bevel, k.sliderSize));
    }
}

// The look is laid out after the caption is known: a value field centres its caption.
TEST_F(MasterParameterTable, ValueFieldsCentreTheirCaptions) {
    // The 9 and the 5 are the caption lengths. The exact results are 39.25 and 77.25, and the
    // stored position drops the fraction.
    EXPECT_EQ(masterRow(51).CapLeft, 39);   // (128 - 5.5 * 9) / 2
    EXPECT_EQ(masterRow(282).CapLeft, 77);  // (182 - 5.5 * 5) / 2
}

TEST_F(MasterParameterTable, RowsShowTheTextOfTheirFormatterCode) {
    LabelDispatchers::installLabelDispatchers();
    struct Case {
        int index;
        int value;
        std::string text;
    };
    // The gain scale is not one straight line: 48 reads 24.0 dB, half a decibel a step, but -127
    // reads -79.0 dB rather than -63.5. A value past a fixed list, such as 2 for row 189, gives
    // the empty text.
    const Case cases[] = {
        {58, 0, "0"},         {58, 127, "127"},       {22, 5, "05"},
        {189, 0, "OUT"},      {189, 1, "IN"},         {189, 2, ""},
        {233, 0, "(L+R)/2"},  {233, 2, "RIGHT"},      {233, 3, ""},
        {239, 0, "L+R"},      {239, 1, "LEFT"},
        {237, -128, "OFF"},   {191, -127, "-79.0 dB"}, {191, 48, "24.0 dB"}, {253, 0, "0.0 dB"},
        {282, 0, "EQ=>Compressor"},    {282, 1, "Compressor=>EQ"},
        {283, 0, "Master FX Enabled"}, {283, 1, "Master FX Bypassed"},
        {284, 0, "MASTER"},   {284, 1, "SETUP"},      {284, 2, ""},
    };
    for (const Case& k : cases) EXPECT_EQ(shown(k.index, k.value), k.text) << k.index << " " << k.value;

    // A received value below a row's range is shown, never the text of the value before it.
    EXPECT_EQ(shown(209, 10), ZR5_Labels_Module::SCE_25088_Frq(10));
    // The 10 above has to come first, so that there is an earlier text which could wrongly remain.
    // Row 209 starts at 0, yet -5 must still read as its own frequency, "12 Hz".
    EXPECT_EQ(shown(209, -5), ZR5_Labels_Module::SCE_25088_Frq(-5));
    // From here on the expected text comes from the scale function itself, so these lines pin
    // which scale a row uses, not the wording. Ratio 89, for instance, is the "INF" entry.
    EXPECT_EQ(shown(251, 89), ZR5_Labels_Module::SCE_EQRatio(89));
    EXPECT_EQ(shown(205, 151), ZR5_Labels_Module::SCE_EQWidth(151));
    EXPECT_EQ(shown(245, 254), ZR5_Labels_Module::SCE_228ms(254));
    EXPECT_EQ(shown(247, 255), ZR5_Labels_Module::SCE_3000ms(255));

    // The MIDI and master table rows take their texts from the MIDI-mode labels, at both ends.
    for (const auto block : pageBlocks()) {
        for (const MasterRow& row : block) {
            // Both sides of the comparison are computed, so a code that reads stored names, such
            // as 200, needs no prepared store here.
            if (row.group != kMidiGroup && row.group != kMasterTableGroup) continue;
            for (const int v : {row.min, row.max}) {
                EXPECT_EQ(shown(row.index, v), ZR5_MIDI_MODE_Module::Let_MIDI_Label(row.param, v)) << row.index;
            }
        }
    }
}

TEST_F(MasterParameterTable, ABuildLeavesTheValuesAndARebuildDescribesNewControls) {
    // Marks the received value, the control's own values and a bare control's caption, to tell
    // apart what a build keeps and what it makes anew.
    New_MasterModule::MasterValueWrites::put(test_seam::key, 51, 2);
    masterRow(51).mValue = 3;
    masterRow(51).nValue = 3;
    masterRow(0).caption = "stale";
    Initialize_MSTPAR();
    EXPECT_EQ(parameterState().MST_PAR[51], 2);
    EXPECT_EQ(masterRow(51).nValue, StSVirPRGCont::kNoValueShown);
    // The control starts at 0 although the table still holds 2: a build does not copy received
    // values into the controls.
    EXPECT_EQ(masterRow(51).mValue, 0);
    EXPECT_EQ(masterRow(0).caption, "");
    EXPECT_EQ(masterRow(3000).caption, "1");
}

TEST_F(MasterParameterTable, LayingOutRowsWithoutControlsFails) {
    // Drops the controls the fixture has just built. The layout step alone does not make missing
    // ones but throws, so a full build has to create the controls before it lays out the rows.
    resetParameterState();
    EXPECT_THROW(Initialize_MSTPAR_ZR5(), std::logic_error);
    EXPECT_EQ(masterControl(51), nullptr);
}

// The start-up asks for the table on its first read: that read finds the controls a build makes,
// a build in the meantime is not repeated over values a control holds, and a reset forgets the request.
TEST(MasterParameterTableOnFirstRead, TheFirstReadBuildsTheTableOnceAndAResetForgetsTheRequest) {
    // This test has no fixture, so nothing has built the table yet; the reset clears whatever an
    // earlier test left behind.
    resetParameterState();
    Initialize_MSTPAR_OnFirstRead();
    ASSERT_NE(masterControl(51), nullptr);
    EXPECT_EQ(masterControl(51)->xIndex, 51);
    EXPECT_EQ(masterControl(3000)->caption, "1");
    // A second build would bring mValue back to 0, so reading 3 afterwards shows that later reads
    // leave the table alone.
    masterControl(51)->mValue = 3;
    EXPECT_EQ(masterControl(51)->mValue, 3);

    Initialize_MSTPAR_OnFirstRead();
    Initialize_MSTPAR();
    // Reaches the control through the state, not through masterControl, so that the read below is
    // the first one after the request. It must find 4; a build still pending would have put 0
    // there.
    parameterState().MSTPAR[51]->mValue = 4;
    EXPECT_EQ(masterControl(51)->mValue, 4);

    // Here the request is still open when the second reset comes. If it survived, the read below
    // would build the table and return a control instead of null.
    resetParameterState();
    Initialize_MSTPAR_OnFirstRead();
    resetParameterState();
    EXPECT_EQ(masterControl(51), nullptr);
}

TEST_F(MasterParameterTable, MasterValuesAreReadByIndexWithinTheTable) {
    New_MasterModule::MasterValueWrites::put(test_seam::key, 18, 1);
    // 4000 is the last index. The stored -7 shows that a negative number is an ordinary value; an
    // index outside the table is reported as nullopt, not by a special number.
    New_MasterModule::MasterValueWrites::put(test_seam::key, 4000, -7);
    EXPECT_EQ(New_MasterModule::masterValue(18), 1);
    EXPECT_EQ(New_MasterModule::masterValue(4000), -7);
    EXPECT_EQ(New_MasterModule::masterValue(4001), std::nullopt);
    EXPECT_EQ(New_MasterModule::masterValue(-1), std::nullopt);
}

}  // namespace
