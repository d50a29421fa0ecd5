// The lists of the layer-control picker: which rule each layer parameter takes, the rows of the
// lists that do not walk a range, the setup and effect-row lists, and rows the target could never
// take (left out).

#include "params/labels/pickers/layer_picker_lists.h"

#include "picker_list_fixture.h"

#include "model/objects/programs_in_edit/program_in_edit.h"
#include "params/labels/label_dispatchers.h"
#include "params/parameter_state.h"
#include "params/text/scale_labels.h"
#include "support/write_seam.h"

namespace picker_lists_test {
namespace {

using namespace LayerPickerLists;

LayerControlFacts layerControl(std::int64_t min, std::int64_t max) {
    LayerControlFacts c;
    c.Min = min;
    c.Max = max;
    c.mValue = min;
    c.ValueLabel = "now";
    return c;
}

using LayerPickerListsTest = PickerListTest;

TEST_F(LayerPickerListsTest, EachLayerParameterTakesItsRule) {
    struct Case { int parameter; int domain; Rows rows; };
    const std::vector<Case> cases{
        {28, 0, {{"0 s", 0}, {"0.002 s", 1}, {"0.005 s", 2}}},       // envelope time
        {95, 0, {{"0 s", 0}, {"0.002 s", 1}, {"0.005 s", 2}}},       // ASR 2 release
        {57, 0, {{"0 %", 0}, {"1 %", 1}, {"2 %", 2}}},               // envelope level
        {144, 0, {{"0 %", 0}, {"1 %", 1}, {"2 %", 2}}},
        {290, 0, {{"0 %", 0}, {"1 %", 1}, {"2 %", 2}}},              // dB or percent, percent here
        {27, 0, {{"lay 4 6 27:0", 0}, {"lay 4 6 27:1", 1}, {"lay 4 6 27:2", 2}}},  // any other
        {96, 0, {{"lay 4 6 96:0", 0}, {"lay 4 6 96:1", 1}, {"lay 4 6 96:2", 2}}},
        {301, 5, {{"dsp 2 301:0", 0}, {"dsp 2 301:1", 1}, {"dsp 2 301:2", 2}}},    // a block parameter
        {28, 5, {{"dsp 2 28:0", 0}, {"dsp 2 28:1", 1}, {"dsp 2 28:2", 2}}},
    };
    for (const Case& c : cases) {
        LayerControlFacts control = layerControl(0, 2);
        control.Domain = c.domain;
        control.MixP = 2;
        control.channel = 4;
        control.layer = 6;
        PickerOpening opening;
        EXPECT_TRUE(MakeLMX(opening, control, c.parameter));
        EXPECT_EQ(rowsOf(opening.rows), c.rows) << c.parameter << " domain " << c.domain;
    }
}

TEST_F(LayerPickerListsTest, WalkCopiesTheTargetAndLeavesOutValuesWithoutText) {
    echo.silent = {-1, 1};
    LayerControlFacts control = layerControl(-1, 2);
    control.mValue = 2;
    PickerOpening opening;
    MakeLMX(opening, control, 10);
    EXPECT_EQ(rowsOf(opening.rows), (Rows{{"lay 0 0 10:0", 0}, {"lay 0 0 10:2", 2}}));
    EXPECT_EQ(opening.MinX, -1);
    EXPECT_EQ(opening.MaxX, 2);
    EXPECT_EQ(opening.OldValue, 2);
    EXPECT_EQ(opening.Caption, "now");

    PickerOpening reversed;
    EXPECT_TRUE(MakeLMX(reversed, layerControl(5, 4), 10));
    EXPECT_EQ(reversed.rows.Count(), -1);
}

TEST_F(LayerPickerListsTest, DecibelListReadsNinetySixAsZero) {
    LayerControlFacts control = layerControl(0, 2);
    control.DB_ON = true;
    PickerOpening opening;
    MakeLMX(opening, control, 291);
    EXPECT_EQ(rowsOf(opening.rows), (Rows{{"-96 dB", 0}, {"-95 dB", 1}, {"-94 dB", 2}}));
}

TEST_F(LayerPickerListsTest, AltInputListsTheOtherLayersOfTheControlsProgram) {
    editState().ZR5EDIT[3]->SetLayerCount(test_seam::key, 4);
    editState().ZR5EDIT[0]->SetLayerCount(test_seam::key, 1);
    LayerControlFacts control = layerControl(0, 127);
    control.channel = 3;
    control.layer = 2;
    PickerOpening four;
    MakeLMX(four, control, 301);
    EXPECT_EQ(rowsOf(four.rows), (Rows{{"NONE", 127}, {"1", 0}, {"2", 1}, {"4", 3}}));

    control.channel = 0;
    control.layer = 0;
    PickerOpening one;
    MakeLMX(one, control, 301);
    EXPECT_EQ(rowsOf(one.rows), (Rows{{"NONE", 127}}));
}

TEST_F(LayerPickerListsTest, NoneRowsOutsideTheTargetsRangeAreLeftOut) {
    editState().ZR5EDIT[0]->SetLayerCount(test_seam::key, 2);
    LayerControlFacts control = layerControl(0, 31);
    control.layer = 1;
    PickerOpening altInput;
    MakeLMX(altInput, control, 301);
    EXPECT_EQ(rowsOf(altInput.rows), (Rows{{"1", 0}}));

    store->Song.write(test_seam::key, 2).CopyFrom(named("Groove"));
    SetupControlFacts song{1, 3, 1, "", 0};
    PickerOpening songs;
    MakeSTP(songs, song, kRiffSong);
    EXPECT_EQ(rowsOf(songs.rows), (Rows{{"1 ", 1}, {"2 Groove", 2}, {"3 ", 3}}));
}

TEST_F(LayerPickerListsTest, SendCaptionsFollowTheControlsOwnLayer) {
    LabelDispatchers::installLabelDispatchers();
    New_ProgramModule::ProgramValueWrites::putLayer(test_seam::key, 3, 2, 290, 1);  // aux 1 of channel 3, layer 2 counts in percent
    LayerControlFacts control = layerControl(49, 50);
    control.channel = 3;
    control.layer = 2;
    PickerOpening opening;
    MakeLMX(opening, control, 278);
    EXPECT_EQ(rowsOf(opening.rows), (Rows{{"49 %", 49}, {"50 %", 50}}));
}

TEST_F(LayerPickerListsTest, KeyMapsAreListedByNameThenByNumber) {
    store->KeyMap.write(test_seam::key, 1).CopyFrom(named("Piano"));
    store->KeyMap.write(test_seam::key, 3).CopyFrom(named("Strings"));
    store->KeyMap.write(test_seam::key, 1000).CopyFrom(named("Beyond"));  // beyond the key-map parameters' range
    PickerOpening opening;
    EXPECT_TRUE(MakeLMX(opening, layerControl(0, 999), 1));
    EXPECT_EQ(rowsOf(opening.rows), (Rows{{"Piano", 1}, {"Strings", 3}, {"1  Piano", 1}, {"3  Strings", 3}}));

    store->KeyMap.clear(test_seam::key, 1);
    store->KeyMap.clear(test_seam::key, 3);
    PickerOpening empty;
    EXPECT_TRUE(MakeLMX(empty, layerControl(0, 999), 0));
    EXPECT_EQ(empty.rows.Count(), -1);
}

TEST_F(LayerPickerListsTest, SetupListsByIndex) {
    store->Program.write(test_seam::key, 1).CopyFrom(named("One"));
    store->Program.write(test_seam::key, 5).CopyFrom(named("Five"));
    store->Program.write(test_seam::key, 130).CopyFrom(named("Bank Two"));
    store->Program.write(test_seam::key, 2561).CopyFrom(named("Never"));
    SetupControlFacts control{0, 3, 2, "two", 40};

    PickerOpening programs;
    EXPECT_TRUE(MakeSTP(programs, control, kProgramAssign));
    EXPECT_EQ(rowsOf(programs.rows), (Rows{{"1 One", 1}, {"5 Five", 5}, {"130 Bank Two", 130}}));
    EXPECT_EQ(programs.MinX, 1);
    EXPECT_EQ(programs.MaxX, 2);
    EXPECT_EQ(programs.OldValue, 1);
    EXPECT_EQ(programs.Caption, "");

    echo.silent = {2};
    PickerOpening syncZone;
    MakeSTP(syncZone, control, kRiffSyncZone);
    EXPECT_EQ(rowsOf(syncZone.rows),
              (Rows{{"stp 40:0", 0}, {"stp 40:1", 1}, {"stp 40:3", 3}, {"1", 1}, {"2", 2}, {"3", 3}}));

    PickerOpening other;
    MakeSTP(other, control, 7);
    EXPECT_EQ(rowsOf(other.rows), (Rows{{"stp 40:0", 0}, {"stp 40:1", 1}, {"stp 40:3", 3}}));
    EXPECT_EQ(other.OldValue, 2);
    EXPECT_EQ(other.Caption, "two");
}

TEST_F(LayerPickerListsTest, SongListWithNoneInRangeStartsWithIt) {
    store->Song.write(test_seam::key, 2).CopyFrom(named("Groove"));
    SetupControlFacts control{0, 70000, 0, "", 0};
    PickerOpening opening;
    MakeSTP(opening, control, kRiffSong);
    ASSERT_GE(opening.rows.Count(), 2);
    EXPECT_EQ(opening.rows.Capt[0], "0 NONE");
    EXPECT_EQ(opening.rows.ValInx[0], 65535);
    EXPECT_EQ(opening.rows.Capt[2], "2 Groove");
    EXPECT_EQ(opening.rows.Count(), store->Song.lastId());  // every id the store holds, no further
}

TEST_F(LayerPickerListsTest, EffectRowCaptionsByMode) {
    struct Case { int mode; int dBt; std::int64_t min, max; Rows rows; };
    const std::vector<Case> cases{
        {0, 0, -1, 1, {{"-1", -1}, {"0", 0}, {"1", 1}}},
        {1, 0, 0, 1, {{"0 dB", 0}, {"1 dB", 1}}},
        {2, 0, 0, 1, {{"OFF", 0}, {"-95 dB", 1}}},
        {2, 5, 0, 1, {{"0 %", 0}, {"1 %", 1}}},
        {3, 0, -1, 1, {{"PRG", -1}, {"-96 dB", 0}, {"-95 dB", 1}}},
        {4, 0, 0, 1, {}},
    };
    for (const Case& c : cases) {
        EffectRowFacts row{c.min, c.max, c.mode, 1, "one", c.dBt};
        PickerOpening opening;
        EXPECT_TRUE(MakeMAFX(opening, row));
        EXPECT_EQ(rowsOf(opening.rows), c.rows) << c.mode << " " << c.dBt;
        EXPECT_EQ(opening.OldValue, 1);
    }
    EffectRowFacts prg{-1, 96, 3, 0, "", 0};
    PickerOpening full;
    MakeMAFX(full, prg);
    EXPECT_EQ(full.rows.Count(), 97);
    EXPECT_EQ(full.rows.Capt.back(), "0 dB");
}

TEST_F(LayerPickerListsTest, PlainNumbersAndNoListKinds) {
    PickerOpening numbers;
    numbers.MinX = -1;
    numbers.MaxX = 1;
    EXPECT_TRUE(MakeFXC(numbers));
    EXPECT_EQ(rowsOf(numbers.rows), (Rows{{"-1", -1}, {"0", 0}, {"1", 1}}));

    PickerOpening none;
    EXPECT_FALSE(MakeFXMST(none));
    EXPECT_EQ(none.rows.Count(), -1);
}

TEST_F(LayerPickerListsTest, WalkStopsWhenTheListIsFull) {
    PickerOpening opening;
    opening.MinX = 0;
    opening.MaxX = 100000;
    MakeFXC(opening);
    EXPECT_EQ(opening.rows.Capt.size(), PickerValueList::kMaxRows);
    EXPECT_EQ(opening.rows.ValInx.back(), 70000);
}

}  // namespace
}  // namespace picker_lists_test
