// The rules of a value cell of the whole-program layer views: the look of a column, the range, the
// stored value and the visibility of a row's cell for a parameter, by Timbre Shift, send type,
// Layer FX Mode and layer count; which edits a cell hands on; the rows and key maps shown.

#include "editing/layer/layer_row_rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "editing/layer/layer_dispatch.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "params/parameter_state.h"
#include "support/write_seam.h"

namespace {

using namespace LayerRows;

constexpr int kRulesChannel = 3;

// Each test works on the shared edit state through channel 3, storing layer values first and then
// asking the row rules what a cell shows. Layers and rows count from zero, so with the three
// layers set here rows 0 to 2 exist and row 3 is the first one beyond.
class LayerRowRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Visibility reads the layer count of the current channel, so this must be the channel
        // whose program gets the three layers below.
        editState().CUR_CHANNEL = kRulesChannel;
        Program_Banks_Module::MakeEditPrograms();
        program().SetLayerCount(test_seam::key, 3);
    }
    // Dereferences the channel's program, so it must not be called for a channel whose entry has
    // been reset.
    static ZR5ProgClass& program(int channel = kRulesChannel) { return *editState().ZR5EDIT[channel]; }
    // Stores a value the way an edit does: the editor's values and the layer's.
    static void store(int layer, int parameter, int value) {
        Layer_Module::StoreLayerValue(test_seam::key, kRulesChannel, layer, parameter, value);
    }
};

TEST_F(LayerRowRulesTest, CellsTakeRangeValueAndVisibilityFromTheLayer) {
    struct Case {
        std::string what;
        int parameter;
        // Held as a function so that the store happens inside the loop, after the programs have
        // been made again, and not while the table is being built.
        std::function<void()> setUp;
        CellRange range;
        bool visible;
    };
    // Timbre Shift (7) moves both ends of the transpose ranges the opposite way: a shift of 10
    // turns -128..127 into -138..117, and -20 turns it into -108..147. For the sends, 290 and 291
    // at 1 select the percent range 0..100. Layer FX Mode (280) decides visibility: the sends and
    // Insert Chain show only at 1, Use FX From Layer only at 2. A hidden cell still reports its
    // range.
    const Case cases[] = {
        {"Level, catalogue range", 76, [] { store(1, 76, -6); }, {-96, 24}, true},
        {"XPose, Timbre Shift 10", 2, [] { store(1, 7, 10); }, {-138, 117}, true},
        {"Pitch Coarse, Timbre Shift 10", 218, [] { store(1, 7, 10); }, {-138, 117}, true},
        {"XPose, Timbre Shift 0", 2, [] { store(1, 7, 0); }, {-128, 127}, true},
        {"Pitch Coarse, Timbre Shift -20", 218, [] { store(1, 7, -20); }, {-108, 147}, true},
        {"Aux 1 Send in percent", 278, [] { store(1, 280, 1); store(1, 290, 1); }, {0, 100}, true},
        {"Aux 1 Send in dB", 278, [] { store(1, 280, 1); store(1, 290, 0); }, {0, 120}, true},
        {"Aux 2 Send in percent", 279, [] { store(1, 280, 1); store(1, 291, 1); }, {0, 100}, true},
        {"Aux 1 Send, program effects", 278, [] { store(1, 280, 0); }, {0, 120}, false},
        {"Aux 1 Send, another layer's effects", 278, [] { store(1, 280, 2); }, {0, 120}, false},
        {"Insert Chain, own effects", 277, [] { store(1, 280, 1); }, {0, 2560}, true},
        {"Insert Chain, program effects", 277, [] { store(1, 280, 0); }, {0, 2560}, false},
        {"Insert Chain, another layer's effects", 277, [] { store(1, 280, 2); }, {0, 2560}, false},
        {"Use FX From Layer, another layer's", 281, [] { store(1, 280, 2); }, {0, 31}, true},
        {"Use FX From Layer, own effects", 281, [] { store(1, 280, 1); }, {0, 31}, false},
        {"Use FX From Layer, program effects", 281, [] { store(1, 280, 0); }, {0, 31}, false},
        {"Layer FX Mode itself", 280, [] { store(1, 280, 2); }, {0, 2}, true},
        {"Alg ID: the range the edit accepts", 300, [] { store(1, 300, 3000); }, {1, 5120}, true},
        {"LFO 2 Shape: its own stored value", 104, [] { store(1, 104, 7); }, {0, 59}, true},
    };
    for (const Case& c : cases) {
        // The framework has already run this once; running it again gives the case newly made edit
        // programs and a count of three layers.
        SetUp();
        c.setUp();
        const RowCell cell = PrepareMix(kRulesChannel, 1, c.parameter);
        EXPECT_EQ(cell.parameter, c.parameter) << c.what;
        EXPECT_EQ(cell.range, c.range) << c.what;
        EXPECT_EQ(cell.visible, c.visible) << c.what;
        // A shown cell shows the layer's stored value, a hidden one none.
        if (c.visible) {
            // The stored values are indexed by parameter number. The cell's value is optional, and
            // an empty one never equals a number, so a shown cell without a value fails here too.
            EXPECT_EQ(cell.value, program().LAY_X[1]->DAT_L[static_cast<std::size_t>(c.parameter)]) << c.what;
        } else {
            EXPECT_FALSE(cell.value.has_value()) << c.what;
        }
    }
}

