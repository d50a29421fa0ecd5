// The layer paste dialog without a screen: its list modes, the layer buttons of a chosen program,
// the presses that send a layer into the target, Cancel's undo, and the checks on stored data.

#include "editing/layer/layer_paste_dialog.h"

#include <string>
#include <vector>

#include "codec/sysex_frame.h"
#include "editing/layer/sample_program_bytes.h"
#include "midi/send_spool_fixture.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "model/objects/store/stored_program.h"
#include "support/instrument_objects.h"
#include "support/instrument_samples.h"
#include "support/recording_object_grid.h"
#include "support/write_seam.h"

namespace spool_test {
namespace {

using LayerPasteDialog::KeyResult;
using LayerPasteDialog::WinCopyLayerModel;

constexpr int kPasteDialogChannel = 3;
constexpr int kTarget = 1;

using RecordingGrid = test_support::RecordingObjectGrid;

using layer_test::sampleBytes;

ByteBuffer layerFrame(int layer, const ByteBuffer& payload) {
    return Model_Module::Dump_Print(0, DumpFrame::kDomainProgram, kPasteDialogChannel, 1, layer, payload, 1);
}

class LayerPasteDialogTest : public SpoolTest {
protected:
    void SetUp() override {
        SpoolTest::SetUp();
        editState().offline = true;  // on line
        editState().ZR5OBJ = &store;
        store.Program.write(test_seam::key, 5).CopyFrom(named(sampleBytes(5, 12), "Zebra"));
        store.Program.write(test_seam::key, 2560).CopyFrom(named(sampleBytes(6, 2), "Alpha"));
        store.Program.write(test_seam::key, 3000).CopyFrom(named(sampleBytes(7, 3), "Moon"));
        ObjProgramClass target;
        target.CopyFrom(sampleBytes(9, 3));
        ASSERT_TRUE(program().CopyFrom_Obj(test_seam::key, target));
    }
    void TearDown() override {
        editState().ZR5OBJ = nullptr;
        SpoolTest::TearDown();
    }
    static ByteBuffer named(ByteBuffer bytes, const std::string& name) {
        ObjProgramClass p;
        p.CopyFrom(bytes);
        p.ReName(ByteBuffer::fromString(name));
        return p.DATA;
    }
    ZR5ProgClass& program() { return *editState().ZR5EDIT[kPasteDialogChannel]; }
    // The dialog opened in a mode on the target, its list shown, and nothing sent so far.
    void open(const std::string& mode) {
        dialog.Event_Open();
        dialog.ShowMe(mode, kPasteDialogChannel, kTarget);
        sent.messages.clear();
    }
    int visibleButtons() const { return test_support::visibleCount(dialog.buttons); }

