// The effect chain companion: the titles of the effect slots, the slot the engine records from the
// parameter shown, the open editor's rack as the companion lays it out, the caption list, and that
// nothing happens while no effect chain editor is open.

#include "access/vim_fx_companion.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "access/labels/roz_lists.h"
#include "access/roz_class.h"
#include "model/core/change_hub.h"
#include "model/core/window_openers.h"
#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/objects/edit_state.h"
#include "params/parameter_state.h"
#include "support/sent_midi.h"
#include "support/write_seam.h"

namespace vim_fx_companion_test {
namespace {

// The editor's rack as the companion sees it: what each rack stands for and where it stands.
class RecordingRack final : public EffectChainRack::Rack {
public:
    // The defaulted comparison lets a test check visibility and position in one expectation, so a
    // hidden rack parked at the wrong height fails as well.
    struct Place {
        bool visible = false;
        int top = 0;
        bool operator==(const Place&) const = default;
    };
    void SetChainMap(int boxes) override { mapBoxes = boxes; }
    bool BoxExists(int box) const override { return exists[static_cast<std::size_t>(box)]; }
    // Showing a box also makes it exist, so BoxExists answers true for it from then on. The box
    // and preset pairs are kept in the order of the calls.
    void ShowBox(int box, int preset) override {
        exists[static_cast<std::size_t>(box)] = true;
        shown.push_back({box, preset});
    }
    // Removal hides the place but keeps its last top. The placing that follows in a layout sets
    // the top anew.
    void RemoveBox(int box) override {
        exists[static_cast<std::size_t>(box)] = false;
        places[static_cast<std::size_t>(box)].visible = false;
    }
    // Placing leaves the existence flag alone: a rack can exist and still be hidden, as racks 5 to
    // 15 of a full chain are.
    void PlaceBox(int box, bool visible, int top) override { places[static_cast<std::size_t>(box)] = {visible, top}; }