// XPose and Pitch Coarse offer exactly what the edit path and the layer page's bounds accept.
TEST_F(LayerRowRulesTest, TimbreShiftRangesAreTheLayerPagesBounds) {
    // A shift of -40 gives -88..167 and one of 60 gives -188..67. The cell, the page's bounds and
    // the range accepted by an edit must agree, or a cell would offer values that the edit path
    // treats differently.
    for (int t : {-40, 0, 10, 60}) {
        store(2, 7, t);
        const RowCell xpose = PrepareMix(kRulesChannel, 2, 2);
        const RowCell coarse = PrepareMix(kRulesChannel, 2, 218);
        const auto& bounds = parameterState();
        EXPECT_EQ(xpose.range, (CellRange{bounds.PRG_LAY_MIN_2[kRulesChannel][2], bounds.PRG_LAY_MAX_2[kRulesChannel][2]}))
            << t;
        EXPECT_EQ(coarse.range,
                  (CellRange{bounds.PRG_LAY_MIN_218[kRulesChannel][2], bounds.PRG_LAY_MAX_218[kRulesChannel][2]}))
            << t;
        EXPECT_EQ(xpose.range, (CellRange{-128 - t, 127 - t})) << t;
        const auto accepted = Layer_Module::EditRange(kRulesChannel, 2, 2);
        // Stops the test here if there is no range, because the next line dereferences it.
        ASSERT_TRUE(accepted.has_value());
        EXPECT_EQ(xpose.range, (CellRange{accepted->min, accepted->max})) << t;
    }
}

TEST_F(LayerRowRulesTest, RowsBeyondTheLayersAndNumbersWithoutAParameterAreHidden) {
    // Index 3 is a fourth layer, one past the count, yet the store still keeps its value.
    store(3, 76, -12);
    const RowCell beyond = PrepareMix(kRulesChannel, 3, 76);  // a program of three layers
    EXPECT_FALSE(beyond.visible);
    EXPECT_EQ(beyond.value, -12);  // prepared all the same
    EXPECT_TRUE(PrepareMix(kRulesChannel, 2, 76).visible);

    // The layer count is the current channel's, whichever channel is prepared.
    program(4).SetLayerCount(test_seam::key, 1);
    // Channel 4 has one layer, so row 2 would be hidden by its own count; it shows because current
    // channel 3 has three.
    EXPECT_TRUE(PrepareMix(4, 2, 76).visible);

    // Unlike a row beyond the layers, a number without a parameter yields no value at all.
    for (int number : {77, 400, 500}) {
        const RowCell none = PrepareMix(kRulesChannel, 0, number);
        EXPECT_FALSE(none.visible) << number;
        EXPECT_FALSE(none.value.has_value()) << number;
    }
    // With no program on the channel even row 0 is hidden, and a row number past the 32 layers is
    // harmlessly hidden as well.
    editState().ZR5EDIT[kRulesChannel].reset();
    EXPECT_FALSE(PrepareMix(kRulesChannel, 0, 76).visible);
    EXPECT_FALSE(PrepareMix(kRulesChannel, 40, 76).visible);
}

