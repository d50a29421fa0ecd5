// The spoken paste window without a screen: its source list, choosing a source and a layer or
// zone, the paste into the right destination, Cancel's restore, the refusals that leave the
// program or setup as it was, and what the close refreshes.

#include "access/roz_paste_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "midi/protocol/exchange/protocol_state.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/layer_object.h"
#include "model/objects/object_store.h"
#include "model/objects/program_banks.h"
#include "model/objects/program_in_edit.h"
#include "model/objects/stored_program.h"
#include "model/setup/setup_in_edit.h"
#include "model/setup/stored_setup.h"
#include "support/byte_literals.h"
#include "support/instrument_objects.h"
#include "support/instrument_samples.h"
#include "support/sent_midi.h"
#include "support/setup_in_edit_fixture.h"

namespace roz_paste_model_test {
namespace {

using platform::ByteBuffer;
using RozPaste::WinCopyROZModel;
using setup_in_edit_fixture::storedSetup;
using setup_in_edit_fixture::zoneOf;

constexpr int kChannel = 3;
constexpr int kLayer = 1;
constexpr int kZone = 1;

ByteBuffer programBytes(int seed, int layers, const std::string& name) {
    ObjProgramClass p;
    p.CopyFrom(sim::ProgramMemory(sim::sampleProgram(seed, layers)).bytes());
    p.ReName(ByteBuffer::fromString(name));
    return p.DATA;
}

class RozPasteModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        editState().offline = true;  // on line
        editState().ZR5OBJ = &store;
        editState().MSC_channel = 12;
        Program_Banks_Module::MakeEditPrograms();
        ObjProgramClass target;
        target.CopyFrom(programBytes(9, 3, "Target"));
        ASSERT_TRUE(program().CopyFrom_Obj(target));
        SetupDisplay::Install();
        setup_in_edit_fixture::fill(setup(), "Edit", {zoneOf(1, 1, 3), zoneOf(2, 2, 4), zoneOf(3, 3, 5)});
        setup().NoOfZones = 3;
        changeHub().attach<SetupDisplay::ZoneCopyWindow>(&model);
    }
    void TearDown() override {
        changeHub().detach<SetupDisplay::ZoneCopyWindow>(&model);
        SetupDisplay::Remove();
        editState().ZR5OBJ = nullptr;
    }
    static ZR5ProgClass& program() { return *editState().ZR5EDIT[kChannel]; }
    static ZR5SetupClass& setup() { return editState().ZR5SET; }
    static ByteBuffer destinationLayer() { return program().LAY_X[kLayer]->Collect_Layer(kLayer); }
    // Chooses source row `row` and, after Tab, part row `part`.
    platform::Outcome choose(int row, int part) {
        model.SearC_Change(row);
        model.SearC_Tab(false);
        model.SearL_Change(part);
        return model.SearL_Tab(false);
    }

    ZR5Class store;
    WinCopyROZModel model;
};

// Stored programs at 5 and 300 only (3000 lies beyond the list): two rows, in id order.
TEST_F(RozPasteModelTest, SourceListHoldsStoredObjectsByIdUpTo2560) {
    store.Program[300].CopyFrom(programBytes(6, 2, "Alpha"));
    store.Program[5].CopyFrom(programBytes(5, 4, "Zebra"));
    store.Program[3000].CopyFrom(programBytes(7, 1, "Moon"));
    store.Setup[40].DATA = storedSetup("Wide", 2, 2, 7);
    model.ShowMeP("A", kChannel, kLayer);
    EXPECT_EQ(model.SearC, (std::vector<std::string>{"5 Zebra", "300 Alpha"}));
    EXPECT_EQ(model.SC, (std::vector<int>{5, 300}));
    WinCopyROZModel zones;
    zones.ShowMeS("A", kZone);
    EXPECT_EQ(zones.SearC, (std::vector<std::string>{"40 Wide"}));
    EXPECT_EQ(zones.SC, (std::vector<int>{40}));
}

TEST_F(RozPasteModelTest, EmptyStoreListsNothingAndTabDoesNothing) {
    model.ShowMeP("P", kChannel, kLayer);
    EXPECT_TRUE(model.SearC.empty());
    model.SearC_Tab(false);
    EXPECT_EQ(model.FromPN, 0);
    EXPECT_FALSE(model.searLVisible);
}

