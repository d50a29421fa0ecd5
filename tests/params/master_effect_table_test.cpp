// The per-channel effect rows and the AUX override rows of the master table.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>

#include "params/labels/label_dispatchers.h"
#include "params/labels/object_name_labels.h"
#include "params/labels/setup_labels.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/master/master_effect_table.h"
#include "params/tables/value_tables/program/program_value_arrays.h"
#include "params/text/control_source_lists.h"
#include "support/write_seam.h"

namespace {

using namespace New_MasterModule;

// Gives tests a reference, and turns an index without a control into an exception that names it
// instead of a null dereference.
StSVirPRGCont& at(int index) {
    StSVirPRGCont* control = masterControl(index);
    if (!control) throw std::logic_error("no master control at " + std::to_string(index));
    return *control;
}

class MasterEffectTable : public ::testing::Test {
protected:
    // The table is set up again before each test, so no test relies on the order in which they
    // run.
    MasterEffectTable() { Initialize_MSTPAR(); }
};

// Within a block only the caption and the left edge vary with the channel; everything else is one
// value per block. Captions count from 1 but indexes from the base, so channel 16 of the first
// block is 3015.
TEST_F(MasterEffectTable, ChannelBlocksReadOneToSixteenFromLeftToRight) {
    struct Block {
        int base;
        std::string prefix;
        int min, max, param, group, valueLabWidth, backStyle;
    };
    const Block blocks[] = {
        {3000, "", 0, 1, 100, 7, 40, 1},           {3100, "", 0, 2, 117, 13, 40, 1},
        {3200, "", 0, 2, 117, 21, 40, 1},          {3300, "AUX 1 chn ", -1, 127, 116, 11, 50, 1},
        {3400, "AUX 2 chn ", -1, 127, 116, 19, 50, 1}, {3500, "AUX 1 chn ", -1, 127, 100, 9, 40, 1},
        {3600, "AUX 2 chn ", -1, 127, 100, 15, 40, 0},
    };
    for (const Block& b : blocks) {
        for (int n = 1; n <= 16; ++n) {
            const int index = b.base + n - 1;
            SCOPED_TRACE(index);
            const StSVirPRGCont& c = at(index);
            EXPECT_EQ(c.xIndex, index);
            EXPECT_EQ(c.caption, b.prefix + std::to_string(n));
            EXPECT_EQ(std::make_tuple(c.Left, c.Top, c.width, c.Height), std::make_tuple(9 + 59 * (n - 1), 7, 40, 32));
            EXPECT_EQ(std::make_tuple(c.Min, c.Max, c.Param, c.Group), std::make_tuple(b.min, b.max, b.param, b.group));
            EXPECT_EQ(std::make_tuple(c.ValueLabWidth, c.BackStyle), std::make_tuple(b.valueLabWidth, b.backStyle));
            EXPECT_EQ(std::make_tuple(c.CntType, c.Align, c.HasBevel, c.HasCaption, c.Visible),
                      std::make_tuple(0, 0, false, true, true));
            EXPECT_EQ(std::make_tuple(c.DomainType, c.Domain, c.QPN), std::make_tuple(711, 0, 1111));
            EXPECT_EQ(c.nValue, StSVirPRGCont::kNoValueShown);
        }
    }
    // A worked value beside the formula: 9 + 59 * 15 = 894 for the sixteenth control.
    EXPECT_EQ(at(3015).Left, 894);
}

// Every index from 3000 to 3615 is checked, so a stray control between the blocks fails as surely
// as a missing one. Of the 14 indexes from 3162 to 3175, six hold a control that was left blank:
// index 0, no caption and not visible. A non-null control is therefore not proof of a row in use.
TEST_F(MasterEffectTable, OnlyTheBlocksAndTheOverrideRunHoldControls) {
    for (int index = 3000; index <= 3615; ++index) {
        const bool inBlock = index % 100 < 16;
        const bool inOverrideRun = index >= 3162 && index <= 3175;
        EXPECT_EQ(masterControl(index) != nullptr, inBlock || inOverrideRun) << index;
    }
    for (const int index : {3163, 3165, 3166, 3168, 3170, 3172}) {
        SCOPED_TRACE(index);
        const StSVirPRGCont& c = at(index);
        EXPECT_EQ(std::make_tuple(c.xIndex, c.caption, c.Visible, c.DomainType), std::make_tuple(0, "", false, 0));
    }
}

// Each override row exists once for AUX 1 and once for AUX 2, with the same range and formatter
// code but a group higher by 4. Only the chain output rows carry the AUX number in their caption,
// and they show no caption.
TEST_F(MasterEffectTable, OverrideRowsAndTheirAux2Twins) {
    struct Case {
        int index;
        std::string caption;
        int left, top, width, height, min, max, param, group, valueLabWidth;
        bool bevel, hasCaption;
    };
    const Case cases[] = {
        {3162, "Chain", 244, 73, 218, 24, 0, 2560, 101, 23, 180, true, true},
        {3164, "Chain", 244, 221, 218, 24, 0, 2560, 101, 27, 180, true, true},
        {3167, "Override", 131, 73, 99, 24, 0, 2, 102, 23, 40, false, true},
        {3169, "Override", 131, 221, 99, 24, 0, 2, 102, 27, 40, false, true},
        {3171, "AUX 1 Override Chain Output", 466, 102, 34, 11, 0, 2, 122, 25, 180, false, false},
        {3173, "AUX 2 Override Chain Output", 531, 250, 34, 11, 0, 2, 122, 29, 180, false, false},
        {3174, "Mod Override", 531, 73, 204, 24, 0, 255, 103, 23, 130, true, true},
        {3175, "Mod Override", 531, 221, 204, 24, 0, 255, 103, 27, 130, true, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.index);
        const StSVirPRGCont& c = at(k.index);
        EXPECT_EQ(std::make_tuple(c.xIndex, c.caption), std::make_tuple(k.index, k.caption));
        EXPECT_EQ(std::make_tuple(c.Left, c.Top, c.width, c.Height), std::make_tuple(k.left, k.top, k.width, k.height));
        EXPECT_EQ(std::make_tuple(c.Min, c.Max, c.Param, c.Group), std::make_tuple(k.min, k.max, k.param, k.group));
        EXPECT_EQ(std::make_tuple(c.ValueLabWidth, c.HasBevel, c.HasCaption), std::make_tuple(k.valueLabWidth, k.bevel, k.hasCaption));
        EXPECT_EQ(std::make_tuple(c.Align, c.BackStyle, c.CntType, c.Visible), std::make_tuple(1, 1, 0, true));
        EXPECT_EQ(c.nValue, StSVirPRGCont::kNoValueShown);
    }
    // In these three pairs the AUX 2 row sits straight below its twin, 148 lower. The output rows
    // 3171 and 3173 are also 148 apart but differ in their left edge, 466 against 531, so they are
    // not in this loop.
    for (const auto& [aux1, aux2] : {std::pair{3162, 3164}, {3167, 3169}, {3174, 3175}}) {
        EXPECT_EQ(at(aux2).Left, at(aux1).Left) << aux2;
        EXPECT_EQ(at(aux2).Top, at(aux1).Top + 148) << aux2;
    }
}

// Every row's formatter code gives the texts its values stand for.
TEST_F(MasterEffectTable, RowsTakeTheTextsOfTheirFormatterCodes) {
    struct Case {
        int index;
        int value;
        std::string text;
    };
    // The override levels run from -1, which defers to "PRG", and read as the value less 96: 0 is
    // -96 dB, 96 is 0 dB and 127 is 31 dB. Unlike the program sends, 0 is a level here and not
    // "OFF". Values outside a word list give an empty text.
    const Case cases[] = {
        {3000, 0, "N "},    {3000, 1, "(Y)"},   {3015, 2, "Y"},      {3000, 3, ""},     {3600, -1, ""},
        {3100, 0, "PRG"},   {3100, 1, "Post"},  {3215, 2, "Pre"},
        {3300, -1, "PRG"},  {3300, 0, "-96 dB"}, {3300, 96, "0 dB"}, {3415, 127, "31 dB"},
        {3167, 0, "NO"},    {3169, 1, "YES"},   {3167, 2, ""},
        {3171, 0, "Auto"},  {3171, 1, "Main"},  {3173, 2, "Sub"},
    };
    for (const Case& k : cases) {
        // The text depends on the row's Param and not on its index, so rows from different blocks
        // with the same code, such as 3000 and 3600, share one formatter.
        EXPECT_EQ(Setup_Module::Let_Setup_Label(at(k.index).Param, k.value), k.text) << k.index << " " << k.value;
    }
    for (const int v : {0, 1, 127, 128, 255}) {
        EXPECT_EQ(Setup_Module::Let_Setup_Label(at(3174).Param, v), ZR5_Labels_Module::PEPModControl(v)) << v;
    }
    // The ends of the chain range, 0 and 2560, and one ordinary id must match the chain
    // formatter's own text.
    for (const int id : {0, 1, 2560}) {
        EXPECT_EQ(Setup_Module::Let_Setup_Label(at(3162).Param, id), ZR5_Labels_Module::PEPFXCHAIN(id)) << id;
    }
}

// The allocation flags and the override canvas show their values through the setup labels.
TEST_F(MasterEffectTable, AllocationAndOverrideRowsShowTheirValues) {
    // The dispatchers must be installed before ValueText is called, because the controls reach the
    // setup labels through them.
    LabelDispatchers::installLabelDispatchers();
    // The flag's range ends at 1, but a stored 2 is neither refused nor cut back and shows its own
    // text.
    New_MasterModule::MasterValueWrites::put(test_seam::key, 3004, 2);  // a flag received as 2
    New_MasterModule::MasterValueWrites::put(test_seam::key, 3169, 1);
    New_MasterModule::MasterValueWrites::put(test_seam::key, 3175, 0);
    EXPECT_EQ(at(3004).ValueText(0, 0), "Y");
    EXPECT_EQ(at(3169).ValueText(0, 0), "YES");
    EXPECT_EQ(at(3175).ValueText(0, 0), ZR5_Labels_Module::PEPModControl(0));
}

}  // namespace