    ZR5Class store;
    RecordingGrid grid;
    WinCopyLayerModel dialog{grid};
};

// Found -> sorted -> all -> found; ids above 2560 are found but lie outside the all-slots list.
TEST_F(LayerPasteDialogTest, ListModesCycleFromTheFoundList) {
    const std::vector<test_support::ListModeStep> steps{{{0, 5, 2560, 3000}, 3, "Found:", "A...Z"},
                                                        {{0, 2560, 3000, 5}, 3, "Sorted A...Z:", "All"},
                                                        {{0}, 2560, "All Programs:", "Found"},
                                                        {{0, 5, 2560, 3000}, 3, "Found:", "A...Z"}};
    test_support::expectListModeSteps(dialog, grid, steps);
    dialog.GridShowType(7);
    EXPECT_EQ(dialog.modeCaption, "A...Z") << "an unknown mode changes nothing";
    EXPECT_EQ(dialog.PRGGrid_GetCaption(2560, 1), "Alpha");
    EXPECT_EQ(dialog.PRGGrid_GetCaption(2559, 1), "") << "an empty slot has no name";
    EXPECT_EQ(dialog.PRGGrid_GetCaption(2559, 0), "2559");
}

TEST_F(LayerPasteDialogTest, OpenerModesSetTitleCancelAndRequest) {
    dialog.ShowMe("P", kPasteDialogChannel, kTarget);
    EXPECT_EQ(dialog.title, "Paste Layer From...");
    EXPECT_EQ(sent.messages.size(), 1U) << "paste mode asks for the target layer";
    EXPECT_TRUE(dialog.cancelVisible);
    sent.messages.clear();
    dialog.ShowMe("A", kPasteDialogChannel, 3);
    EXPECT_EQ(dialog.title, "Import Layer From...");
    EXPECT_FALSE(dialog.cancelVisible);
    dialog.ShowMe("X", kPasteDialogChannel, 3);
    EXPECT_EQ(dialog.title, "Import Layer From...");
    EXPECT_TRUE(sent.messages.empty());
}

// Twelve layers give twelve buttons with aligned captions; an empty slot hides them all and the
// tile keeps the layer last pressed.
TEST_F(LayerPasteDialogTest, ChosenProgramShowsItsLayers) {
    open("P");
    dialog.GridAction(0);
    EXPECT_EQ(dialog.FromPN, 0) << "no row selected is ignored";
    dialog.GridAction(5);
    EXPECT_EQ(visibleButtons(), 12);
    const ObjProgramClass& source = store.Program[5];
    EXPECT_EQ(dialog.buttons[8].caption, "9    " + source.Name_Layer(8));
    EXPECT_EQ(dialog.buttons[9].caption, "10   " + source.Name_Layer(9));
    EXPECT_FALSE(dialog.buttons[12].visible);

    ASSERT_TRUE(dialog.ButL_Click(2));
    const auto tile = dialog.tile;
    dialog.GridAction(100);
    EXPECT_EQ(visibleButtons(), 0);
    EXPECT_FALSE(dialog.buttons[2].pressed);
    EXPECT_TRUE(dialog.tileVisible);
    EXPECT_EQ(dialog.tile, tile);
    EXPECT_TRUE(dialog.ButL_Click(0)) << "an empty source sends nothing";
    EXPECT_EQ(sent.messages.size(), 1U);
}

// Every press sends, a repeat too; another button releases the first; no program, no press.
TEST_F(LayerPasteDialogTest, PressSendsTheLayerIntoTheTarget) {
    open("P");
    EXPECT_EQ(dialog.ButL_Click(0).text(), "Select Program!");
    dialog.GridAction(5);
    const ByteBuffer block = store.Program[5].GET_Layer(4);
    ASSERT_TRUE(dialog.ButL_Click(4));
    ASSERT_TRUE(dialog.ButL_Click(4));
    EXPECT_EQ(program().LAY_X[kTarget]->MLbL, block);
    const ByteBuffer frame = layerFrame(kTarget, program().PackLayer(kTarget));
    EXPECT_EQ(sent.messages, (std::vector<ByteBuffer>{frame, frame}));
    ASSERT_TRUE(dialog.ButL_Click(6));
    EXPECT_TRUE(dialog.buttons[6].pressed);
    EXPECT_FALSE(dialog.buttons[4].pressed);
}

// The tile shows no second key map for a layer that is not stereo, whatever value 1 holds.
TEST_F(LayerPasteDialogTest, TileShowsSecondKeyMapOnlyForStereo) {
    ObjProgramClass& source = store.Program.write(test_seam::key, 5);
    for (int stereo : {0, 1}) {
        LayerIntClass layer;
        layer.SETLayer(test_seam::key, 0, source.GET_Layer(0));
        layer.DAT_L.write(test_seam::key)[1] = 7;
        layer.DAT_L.write(test_seam::key)[6] = stereo;
        const ByteBuffer block = layer.Collect_Layer(0);
        for (std::size_t i = 0; i < block.size(); ++i) source.DATA.setU8(ObjProgramClass::OF_Layer(0) + i, block.u8(i));
        open("P");
        dialog.GridAction(5);
        ASSERT_TRUE(dialog.ButL_Click(0));
        EXPECT_EQ(dialog.tile.keyMap2, stereo == 0 ? 0 : 7) << stereo;
    }
}

// The count byte of stored data is not trusted: buttons are held to 32 and to the whole layers the
// bytes hold, so no press reads past them.
TEST_F(LayerPasteDialogTest, OfferedLayersAreHeldToTheStoredBytes) {
    struct Case {
        int countByte;
        std::size_t layersHeld;  // whole layer blocks in the bytes
        std::size_t extra;       // bytes of a further, cut layer
        int offered;
    };
    for (const Case c : {Case{12, 12, 0, 12}, Case{40, 34, 0, 32}, Case{5, 3, 100, 3}, Case{3, 0, 0, 0}}) {
        ByteBuffer bytes = sampleBytes(5, 1).mid(0, ObjProgramClass::kLeastLength);
        bytes.append(ByteBuffer(ObjProgramClass::kLayerLength * c.layersHeld + c.extra));
        bytes.setU8(60, static_cast<std::uint8_t>(c.countByte));
        store.Program.write(test_seam::key, 7).CopyFrom(bytes);
        EXPECT_EQ(WinCopyLayerModel::OfferedLayers(7), c.offered) << c.countByte;
        dialog.GridAction(7);
        EXPECT_EQ(visibleButtons(), c.offered) << c.countByte;
        if (c.offered < 32) {
            EXPECT_TRUE(dialog.ButL_Click(c.offered)) << "a button not offered sends nothing";
        }
    }
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(LayerPasteDialogTest, OnlyAWholeLayerIsSent) {
    open("P");
    for (std::size_t size : {0U, 49U, 317U, 319U, 400U}) {
        EXPECT_FALSE(dialog.PasteMe(ByteBuffer(size))) << size;
    }
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_TRUE(dialog.PasteMe(store.Program[5].GET_Layer(0)));
    EXPECT_EQ(sent.messages.size(), 1U);
}

// Cancel in paste mode sends back the target layer as it was before the first press; in import
// mode the presses stay. A press that is refused keeps no restore copy.
TEST_F(LayerPasteDialogTest, CancelRestoresTheTargetLayerInPasteMode) {
    const ByteBuffer before = program().LAY_X[kTarget]->Collect_Layer(kTarget);
    open("P");
    dialog.GridAction(5);
    ASSERT_TRUE(dialog.ButL_Click(3));
    ASSERT_TRUE(dialog.ButL_Click(7));
    ASSERT_NE(program().LAY_X[kTarget]->MLbL, before);
    sent.messages.clear();
    ASSERT_TRUE(dialog.Cancel());
    EXPECT_EQ(program().LAY_X[kTarget]->MLbL, before);
    EXPECT_EQ(sent.messages, std::vector<ByteBuffer>{layerFrame(kTarget, program().PackLayer(kTarget))});
    sent.messages.clear();
    ASSERT_TRUE(dialog.Cancel());
    EXPECT_TRUE(sent.messages.empty()) << "a second Cancel has nothing to send back";

    WinCopyLayerModel import{grid};
    import.Event_Open();
    import.ShowMe("A", kPasteDialogChannel, kTarget);
    import.GridAction(5);
    ASSERT_TRUE(import.ButL_Click(3));
    const ByteBuffer pasted = program().LAY_X[kTarget]->MLbL;
    sent.messages.clear();
    ASSERT_TRUE(import.Cancel());
    EXPECT_EQ(program().LAY_X[kTarget]->MLbL, pasted);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(LayerPasteDialogTest, KeysReturnEscapeAndOthers) {
    EXPECT_EQ(dialog.KeyDown(std::string(1, '\r')), KeyResult::NotHandled);
    EXPECT_EQ(dialog.KeyDown(std::string(1, '\x03')), KeyResult::NotHandled);
    EXPECT_EQ(dialog.KeyDown(std::string(1, '\x1b')), KeyResult::Close);
    EXPECT_EQ(dialog.KeyDown("a"), KeyResult::Passed);
    EXPECT_EQ(dialog.KeyDown(std::string(1, '\x1e')), KeyResult::Passed);
}

}  // namespace
}  // namespace spool_test
