// Showing one layer of a channel's program in edit: which windows show it by channel and layer,
// the layer page's captions, the rows of the mixer and the table, the shared algorithm captions and
// the organ-mode request.

#include "editing/program/display/layer_display.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing/program/program_display_fixture.h"
#include "model/objects/programs_in_edit/dsp_modulation_tables.h"
#include "model/program/program_categories.h"
#include "params/dsp_function_fixture.h"
#include "params/parameter_state.h"
#include "support/write_seam.h"

namespace {

using program_display_fixture::ProgramDisplayTest;
using Calls = std::vector<std::string>;

class LayerDisplayTest : public ProgramDisplayTest {
protected:
    void SetUp() override {
        ProgramDisplayTest::SetUp();
        makeProgram(2, "Piano", 32);
        editState().CUR_CHANNEL = 2;
    }
};

TEST_F(LayerDisplayTest, LayerPageShowsNumberNameAndCategory) {
    struct Case {
        int layer;
        std::string firstLine;
    };
    // The number shown is the layer index plus one, in two digits, so both ends of the 32-layer
    // program are tried: 0 gives 01 and 31 gives 32.
    for (const Case& c : {Case{0, "01   Grand"}, Case{31, "32   Grand"}}) {
        SCOPED_TRACE(c.layer);
        // The view log grows from call to call, so it is emptied to allow the exact comparison
        // below.
        views.calls.clear();
        // Makes the displayed layer the current one; without this the layer page hears nothing, as
        // the test with layer 4 shows.
        editState().CUR_LAYER = c.layer;
        layer(2, c.layer).Layer_Name.write(test_seam::key) = "Grand";
        edit(2).LayerCatM.write(test_seam::key)[static_cast<std::size_t>(c.layer)] = 3;

        ProgramDisplay::Display_Layer(2, c.layer);

        const std::string lcd = "layer lcd Grand|" + c.firstLine + "|" + Program_Banks_Module::CategoryPrg_L(3) + "|";
        EXPECT_EQ(views.starting("layer"), (Calls{lcd, "layer DisplayLayer", "layer DisplayAlg"}));
    }
    EXPECT_EQ(Program_Banks_Module::CategoryPrg_L(3), "Layer Category 4");
}

TEST_F(LayerDisplayTest, AnotherChannelUpdatesValuesAndCaptionsButNoWindow) {
    // Channel 5's layer 1 has other DSP functions than the current channel's layer 1: the captions
    // come from the tables of the channel shown.
    test_support::DspFunctionFixture catalogue;
    test_support::DspFunctionFixture::model(0, 0, 0, 0);
    makeProgram(5, "Other", 2);
    layer(5, 1).DAT_L.write(test_seam::key)[76] = -6;
    // Function 70 on channel 5 has to give SINE. Channel 2 holds 116 in the same slot, so a lookup
    // through the current channel would be noticed.
    ModToVP_module::Row(test_seam::key, 5, 1).Box[0][ModToVP_module::kFunctionSlot] = 70;
    ModToVP_module::Row(test_seam::key, 2, 1).Box[0][ModToVP_module::kFunctionSlot] = 116;

    ProgramDisplay::Display_Layer(5, 1);

    EXPECT_EQ(parameterState().PRG_LAY[5][1][76], -6);
    EXPECT_EQ(editState().AlgCnt.Caption[0], "SINE");
    EXPECT_TRUE(views.calls.empty());
}

TEST_F(LayerDisplayTest, OtherLayerOnTheCurrentChannelSkipsOnlyTheLayerPage) {
    editState().CUR_LAYER = 0;
    // One layer parameter number per mixer column: 76, 0 and 6 pick up the values -6, 11 and 1 set
    // below and appear as col0 to col2. 600 and -1 name no parameter, so the last two columns get
    // no call.
    editState().PARAMLAY = {76, 0, 6, 600, -1};
    LayerIntClass& l = layer(2, 4);
    l.DAT_L.write(test_seam::key)[0] = 11;
    l.DAT_L.write(test_seam::key)[1] = 12;
    // Parameter 6 drives the stereo state and, with it, whether the second key map is shown;
    // parameters 0 and 1 fill k1 and k2.
    l.DAT_L.write(test_seam::key)[6] = 1;
    l.DAT_L.write(test_seam::key)[76] = -6;

    ProgramDisplay::Display_Layer(2, 4);

    EXPECT_TRUE(views.starting("layer").empty());
    EXPECT_EQ(views.starting("mixer"), (Calls{"mixer stereo 4=1", "mixer k2 4 shown", "mixer k1 4=11", "mixer k2 4=12",
                                             "mixer col0 4=-6", "mixer col1 4=11", "mixer col2 4=1"}))
        << "columns naming no layer parameter are left alone";
    EXPECT_EQ(views.starting("table"), (Calls{"table stereo 4=1", "table k2 4 shown", "table k1 4=11", "table k2 4=12"}));
    EXPECT_EQ(views.starting("maker"), Calls{"maker UpdateControls 4"});
    EXPECT_EQ(views.starting("tile 4 name"), Calls{"tile 4 name L4"});
}

TEST_F(LayerDisplayTest, MonoLayerHidesKeyMapTwoButStillSetsIt) {
    // Parameter 6 is left at 0, so the layer counts as mono. The value 27 still arrives, after the
    // call that hides its control.
    layer(2, 3).DAT_L.write(test_seam::key)[1] = 27;
    ProgramDisplay::Display_Layer(2, 3);
    EXPECT_EQ(views.starting("table"), (Calls{"table stereo 3=0", "table k2 3 hidden", "table k1 3=0", "table k2 3=27"}));
    EXPECT_EQ(views.starting("mixer k2 3"), (Calls{"mixer k2 3 hidden", "mixer k2 3=27"}));
}

TEST_F(LayerDisplayTest, OrganProgramAsksForItsTableOnTheCurrentChannelOnly) {
    // Replaces the 32-layer program from SetUp by a one-layer organ program. Channel 6 gets an
    // equal one, so that being the current channel is what separates the two displays below.
    makeProgram(2, "Drawbars", 1, true);
    makeProgram(6, "Drawbars", 1, true);
    layer(2, 0).DAT_L.write(test_seam::key)[76] = 5;

    ProgramDisplay::Display_Layer(2, 0);
    ProgramDisplay::Display_Layer(6, 0);

    EXPECT_EQ(parameterState().PRG_LAY[2][0][76], 5) << "the display values are kept";
    EXPECT_EQ(requests(), Calls{"2/5/0"}) << "one request of the virtual parameter table";
    EXPECT_TRUE(views.calls.empty());
}

TEST_F(LayerDisplayTest, LayerOutsideTheProgramShowsNothing) {
    // The program has 32 layers, so index 33 lies above its range and -1 below it; channel 16
    // comes after the last channel, 15.
    ProgramDisplay::Display_Layer(2, 33);
    ProgramDisplay::Display_Layer(2, -1);
    ProgramDisplay::Display_Layer(16, 0);
    EXPECT_TRUE(views.calls.empty());
}

}  // namespace
