// Whole layers and zones pasted into the objects in edit, a layer inserted, and the start and end
// of a layer or zone removal: what is kept, the messages sent and the refusals.

#include "editing/layer/layer_paste.h"

#include <string>
#include <vector>

#include "codec/sysex_frame.h"
#include "editing/core/state/editing_state.h"
#include "editing/layer/layer_menu_actions.h"
#include "editing/layer/sample_program_bytes.h"
#include "editing/setup/zone/zone_paste.h"
#include "midi/send_spool_fixture.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "model/objects/store/stored_program.h"
#include "support/fakes/recording_transfer_windows.h"
#include "support/instrument_objects.h"
#include "support/instrument_samples.h"
#include "support/setup_in_edit_fixture.h"
#include "support/write_seam.h"

namespace spool_test {
namespace {

constexpr int kPasteChannel = 4;

ByteBuffer programFrame(int section, int layer, const ByteBuffer& payload) {
    return Model_Module::Dump_Print(0, DumpFrame::kDomainProgram, kPasteChannel, section, layer, payload, 1);
}

using layer_test::sampleBytes;

class LayerPasteTest : public SpoolTest {
protected:
    void SetUp() override {
        SpoolTest::SetUp();
        editState().offline = true;  // on line
        changeHub().attach<TransferWindows::View>(&windows);
    }
    void TearDown() override {
        changeHub().detach<TransferWindows::View>(&windows);
        SpoolTest::TearDown();
    }
    ZR5ProgClass& program() { return *editState().ZR5EDIT[kPasteChannel]; }
    void load(int layers) {
        ObjProgramClass stored;
        stored.CopyFrom(sampleBytes(5, layers));
        ASSERT_TRUE(program().CopyFrom_Obj(test_seam::key, stored));
    }
    // A whole layer block unlike any of the sample program's.
    static ByteBuffer newLayer() {
        ObjProgramClass other;
        other.CopyFrom(sampleBytes(9, 1));
        return other.GET_Layer(0);
    }
    test_support::RecordingTransferWindows windows;
};

// Common with the new count, the layer into the new last index, common again.
TEST_F(LayerPasteTest, InsertSendsCommonLayerCommon) {
    load(2);
    const ByteBuffer block = newLayer();
    ASSERT_TRUE(Paste_Module_Layer::Insert_Layer(kPasteChannel, block));
    EXPECT_EQ(program().ProgramLayerNo, 3);
    EXPECT_EQ(program().DAT_C.u8(35), 3);
    EXPECT_EQ(program().LAY_X[2]->MLbL, block);
    const ByteBuffer common = programFrame(0, 0, program().PackCommon());
    EXPECT_EQ(sent.messages, (std::vector<ByteBuffer>{common, programFrame(1, 2, program().PackLayer(2)), common}));
}

// 31 layers take one more; at 32 the insert is refused. No layer, no new slot: a block too short to
// be a layer leaves the count and the instrument alone.
TEST_F(LayerPasteTest, InsertIsRefusedWhenFullOrWithoutAWholeLayer) {
    load(31);
    ASSERT_TRUE(Paste_Module_Layer::Insert_Layer(kPasteChannel, newLayer()));
    ASSERT_EQ(program().ProgramLayerNo, 32);
    sent.messages.clear();
    EXPECT_EQ(Paste_Module_Layer::Insert_Layer(kPasteChannel, newLayer()).text(), "Cannot insert more layers!");

    load(2);
    EXPECT_TRUE(Paste_Module_Layer::Insert_Layer(kPasteChannel, ByteBuffer(49)));
    EXPECT_EQ(Paste_Module_Layer::Insert_Layer(kPasteChannel, ByteBuffer(317)).text(),
              "The layer data is too short (317 bytes) and was not inserted.");
    EXPECT_EQ(program().ProgramLayerNo, 2);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(LayerPasteTest, PasteReplacesOneLayerAndSendsIt) {
    load(3);
    const ByteBuffer block = newLayer();
    EXPECT_TRUE(Paste_Module_Layer::Paste_Layer_Fun_One(kPasteChannel, 1, 1, ByteBuffer(49)));
    EXPECT_TRUE(sent.messages.empty()) << "a block under 50 bytes is no layer";
    ASSERT_TRUE(Paste_Module_Layer::Paste_Layer_Fun_One(kPasteChannel, 1, 1, block));
    EXPECT_EQ(program().LAY_X[1]->MLbL, block);
    EXPECT_EQ(sent.messages, std::vector<ByteBuffer>{programFrame(1, 1, program().PackLayer(1))});
    EXPECT_EQ(Paste_Module_Layer::Paste_Layer_Fun_One(kPasteChannel, 32, 1, block).text(), "Layer 33 does not exist!");
}

TEST_F(LayerPasteTest, RemoveLayerOpensTheFetchOrRefuses) {
    load(1);
    EXPECT_EQ(Paste_Module_Layer::Remove_Layer(kPasteChannel, 0).text(), "Layer 1 cannot be removed!");
    load(3);
    EXPECT_EQ(Paste_Module_Layer::Remove_Layer(kPasteChannel, 3).text(), "Layer 4 does not exist!");
    EXPECT_TRUE(windows.calls.empty());
    ASSERT_TRUE(Paste_Module_Layer::Remove_Layer(kPasteChannel, 1));
    EXPECT_EQ(windows.calls, std::vector<std::string>{"ShowRecR 340 205 4 1 0"});
    EXPECT_EQ(program().ProgramLayerNo, 3) << "the deletion waits for the fetched program";

    // Off line there is nothing to fetch: the editor's copy loses the layer at once.
    editState().offline = false;
    ASSERT_TRUE(Paste_Module_Layer::Remove_Layer(kPasteChannel, 1));
    EXPECT_EQ(program().ProgramLayerNo, 2);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(LayerPasteTest, LayerMenuItemsRemoveOrAddAndTheOthersDoNothing) {
    using namespace Layer_Menu_Module;
    editState().offline = false;  // off line: the editor's copy changes at once
    ZR5Class store;  // the new layer comes from the template program
    store.Program.write(test_seam::key, ObjProgramClass::kTemplateProgram).CopyFrom(sampleBytes(3, 2));
    editState().ZR5OBJ = &store;
    load(2);
    EXPECT_TRUE(HandlerPopUpOne(kPasteChannel, 7, kAddLayer)) << "the layer argument is not used for adding";
    EXPECT_EQ(program().ProgramLayerNo, 3);
    EXPECT_TRUE(HandlerPopUpOne(kPasteChannel, 0, kRemoveLayer));
    EXPECT_EQ(program().ProgramLayerNo, 2);
    for (int item : {0, kOneInitialize, 42}) EXPECT_TRUE(HandlerPopUpOne(kPasteChannel, 0, item));
    EXPECT_EQ(program().ProgramLayerNo, 2);
    load(1);
    EXPECT_EQ(HandlerPopUpOne(kPasteChannel, 0, kRemoveLayer).text(), "Layer 1 cannot be removed!");
    load(32);
    EXPECT_EQ(HandlerPopUpOne(kPasteChannel, 0, kAddLayer).text(), "Cannot insert more layers!");
    editState().ZR5OBJ = nullptr;
}

TEST_F(LayerPasteTest, InitialLayerIsTheSecondLayerOfTheTemplate) {
    ZR5Class store;
    store.Program.write(test_seam::key, ObjProgramClass::kTemplateProgram).CopyFrom(sampleBytes(3, 2));
    editState().ZR5OBJ = &store;
    const ByteBuffer layer = Paste_Module_Layer::Initial_Layer();
    editState().ZR5OBJ = nullptr;
    EXPECT_EQ(layer, store.Program[ObjProgramClass::kTemplateProgram].GET_Layer(1));
    EXPECT_NE(layer, store.Program[ObjProgramClass::kTemplateProgram].GET_Layer(0));
}

// A template of one layer, as the shipped content has, or none at all gives its first layer: a whole
// layer that a new layer slot takes, never the bytes that follow the last layer.
TEST_F(LayerPasteTest, InitialLayerOfAOneLayerTemplateIsItsOnlyLayer) {
    ZR5Class store;
    store.Program.write(test_seam::key, ObjProgramClass::kTemplateProgram).CopyFrom(sampleBytes(3, 1));
    for (ZR5Class* template_store : {&store, static_cast<ZR5Class*>(nullptr)}) {
        editState().ZR5OBJ = template_store;
        ObjProgramClass initial;
        initial.NEW_Program();
        const ByteBuffer layer = Paste_Module_Layer::Initial_Layer();
        editState().ZR5OBJ = nullptr;
        EXPECT_EQ(layer.size(), static_cast<std::size_t>(LayerIntClass::kBlockSize));
        EXPECT_EQ(layer, initial.GET_Layer(0));
        load(2);
        EXPECT_TRUE(Paste_Module_Layer::Insert_Layer(kPasteChannel, layer));
        EXPECT_EQ(program().ProgramLayerNo, 3);
    }
}

class ZonePasteTest : public LayerPasteTest {
protected:
    ZR5SetupClass& setup() { return editState().ZR5SET; }
    static ByteBuffer zoneFrame(int zone, const ByteBuffer& payload) {
        return Model_Module::Dump_Print(0, DumpFrame::kDomainSetup, 0, 2, zone, payload, 1);
    }
};

// The zone takes a copy with the channel given; the caller's block (the copy buffer) keeps its own.
TEST_F(ZonePasteTest, PastedZoneTakesTheChannelGivenAndLeavesTheSourceAlone) {
    setup_in_edit_fixture::fill(setup(), "Split", {setup_in_edit_fixture::zone(1), setup_in_edit_fixture::zone(2)});
    ByteBuffer source = setup_in_edit_fixture::zone(7);
    source.setU8(3, 9);
    const ByteBuffer original = source;
    ASSERT_TRUE(Paste_Module_Zone::Paste_Zone_Fun_One(1, 1, 2, source));
    EXPECT_EQ(source, original);
    EXPECT_EQ(setup().DAT_Z[1].u8(3), 2);
    EXPECT_EQ(setup().DAT_Z[1].mid(4, 100), original.mid(4, 100));
    EXPECT_EQ(sent.messages, std::vector<ByteBuffer>{zoneFrame(1, setup().PackZone(1))});

    sent.messages.clear();
    EXPECT_TRUE(Paste_Module_Zone::Paste_Zone_Fun_One(0, 1, 2, ByteBuffer(49)));
    EXPECT_EQ(Paste_Module_Zone::Paste_Zone_Fun_One(2, 1, 2, source).text(), "Zone 3 does not exist!");
    EXPECT_FALSE(Paste_Module_Zone::Paste_Zone_Fun_One(0, 1, 2, ByteBuffer(50)));
    EXPECT_EQ(setup().DAT_Z[0], setup_in_edit_fixture::zone(1));
    EXPECT_TRUE(sent.messages.empty());
}

// The setup window's NoDump is set while the setup is fetched and cleared when the removal ends,
// whether the setup arrived or not.
TEST_F(ZonePasteTest, ZoneRemovalSetsNoDumpUntilItEnds) {
    setup_in_edit_fixture::fill(setup(), "Split", {setup_in_edit_fixture::zone(1)});
    EXPECT_EQ(Paste_Module_Layer::Remove_Zone(0).text(), "Zone 1 cannot be removed!");
    EXPECT_FALSE(editingState().SetupWin_NoDump);
    EXPECT_TRUE(windows.calls.empty());

    setup_in_edit_fixture::fill(setup(), "Split", {setup_in_edit_fixture::zone(1), setup_in_edit_fixture::zone(2)});
    EXPECT_EQ(Paste_Module_Layer::Remove_Zone(2).text(), "Zone 3 does not exist!");
    ASSERT_TRUE(Paste_Module_Layer::Remove_Zone(0));
    EXPECT_TRUE(editingState().SetupWin_NoDump);
    EXPECT_EQ(windows.calls, std::vector<std::string>{"ShowRecR 341 10 0 0 0"});
    EXPECT_TRUE(Paste_Module_Layer::End_Remove_Zone(0, false));
    EXPECT_FALSE(editingState().SetupWin_NoDump);
    EXPECT_EQ(setup().NoOfZones, 2);

    ASSERT_TRUE(Paste_Module_Layer::Remove_Zone(0));
    ASSERT_TRUE(Paste_Module_Layer::End_Remove_Zone(0, true));
    EXPECT_FALSE(editingState().SetupWin_NoDump);
    EXPECT_EQ(setup().NoOfZones, 1);
    EXPECT_EQ(setup().DAT_Z[0], setup_in_edit_fixture::zone(2));

    // Off line the zone goes at once and nothing is sent.
    editState().offline = false;
    setup_in_edit_fixture::fill(setup(), "Split", {setup_in_edit_fixture::zone(1), setup_in_edit_fixture::zone(2)});
    sent.messages.clear();
    ASSERT_TRUE(Paste_Module_Layer::Remove_Zone(1));
    EXPECT_EQ(setup().NoOfZones, 1);
    EXPECT_TRUE(sent.messages.empty());
}

}  // namespace
}  // namespace spool_test