    // Starts at -1 because 0 is a real box count. An untouched rack can thus be told from one laid
    // out for an empty chain.
    int mapBoxes = -1;
    std::array<bool, 16> exists{};
    std::array<Place, 16> places{};
    std::vector<std::pair<int, int>> shown;  // box, preset
};

class CountingMaker final : public WindowOpeners {
public:
    void MakeFXWin() override { ++made; }
    int made = 0;
};

TEST(VimFxCompanionTest, SlotTitles) {
    struct Case {
        int kind, channel, layer;
        const char* title;
    };
    // Channel and layer count from 0 and the titles from 1, so layer 31 reads "Layer: 32" and
    // channel 15 "Program Chn: 16". Kind 504 names the layer and ignores the channel, kinds 501 to
    // 503 do the reverse, and the override kinds use neither, whatever numbers come with them. An
    // unknown kind gives the empty title.
    for (const Case& c : {Case{504, 0, 0, "Layer: 1  Select FX Chain for Insert"},
                          Case{504, 5, 31, "Layer: 32  Select FX Chain for Insert"},
                          Case{503, 2, 0, "Program Chn: 3  Select FX Chain for Insert"},
                          Case{501, 15, 0, "Program Chn: 16  Select FX Chain for Aux 1"},
                          Case{502, 0, 0, "Program Chn: 1  Select FX Chain for Aux 2"},
                          Case{601, 9, 9, "Setup AUX 1 Override"}, Case{602, 0, 0, "Setup AUX 2 Override"},
                          Case{701, 0, 0, "Master AUX 1 Override"}, Case{702, 3, 3, "Master AUX 2 Override"},
                          Case{999, 0, 0, ""}}) {
        // A new companion for each case, so no title or kind carries over from the case before.
        VIMFXClass companion;
        companion.ShowFXSelect(c.kind, c.channel, c.layer, 7);
        EXPECT_EQ(companion.FXSelectTitle, c.title) << c.kind;
        EXPECT_EQ(companion.Cur_LayerPlus, c.kind);
        EXPECT_EQ(companion.C_Layer, c.layer);
        // The chain goes to the shared edit state and not into the companion, and it does so even
        // for the unknown kind 999.
        EXPECT_EQ(editState().Cur_FXChain, 7);
    }
}

TEST(VimFxCompanionTest, EngineRecordsTheChainSlotOfTheParameterShown) {
    RozClass engine;
    ParameterState& params = parameterState();
    EXPECT_FALSE(engine.EDIT_FXCHAIN()) << "no parameter shown";
    EXPECT_EQ(engine.VFX, nullptr);

    // Parameter 10 belongs to no effect slot, so the call returns false. The companion exists
    // afterwards because making it does not depend on the parameter being a slot's.
    params.STSACT = &params.STSCOM[10];
    params.ACT_READY = true;
    EXPECT_FALSE(engine.EDIT_FXCHAIN());
    ASSERT_NE(engine.VFX, nullptr) << "the companion is made all the same";
    VIMFXClass* made = engine.VFX;

    struct Case {
        int parameter, kind, chain;
    };
    editState().CUR_CHANNEL = 2;
    // Parameters 84, 96 and 108 stand for the insert, Aux 1 and Aux 2 slots of the program. Each
    // has its own chain number, so a value left from the previous round cannot pass.
    for (const Case& c : {Case{84, 503, 120}, Case{96, 501, 33}, Case{108, 502, 5}}) {
        // The chain is stored under channel 2, the current channel set above, and before the call,
        // because EDIT_FXCHAIN reads the slot's value when it runs.
        New_ProgramModule::ProgramValueWrites::putCommon(test_seam::key, 2, c.parameter, c.chain);
        params.STSACT = &params.STSCOM[static_cast<std::size_t>(c.parameter)];
        EXPECT_TRUE(engine.EDIT_FXCHAIN()) << c.parameter;
        EXPECT_EQ(engine.VFX, made) << "made once";
        EXPECT_EQ(made->Cur_LayerPlus, c.kind);
        EXPECT_EQ(made->Cur_FXChannel, 2);
        EXPECT_EQ(made->C_Layer, 0);
        EXPECT_EQ(editState().Cur_FXChain, c.chain);
    }
    // The title is the last round's: parameter 108 gives kind 502, and channel 2 is shown as 3.
    EXPECT_EQ(made->FXSelectTitle, "Program Chn: 3  Select FX Chain for Aux 2");
}

// The recorded slot's chain becomes the chain in edit; the editor is not opened.
TEST(VimFxCompanionTest, EditFxChainMakesTheSlotsChainTheChainInEdit) {
    struct Case {
        int kind, layer, chain;
    };
    // A layer's chain has the layer's own number, so layer 7 gives chain 7. The program's chains
    // follow the 32 layers: 32 for Aux 1, 33 for Aux 2 and 34 for the insert. The chain number 1
    // handed to ShowFXSelect plays no part in this.
    for (const Case& c : {Case{503, 0, 34}, Case{501, 0, 32}, Case{502, 0, 33}, Case{504, 7, 7}}) {
        // Cleared first, since the edit state is shared and the previous case's chain would
        // otherwise still stand there.
        editState().Cur_Chain = 0;
        VIMFXClass companion;
        companion.ShowFXSelect(c.kind, 0, c.layer, 1);
        companion.Edit_FXChain();
        EXPECT_EQ(editState().Cur_Chain, c.chain) << c.kind;
        EXPECT_EQ(changeHub().view<EffectChainRack::Rack>(), nullptr) << "no editor opened";
    }
}

class VimFxRackTest : public ::testing::Test {
protected:
    // Chain 34 gets preset 200 + i in box i. Box and preset numbers differ everywhere, so a mix-up
    // of the two shows.
    void SetUp() override {
        editState().Cur_Chain = 34;
        for (int i = 0; i < 16; ++i) editState().ZR5Chain.write(test_seam::key, 34).FXID.write(test_seam::key)[static_cast<std::size_t>(i)] = 200 + i;
    }
    VIMFXClass companion;
    // The fixture does not attach the rack. A test that wants an open editor does so itself, and
    // one that leaves it out runs with the editor closed.
    RecordingRack rack;
};

TEST_F(VimFxRackTest, FullChainShowsFiveRacksFrom68) {
    ScopedView<EffectChainRack::Rack> open(rack);
    companion.OrganizeChain(16);
    EXPECT_EQ(rack.mapBoxes, 16);
    ASSERT_EQ(rack.shown.size(), 16U);
    EXPECT_EQ(rack.shown[15], std::make_pair(15, 215)) << "each rack shows the chain in edit's preset";
    // The racks stand 103 apart from 68 on, so the fifth is at 68 + 4 * 103 = 480.
    const std::array<int, 5> tops{68, 171, 274, 377, 480};
    for (int i = 0; i < 16; ++i) {
        // Racks outside the five visible ones are hidden and also parked above the box at i * 100
        // - 2000, which is negative for all sixteen.
        const RecordingRack::Place expected = i < 5 ? RecordingRack::Place{true, tops[static_cast<std::size_t>(i)]}
                                                    : RecordingRack::Place{false, i * 100 - 2000};
        EXPECT_EQ(rack.places[static_cast<std::size_t>(i)], expected) << i;
    }
    EXPECT_EQ(rack.places[5].top, -1500);
    EXPECT_EQ(rack.places[15].top, -500);
    EXPECT_EQ(companion.mTopone, 0);
}

TEST_F(VimFxRackTest, EmptyChainHidesEveryRackAndShowsNoPreset) {
    ScopedView<EffectChainRack::Rack> open(rack);
    // Every box exists beforehand, so the test sees them removed and not merely left out.
    rack.exists.fill(true);
    companion.OrganizeChain(0);
    EXPECT_TRUE(rack.shown.empty()) << "no box is asked for";
    for (int i = 0; i < 16; ++i) {
        EXPECT_FALSE(rack.exists[static_cast<std::size_t>(i)]) << i;
        EXPECT_FALSE(rack.places[static_cast<std::size_t>(i)].visible) << i;
    }
}

// From rack 12 the pass reaches the last rack: the existing ones stand from 68 on, and the first
// rack of the last complete pass stays.
TEST_F(VimFxRackTest, ManageBoxesNearTheEndKeepsTheLastTop) {
    ScopedView<EffectChainRack::Rack> open(rack);
    // A complete pass from rack 0 comes first and sets mTopone to 0, the value the later pass must
    // leave alone.
    companion.OrganizeChain(3);
    // Rack 13 is the one that does not exist. It is parked at 13 * 100 - 2000 = -700 and takes up
    // no room, so rack 14 moves up to 171 and rack 15 to 274.
    rack.exists = {true, true, true, true, true, true, true, true, true, true, true, true, true, false, true, true};
    companion.ManageBoxes(12);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(rack.places[static_cast<std::size_t>(i)], (RecordingRack::Place{false, i * 100 - 2000}));
    EXPECT_EQ(rack.places[12], (RecordingRack::Place{true, 68}));
    EXPECT_EQ(rack.places[13], (RecordingRack::Place{false, -700}));
    EXPECT_EQ(rack.places[14], (RecordingRack::Place{true, 171}));
    EXPECT_EQ(rack.places[15], (RecordingRack::Place{true, 274}));
    EXPECT_EQ(companion.mTopone, 0);
    // From rack 2 there are five existing racks, 2 to 6, to fill the view. The pass is complete
    // and the first rack is recorded.
    companion.ManageBoxes(2);
    EXPECT_EQ(companion.mTopone, 2);
}

// With the editor closed the companion makes no editor, asks for no box and sends nothing.
TEST_F(VimFxRackTest, NothingHappensWhileTheEditorIsClosed) {
    // The maker is attached so that a request for the editor would be counted. With nobody
    // attached, a count of 0 would prove nothing.
    CountingMaker maker;
    ScopedView<WindowOpeners> canMake(maker);
    test_support::SentMidi sent;
    companion.OrganizeChain(16);
    companion.ManageBoxes(0);
    EXPECT_EQ(maker.made, 0);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(rack.mapBoxes, -1);
}

// The open editor tells the run's companion of each layout.
TEST_F(VimFxRackTest, TheEditorsLayoutReachesTheRunsCompanion) {
    ScopedView<EffectChainRack::Rack> open(rack);
    // This is the shared companion, not the fixture's own, and TellOrganized has no companion
    // argument: the layout has to find its way to it.
    VIMFXClass& made = VIMFX::Make();
    EffectChainRack::TellOrganized(2);
    EXPECT_EQ(rack.mapBoxes, 2);
    EXPECT_EQ(rack.places[1], (RecordingRack::Place{true, 171}));
    EXPECT_EQ(made.mTopone, 0);
}

TEST_F(VimFxRackTest, CaptionListFollowsTheChainMap) {
    editState().ChainMapCaption[5] = "REVERB";
    editState().ChainMapCaption[0] = "DELAY";
    companion.ChainMapSetCaption(5);  // no list: nothing
    VIMSListClass list;
    // Caption 5 needs six rows. The two present stay, rows 2 to 4 are filled with empty text, and
    // the caption goes into the last.
    list.rows = {"A", "B"};
    companion.VChainMapBox = &list;
    companion.ChainMapSetCaption(5);
    EXPECT_EQ(list.rows, (std::vector<std::string>{"A", "B", "", "", "", "REVERB"}));

    // Drawing rebuilds the list from the chain map, so A, B and REVERB go and one box leaves one
    // row.
    companion.DrawChain(1);
    EXPECT_EQ(list.rows, (std::vector<std::string>{"DELAY"}));
    EXPECT_TRUE(list.Visible);
    companion.DrawChain(0);
    EXPECT_EQ(companion.NoOfFX, 0);
    EXPECT_TRUE(list.rows.empty());
}

}  // namespace
}  // namespace vim_fx_companion_test