// Paste mode asks for the destination (layer: domain 2 section 1 on the channel; zone: domain 11
// section 2 of the edit setup); import mode asks for nothing and hides Cancel.
TEST_F(RozPasteModelTest, OpeningModesSetTitleCancelAndRequest) {
    struct Case {
        const char* kind;
        const char* mode;
        const char* title;
        bool cancel;
        bool getback;
        std::vector<int> request;  // domain, c, section, e of the one request sent
    };
    const std::vector<Case> cases{
        {"L", "P", "Paste Layer From...", true, true, {2, kChannel, 1, kLayer}},
        {"L", "A", "Import Layer From...", false, false, {}},
        {"Z", "P", "Paste Zone From...", true, true, {11, 0, 2, kZone}},
        {"Z", "A", "Import Zone From...", false, false, {}},
        {"L", "X", "-", true, false, {}},
    };
    for (const Case& c : cases) {
        test_support::SentMidi sent;
        WinCopyROZModel m;
        if (std::string(c.kind) == "L") m.ShowMeP(c.mode, kChannel, kLayer);
        else m.ShowMeS(c.mode, kZone);
        EXPECT_EQ(m.title, c.title) << c.kind << c.mode;
        EXPECT_EQ(m.cancelVisible, c.cancel) << c.kind << c.mode;
        EXPECT_EQ(m.getback, c.getback) << c.kind << c.mode;
        if (c.request.empty()) {
            EXPECT_TRUE(sent.messages.empty()) << c.kind << c.mode;
            continue;
        }
        ASSERT_EQ(sent.messages.size(), 1U) << c.kind << c.mode;
        const ByteBuffer& r = sent.messages[0];
        EXPECT_EQ((std::vector<int>{r.u8(4), r.u8(7), r.u8(8), r.u8(9)}), c.request) << c.kind << c.mode;
    }
}

TEST_F(RozPasteModelTest, LayerIsPastedIntoTheDestinationAndCancelRestoresIt) {
    store.Program[5].CopyFrom(programBytes(5, 4, "Zebra"));
    model.ShowMeP("P", kChannel, kLayer);
    const ByteBuffer before = destinationLayer();
    const ByteBuffer other = program().LAY_X[0]->Collect_Layer(0);

    model.SearC_Change(0);
    model.SearC_Tab(true);
    EXPECT_EQ(model.FromPN, 0) << "Shift-Tab chooses nothing";
    model.SearC_Tab(false);
    EXPECT_EQ(model.FromPN, 5);
    ASSERT_TRUE(model.searLVisible);
    ASSERT_EQ(model.SearL.size(), 4U);
    EXPECT_EQ(model.SearL[2], "3 " + store.Program[5].Name_Layer(2));

    test_support::SentMidi sent;
    model.SearL_Change(2);
    EXPECT_TRUE(model.SearL_Tab(true)) << "Shift-Tab pastes nothing";
    EXPECT_TRUE(sent.messages.empty());
    ASSERT_TRUE(model.SearL_Tab(false));
    EXPECT_EQ(destinationLayer(), store.Program[5].GET_Layer(2));
    EXPECT_EQ(program().LAY_X[0]->Collect_Layer(0), other) << "no other layer changes";
    EXPECT_EQ(sent.messages.size(), 1U);
    EXPECT_EQ(model.LyrD, before);

    ASSERT_TRUE(choose(0, 3));
    EXPECT_EQ(model.LyrD, before) << "the layer as it was before the first paste is kept";
    ASSERT_TRUE(model.ExitC_Action());
    EXPECT_EQ(destinationLayer(), before);
    EXPECT_TRUE(model.LyrD.empty());
    EXPECT_EQ(model.RefreshOnClose(), RozPaste::Refresh::Program);
}

TEST_F(RozPasteModelTest, AnotherSourceHidesTheListUntilTabListsItAgain) {
    store.Program[5].CopyFrom(programBytes(5, 4, "Zebra"));
    store.Program[6].CopyFrom(programBytes(6, 2, "Alpha"));
    model.ShowMeP("P", kChannel, kLayer);
    ASSERT_TRUE(choose(0, 0));
    model.SearC_Change(1);
    EXPECT_FALSE(model.searLVisible);
    EXPECT_EQ(model.SearL.size(), 4U) << "the rows stay until the next source replaces them";
    model.SearC_Tab(false);
    EXPECT_TRUE(model.searLVisible);
    EXPECT_EQ(model.SearL.size(), 2U);
    EXPECT_EQ(model.FromPN, 6);
}

// Without a source, with a row that the source does not hold, or with a damaged layer, the program
// in edit stays as it was, nothing is sent, and the answer says why.
TEST_F(RozPasteModelTest, RefusalsLeaveTheDestinationAndSayWhy) {
    store.Program[5].CopyFrom(programBytes(5, 2, "Zebra"));
    store.Setup[40].DATA = storedSetup("Wide", 2, 2, 7);
    model.ShowMeP("P", kChannel, kLayer);
    const ByteBuffer before = destinationLayer();
    test_support::SentMidi sent;

    model.SearL = {"1 x"};
    model.SearL_Change(0);
    EXPECT_EQ(model.ButtonApply().text(), "Select Program!");
    WinCopyROZModel zones;
    zones.ShowMeS("A", kZone);
    zones.SearL = {"1 x"};
    zones.SearL_Change(0);
    EXPECT_EQ(zones.ButtonApply().text(), "Select Setup!");

    model.SearC_Change(0);
    model.SearC_Tab(false);
    model.SearL_Change(RozPaste::kNoRow);
    EXPECT_TRUE(model.ButtonApply()) << "no row selected: nothing";
    store.Program[5].DATA = ByteBuffer();  // the source went away meanwhile
    model.SearL_Change(1);
    EXPECT_EQ(model.ButtonApply().text(), "Program 5 holds no layer 2; nothing was pasted.");
    EXPECT_FALSE(model.PasteMeP(ByteBuffer(60)));
    EXPECT_EQ(destinationLayer(), before);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_TRUE(model.LyrD.empty());
}