TEST_F(LayerRowRulesTest, TheLayerCountIsHeldToTheProgramAndTheRows) {
    // The count is held to 0..32 and the last row is the smaller of the row asked for and count -
    // 1: 40 layers and row 45 give 31, three layers and row 10 give 2. A count of -3 becomes 0 and
    // the last row -1, meaning no row. Channels outside 0..15 count as having no layers.
    program().SetLayerCount(test_seam::key, 40);
    EXPECT_EQ(LayerCount(kRulesChannel), 32);
    EXPECT_EQ(LastRow(kRulesChannel, 45), 31);
    program().SetLayerCount(test_seam::key, 3);
    EXPECT_EQ(LastRow(kRulesChannel, 10), 2);
    EXPECT_EQ(LastRow(kRulesChannel, 1), 1);
    program().SetLayerCount(test_seam::key, -3);
    EXPECT_EQ(LayerCount(kRulesChannel), 0);
    EXPECT_EQ(LastRow(kRulesChannel, 5), -1);
    EXPECT_EQ(LayerCount(-1), 0);
    EXPECT_EQ(LayerCount(16), 0);
}

TEST_F(LayerRowRulesTest, ColumnLooksByParameterAndUnknownNumbersKeepTheLast) {
    struct Case {
        int parameter;
        ColumnLook look;
    };
    const Case cases[] = {
        {0, {0, false, 170}},  {6, {1, false, 120}},  {28, {5, true, 55}},   {2, {5, true, 60}},
        {76, {5, true, 50}},   {210, {5, true, 90}},  {300, {0, true, 60}},  {277, {0, false, 150}},
        {290, {0, true, 40}},  {281, {0, false, 100}}, {325, {0, false, 80}}, {104, {0, false, 120}},
        {41, {0, true, 65}},   {19, {5, true, 35}},   {87, {0, true, 72}},   {278, {5, true, 40}},
    };
    for (const Case& c : cases) EXPECT_EQ(SetParLayControl({}, c.parameter), c.look) << c.parameter;
    // An unknown number returns the look passed in, here {1, false, 120}, so the result depends on
    // what the caller hands over from the column's last parameter.
    const ColumnLook stereo = SetParLayControl({}, 6);
    for (int unknown : {77, 150, 500}) EXPECT_EQ(SetParLayControl(stereo, unknown), stereo) << unknown;
}

TEST_F(LayerRowRulesTest, CellEditsHandedOnAndSecondKeyMapOnlyForStereoLayers) {
    // Refused even before GlobalsON is set below.
    EXPECT_FALSE(SendsCellEdit(kRulesChannel, 301));
    EXPECT_TRUE(SendsCellEdit(kRulesChannel, 104));
    EXPECT_TRUE(SendsCellEdit(kRulesChannel, 300));
    // With GlobalsON set, 91, 95, 101 and 105 are no longer handed on, while 90 and 96, just
    // outside the first pair, still are.
    program().GlobalsON.write(test_seam::key) = true;
    for (int p : {91, 95, 101, 105}) EXPECT_FALSE(SendsCellEdit(kRulesChannel, p)) << p;
    EXPECT_TRUE(SendsCellEdit(kRulesChannel, 96));
    EXPECT_TRUE(SendsCellEdit(kRulesChannel, 90));

    // The second key map needs both parameter 6 at 1 and the last argument true; either one alone
    // keeps it hidden.
    store(1, 6, 0);
    EXPECT_FALSE(ShowsKeyMap2(kRulesChannel, 1, true));
    store(1, 6, 1);
    EXPECT_TRUE(ShowsKeyMap2(kRulesChannel, 1, true));
    EXPECT_FALSE(ShowsKeyMap2(kRulesChannel, 1, false));
}

}  // namespace
