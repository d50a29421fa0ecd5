// The layer summary tile of one layer of the program in edit: when it is filled, and from which
// values of the layer.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/layer_summary_view.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "support/fakes/tile_listener.h"
#include "support/write_seam.h"

namespace {

using Calls = std::vector<std::string>;

// Turns each tile call into one string that starts with the layer number, in order of arrival, so
// a test can compare content, order and number of calls at once.
struct RecordingTiles {
    static std::string n(int v) { return std::to_string(v); }
    void Set_NameCap(int l, const std::string& name) { calls.push_back(n(l) + " name " + name); }
    void Set_KeyMap(int l, int which, int id) { calls.push_back(n(l) + " keymap" + n(which) + " " + n(id)); }
    void Set_Gain(int l, const std::string& gain) { calls.push_back(n(l) + " gain " + gain); }
    void Set_KeyZone(int l, int a, int b) { calls.push_back(n(l) + " zone " + n(a) + "-" + n(b)); }
    void Set_ASR(int l, const std::array<int, 6>& v) {
        std::string s = n(l) + " asr";
        for (int x : v) s += " " + n(x);
        calls.push_back(s);
    }
    Calls calls;
};

class LayerSummaryTest : public ::testing::Test {
protected:
    // The edit programs must exist before program() follows the pointer for channel 1, and channel
    // 1 must be current because Set_Summary fills tiles only for the current channel.
    void SetUp() override {
        Program_Banks_Module::MakeEditPrograms();
        editState().CUR_CHANNEL = 1;
        page = test_support::listenToTiles(tiles);
    }
    // Ends the subscription while the recorder it refers to is still alive.
    void TearDown() override { page.reset(); }

    static ZR5ProgClass& program() { return *editState().ZR5EDIT[1]; }
    static LayerIntClass& layer(int n) { return *program().LAY_X[static_cast<std::size_t>(n)]; }

    RecordingTiles tiles;
    Subscription page;  // the program common page is open
};

// Layer 31 is the last one with a tile. The tile must be filled in this fixed order, with the gain
// shown as text with its unit.
TEST_F(LayerSummaryTest, TileShowsTheLayersValues) {
    LayerIntClass& l = layer(31);
    l.Layer_Name.write(test_seam::key) = "Strings";
    l.DAT_L.write(test_seam::key)[0] = 5;
    l.DAT_L.write(test_seam::key)[1] = 27;
    // Parameter 6 at 1 makes the layer stereo; without it the second key map would show as 0.
    l.DAT_L.write(test_seam::key)[6] = 1;
    l.DAT_L.write(test_seam::key)[76] = -6;
    l.DAT_L.write(test_seam::key)[106] = 21;
    l.DAT_L.write(test_seam::key)[107] = 108;
    // The six parameters are not consecutive: 91 and 92 are left out. Storing p - 80 gives each
    // its own number (88 becomes 8, 95 becomes 15), so a swapped or wrong source shows.
    const std::array<int, 6> envelope{88, 89, 90, 93, 94, 95};
    for (int p : envelope) l.DAT_L.write(test_seam::key)[static_cast<std::size_t>(p)] = p - 80;

    program().Set_Summary(1, 31);

    EXPECT_EQ(tiles.calls, (Calls{"31 name Strings", "31 keymap0 5", "31 keymap1 27", "31 gain -6 dB", "31 zone 21-108",
                                  "31 asr 8 9 10 13 14 15"}));
}

TEST_F(LayerSummaryTest, MonoLayerShowsNoSecondKeyMap) {
    // Only a positive value is shown to count as stereo: with 0 and also with -1 the tile gets key
    // map 0, although parameter 1 still holds 27.
    for (int stereo : {0, -1}) {
        tiles.calls.clear();
        layer(0).DAT_L.write(test_seam::key)[1] = 27;
        layer(0).DAT_L.write(test_seam::key)[6] = stereo;
        program().Set_Summary(1, 0);
        // Stops the test before the third call is read if fewer were recorded.
        ASSERT_GE(tiles.calls.size(), 3u);
        EXPECT_EQ(tiles.calls[2], "0 keymap1 0") << "stereo " << stereo;
    }
}

TEST_F(LayerSummaryTest, TileIsLeftAloneUnlessThePageShowsThisStandardProgram) {
    editState().CUR_CHANNEL = 2;
    program().Set_Summary(1, 0);  // another channel is current
    editState().CUR_CHANNEL = 1;
    program().QH7on.write(test_seam::key) = true;
    program().Set_Summary(1, 0);  // an organ-mode program
    program().QH7on.write(test_seam::key) = false;
    program().Set_Summary(1, 32);  // no tile for the 33rd layer slot
    program().Set_Summary(1, -1);
    EXPECT_TRUE(tiles.calls.empty());

    // Closing the page comes last because nothing here opens it again; the earlier checks need it
    // open, or they would pass for the wrong reason.
    page.reset();
    program().Set_Summary(1, 0);  // the page is closed
    EXPECT_TRUE(tiles.calls.empty());
}

}  // namespace