TEST_F(RozPasteModelTest, OffLineAPasteChangesTheEditorsCopyAndSendsNothing) {
    store.Program[5].CopyFrom(programBytes(5, 2, "Zebra"));
    store.Setup[40].DATA = storedSetup("Wide", 2, 2, 7);
    editState().offline = false;
    test_support::SentMidi sent;
    model.ShowMeP("A", kChannel, kLayer);
    ASSERT_TRUE(choose(0, 1));
    EXPECT_EQ(destinationLayer(), store.Program[5].GET_Layer(1));
    WinCopyROZModel zones;
    zones.ShowMeS("P", kZone);
    sent.messages.clear();
    zones.SearC_Change(0);
    zones.SearC_Tab(false);
    zones.SearL_Change(0);
    ASSERT_TRUE(zones.ButtonApply());
    EXPECT_EQ(setup().DAT_Z[kZone], store.Setup[40].GET_ZONE(0));
    EXPECT_EQ(protocolState().ACK_OPCODE, 0) << "nothing sent, nothing armed";
    EXPECT_TRUE(sent.messages.empty());
}

// The zone kind: the chosen zone goes into zone ToL, and the channel continuation names ToL too.
TEST_F(RozPasteModelTest, ZoneIsPastedIntoTheDestinationAndTheContinuationNamesIt) {
    store.Setup[40].DATA = storedSetup("Wide", 3, 3, 7);
    model.ShowMeS("P", kZone);
    model.SearC_Change(0);
    model.SearC_Tab(false);
    ASSERT_EQ(model.SearL.size(), 3U);
    const ByteBuffer zone0 = setup().DAT_Z[0];
    const ByteBuffer zone2 = setup().DAT_Z[2];
    test_support::SentMidi sent;
    model.SearL_Change(2);
    ASSERT_TRUE(model.SearL_Tab(false));
    EXPECT_EQ(setup().DAT_Z[kZone], store.Setup[40].GET_ZONE(2));
    EXPECT_EQ(setup().DAT_Z[0], zone0);
    EXPECT_EQ(setup().DAT_Z[2], zone2);
    EXPECT_EQ(sent.messages.size(), 1U);
    EXPECT_EQ(protocolState().ACK_OPCODE, 2000);
    EXPECT_EQ(protocolState().ACK_VALUE[0], kZone) << "the destination zone, not the last one";
    EXPECT_EQ(protocolState().ACK_VALUE[1], 12);
    EXPECT_TRUE(model.ZoneM.empty()) << "the paste's own display is not the zone as it was";
    EXPECT_EQ(model.RefreshOnClose(), RozPaste::Refresh::Setup);
}

// Cancel writes back only the reply for the destination zone; before it came, nothing goes back.
TEST_F(RozPasteModelTest, CancelRestoresTheDestinationZoneOnlyOnceItArrived) {
    store.Setup[40].DATA = storedSetup("Wide", 2, 2, 7);
    model.ShowMeS("P", kZone);
    ASSERT_TRUE(choose(0, 0));
    const ByteBuffer pasted = setup().DAT_Z[kZone];
    test_support::SentMidi sent;
    ASSERT_TRUE(model.ExitC_Action());
    EXPECT_EQ(setup().DAT_Z[kZone], pasted) << "no reply yet: nothing to restore";
    EXPECT_TRUE(sent.messages.empty());

    WinCopyROZModel again;
    changeHub().detach<SetupDisplay::ZoneCopyWindow>(&model);
    ScopedView<SetupDisplay::ZoneCopyWindow> attached(again);
    again.ShowMeS("P", kZone);
    const ByteBuffer instrument = zoneOf(8, 11, 4);
    setup().DAT_Z[0] = zoneOf(9, 9, 9);
    setup().Display_Zone(0);
    EXPECT_TRUE(again.ZoneM.empty()) << "another zone is not kept";
    setup().DAT_Z[kZone] = instrument;
    setup().Display_Zone(kZone);
    EXPECT_EQ(again.ZoneM, instrument);
    again.SearC_Change(0);
    again.SearC_Tab(false);
    again.SearL_Change(1);
    ASSERT_TRUE(again.ButtonApply());
    ASSERT_TRUE(again.ExitC_Action());
    EXPECT_EQ(setup().DAT_Z[kZone], instrument);
    EXPECT_EQ(protocolState().ACK_VALUE[0], kZone);
    changeHub().attach<SetupDisplay::ZoneCopyWindow>(&model);
}

}  // namespace
}  // namespace roz_paste_model_test
