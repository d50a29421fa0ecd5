// The spoken paste window without a screen, against the simulated instrument: its source list,
// the source's summary and the chosen layer or zone asked of the instrument and pasted into the
// right destination, Cancel's restore, the instrument silent or refusing, the refusals that leave
// the program or setup as it was, the off-line words and nothing pasted off line, and what the close
// refreshes.

#include "access/roz_paste_model.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "editing/core/instrument_link.h"
#include "editing/core/section_requests.h"
#include "midi/protocol/exchange/protocol_state.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "model/objects/store/stored_program.h"
#include "model/setup/setup_in_edit.h"
#include "model/setup/stored_setup.h"
#include "model/views/paste_source_view.h"
#include "protocol/protocol_fixture.h"
#include "support/layer_summary_bytes.h"
#include "support/setup_in_edit_fixture.h"
#include "support/write_seam.h"

namespace roz_paste_model_test {
namespace {

using platform::ByteBuffer;
using protocol_test::requestsReceived;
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


struct RecordingPlace final : StatusLabel {
    std::vector<std::string> texts;
    void SetText(const std::string& text) override { texts.push_back(text); }
    std::string shown() const { return texts.empty() ? "" : texts.back(); }
};

class RozPasteModelTest : public protocol_test::ProtocolTest {
protected:
    void SetUp() override {
        ProtocolTest::SetUp();
        MIDI_Module::Set_OnOffLine(true);
        editState().ZR5OBJ = &store;
        editState().MSC_channel = 12;
        ObjProgramClass target;
        target.CopyFrom(programBytes(9, 3, "Target"));
        ASSERT_TRUE(program().CopyFrom_Obj(test_seam::key, target));
        instrument().store.editPrograms[kChannel] = sim::ProgramMemory(sim::sampleProgram(9, 3));
        SetupDisplay::Install();
        const std::vector<ByteBuffer> zones{zoneOf(1, 1, 3), zoneOf(2, 2, 4), zoneOf(3, 3, 5)};
        setup_in_edit_fixture::fill(setup(), "Edit", zones);
        setup().SetZoneCount(test_seam::key, 3);
        sim::SetupParts edit;
        edit.name = "Edit";
        edit.zones = zones;
        instrument().store.editSetup = sim::SetupMemory(edit);
        // The editor's copies of program 5 and setup 40 are not the instrument's.
        store.Program.write(test_seam::key, 5).CopyFrom(programBytes(5, 2, "Zebra"));
        store.Program.write(test_seam::key, 300).CopyFrom(programBytes(6, 2, "Alpha"));
        store.Setup.write(test_seam::key, 40).DATA = storedSetup("Wide", 2, 2, 7);
        instrument().store.putProgram(5, sim::ProgramMemory(sim::sampleProgram(50, 3)));
        instrument().store.sections[{2, 5, 32, 3, 0}] = sim::layerSummary({"Strings", "Brass", "Choir"});
        sim::SetupParts trio;
        trio.name = "Trio";
        trio.zones = {zoneOf(31, 2, 300), zoneOf(32, 3, 5), zoneOf(33, 4, 6)};
        instrument().store.putSetup(40, sim::SetupMemory(trio));
        attach(model);
        model.answerStatus = &place;
    }
    void TearDown() override {
        detach(model);
        SetupDisplay::Remove();
        editState().ZR5OBJ = nullptr;
        ProtocolTest::TearDown();
    }
    // Open as the window opens: while the spoken interface's flag is set.
    static void attach(WinCopyROZModel& m) {
        editState().V_M = true;
        changeHub().attach<SetupDisplay::ZoneCopyWindow>(&m, SetupDisplay::kSpokenPaste);
        changeHub().attach<PasteSource::View>(&m);
    }
    static void detach(WinCopyROZModel& m) {
        changeHub().detach<SetupDisplay::ZoneCopyWindow>(&m, SetupDisplay::kSpokenPaste);
        changeHub().detach<PasteSource::View>(&m);
    }
    // `m`, telling in `told`, takes the place of the fixture's model and opens in import mode on the
    // destination layer ("L") or zone ("Z"); putBack ends that, and the instrument's faults.
    void openInstead(WinCopyROZModel& m, RecordingPlace& told, const std::string& kind) {
        m.answerStatus = &told;
        detach(model);
        attach(m);
        if (kind == "L") m.ShowMeP("A", kChannel, kLayer);
        else m.ShowMeS("A", kZone);
    }
    void putBack(WinCopyROZModel& m) {
        detach(m);
        attach(model);
        instrument().faults.clear();
    }
    ZR5ProgClass& program() { return editProgram(kChannel); }
    static ZR5SetupClass& setup() { return editState().ZR5SET; }
    ByteBuffer destinationLayer() { return program().LAY_X[kLayer]->Collect_Layer(kLayer); }
    // Source row `row` chosen and Tab typed, the replies in.
    void chooseSource(WinCopyROZModel& m, int row) {
        m.SearC_Change(row);
        m.SearC_Tab(false);
        deliver();
    }
    // Part row `part` chosen and Tab typed, the replies in.
    platform::Outcome choosePart(WinCopyROZModel& m, int part) {
        m.SearL_Change(part);
        platform::Outcome outcome = m.SearL_Tab(false);
        deliver();
        return outcome;
    }
    std::vector<std::string> requests() {
        std::vector<std::string> asked = requestsReceived(instrument());
        instrument().received.clear();
        return asked;
    }

    ZR5Class store;
    WinCopyROZModel model;
    RecordingPlace place;
};

// Stored programs at 5 and 300 only (3000 lies beyond the list): two rows, in id order.
TEST_F(RozPasteModelTest, SourceListHoldsStoredObjectsByIdUpTo2560) {
    store.Program.write(test_seam::key, 3000).CopyFrom(programBytes(7, 1, "Moon"));
    model.ShowMeP("A", kChannel, kLayer);
    EXPECT_EQ(model.SearC, (std::vector<std::string>{"5 Zebra", "300 Alpha"}));
    EXPECT_EQ(model.SC, (std::vector<int>{5, 300}));
    WinCopyROZModel zones;
    zones.ShowMeS("A", kZone);
    EXPECT_EQ(zones.SearC, (std::vector<std::string>{"40 Wide"}));
    EXPECT_EQ(zones.SC, (std::vector<int>{40}));
}

TEST_F(RozPasteModelTest, EmptyStoreListsNothingAndTabDoesNothing) {
    ZR5Class empty;
    editState().ZR5OBJ = &empty;
    model.ShowMeP("P", kChannel, kLayer);
    deliver();
    (void)requests();
    EXPECT_TRUE(model.SearC.empty());
    model.SearC_Tab(false);
    deliver();
    EXPECT_EQ(model.FromPN, 0);
    EXPECT_FALSE(model.searLVisible);
    EXPECT_TRUE(requests().empty());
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
        std::vector<std::string> asked;  // domain id mode segment instance
    };
    const std::vector<Case> cases{
        {"L", "P", "Paste Layer From...", true, true, {"2 0 3 1 1"}},
        {"L", "A", "Import Layer From...", false, false, {}},
        {"Z", "P", "Paste Zone From...", true, true, {"11 0 0 2 1"}},
        {"Z", "A", "Import Zone From...", false, false, {}},
        {"L", "X", "-", true, false, {}},
    };
    for (const Case& c : cases) {
        WinCopyROZModel m;
        if (std::string(c.kind) == "L") m.ShowMeP(c.mode, kChannel, kLayer);
        else m.ShowMeS(c.mode, kZone);
        EXPECT_EQ(m.title, c.title) << c.kind << c.mode;
        EXPECT_EQ(m.cancelVisible, c.cancel) << c.kind << c.mode;
        EXPECT_EQ(m.getback, c.getback) << c.kind << c.mode;
        deliver();
        EXPECT_EQ(requests(), c.asked) << c.kind << c.mode;
    }
}

// Tab in the source list asks the instrument for the program's layer summary; its reply lists the
// layers: the layer number from 1, a blank and the layer's name as names show. Tab in that list asks
// for the layer of the stored program, and its reply becomes the destination layer and is sent.
TEST_F(RozPasteModelTest, LayersAndTheLayerComeFromTheInstrumentAndCancelRestoresTheDestination) {
    model.ShowMeP("P", kChannel, kLayer);
    deliver();
    (void)requests();
    const ByteBuffer before = destinationLayer();
    const ByteBuffer other = program().LAY_X[0]->Collect_Layer(0);

    model.SearC_Change(0);
    model.SearC_Tab(true);
    EXPECT_EQ(model.FromPN, 0) << "Shift-Tab chooses nothing";
    model.SearC_Tab(false);
    EXPECT_EQ(model.FromPN, 5);
    EXPECT_FALSE(model.searLVisible) << "listed once the summary arrives";
    deliver();
    EXPECT_EQ(requests(), std::vector<std::string>{"2 5 32 3 0"});
    ASSERT_TRUE(model.searLVisible);
    EXPECT_EQ(model.SearL, (std::vector<std::string>{"1 Strings", "2 Brass", "3 Choir"})) << "the names as names show";

    model.SearL_Change(2);
    EXPECT_TRUE(model.SearL_Tab(true)) << "Shift-Tab pastes nothing";
    deliver();
    EXPECT_TRUE(requests().empty());
    ASSERT_TRUE(choosePart(model, 2));
    EXPECT_EQ(requests(), std::vector<std::string>{"2 5 32 1 2"});
    const sim::Bytes layer2 = instrument().store.program(5)->layer(2);
    EXPECT_EQ(destinationLayer(), layer2) << "the instrument's layer, not the editor's copy";
    EXPECT_EQ(instrument().store.editPrograms[kChannel].layer(kLayer), layer2) << "and sent to the instrument";
    EXPECT_EQ(program().LAY_X[0]->Collect_Layer(0), other) << "no other layer changes";
    EXPECT_EQ(model.LyrD, before);

    ASSERT_TRUE(choosePart(model, 0));
    EXPECT_EQ(model.LyrD, before) << "the layer as it was before the first paste is kept";
    ASSERT_TRUE(model.ExitC_Action());
    deliver();
    EXPECT_EQ(destinationLayer(), before);
    EXPECT_TRUE(model.LyrD.empty());
    EXPECT_EQ(model.RefreshOnClose(), RozPaste::Refresh::Program);
    EXPECT_TRUE(place.texts.empty()) << "every request was answered";
    EXPECT_TRUE(notices.log.notices().empty());
}

TEST_F(RozPasteModelTest, AnotherSourceHidesTheListUntilTabListsItAgain) {
    instrument().store.putProgram(300, sim::ProgramMemory(sim::sampleProgram(60, 1)));
    instrument().store.sections[{2, 300, 32, 3, 0}] = sim::layerSummary({"Pad"});
    model.ShowMeP("A", kChannel, kLayer);
    chooseSource(model, 0);
    ASSERT_EQ(model.SearL.size(), 3U);
    model.SearC_Change(1);
    EXPECT_FALSE(model.searLVisible);
    EXPECT_EQ(model.SearL.size(), 3U) << "the rows stay until the next source replaces them";
    chooseSource(model, 1);
    EXPECT_TRUE(model.searLVisible);
    EXPECT_EQ(model.SearL, std::vector<std::string>{"1 Pad"});
    EXPECT_EQ(model.FromPN, 300);
}

// Only the reply to what was asked last is taken, and once: a summary of another program (the
// main window's bank asking meanwhile) lists nothing, and a layer answered twice is pasted once.
TEST_F(RozPasteModelTest, OnlyTheReplyToWhatWasAskedIsTakenOnce) {
    instrument().store.putProgram(6, sim::ProgramMemory(sim::sampleProgram(61, 2)));
    instrument().store.sections[{2, 6, 32, 3, 0}] = sim::layerSummary({"Other", "Again"});
    model.ShowMeP("A", kChannel, kLayer);
    chooseSource(model, 0);
    (void)SectionRequests::AskProgramSummary(6, 0);
    deliver();
    EXPECT_EQ(model.SearL.size(), 3U) << "program 6's layers are not program 5's";

    instrument().faults.clear();
    instrument().faults.set(sim::MessageKind::SectionRequest, {sim::FaultAction::Twice});
    ASSERT_TRUE(choosePart(model, 1));
    EXPECT_EQ(destinationLayer(), instrument().store.program(5)->layer(1));
    EXPECT_EQ(instrument().faults.seen(sim::MessageKind::SectionData), 1) << "one layer sent";
}

// The instrument silent or refusing, at each request of the source: the status place tells it
// (the silence after the answer time-out, a refusal at once by its error status), nothing is
// listed or pasted, and an answer that comes late is still taken and takes the text back.
TEST_F(RozPasteModelTest, ASilentOrRefusingInstrumentIsToldAndChangesNothing) {
    struct Case {
        const char* name;
        const char* kind;
        int skip;  // requests answered before the fault: 0 the summary, 1 the layer or zone
        sim::FaultAction action;
        std::string says;
    };
    const std::string kNoAnswer = RequestTransaction::kNoAnswerText;
    const Case cases[] = {
        {"layer summary silent", "L", 0, sim::FaultAction::Delay, kNoAnswer},
        {"layer summary refused", "L", 0, sim::FaultAction::Refuse, "Error  ID#5 D: 2 M: 32 S: 3 I: 0 F: 2"},
        {"layer silent", "L", 1, sim::FaultAction::Delay, kNoAnswer},
        {"layer refused", "L", 1, sim::FaultAction::Refuse, "Error  ID#5 D: 2 M: 32 S: 1 I: 1 F: 2"},
        {"zone summary silent", "Z", 0, sim::FaultAction::Delay, kNoAnswer},
        {"zone summary refused", "Z", 0, sim::FaultAction::Refuse, "Error  ID#40 D: 11 M: 32 S: 3 I: 0 F: 2"},
        {"zone silent", "Z", 1, sim::FaultAction::Delay, kNoAnswer},
        {"zone refused", "Z", 1, sim::FaultAction::Refuse, "Error  ID#40 D: 11 M: 32 S: 2 I: 1 F: 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool layers = std::string(c.kind) == "L";
        const ByteBuffer layerBefore = destinationLayer();
        const ByteBuffer zoneBefore = setup().DAT_Z[kZone];
        WinCopyROZModel m;
        RecordingPlace told;
        openInstead(m, told, c.kind);
        instrument().faults.set(sim::MessageKind::SectionRequest, {c.action, 2, -1, c.skip, 1});
        chooseSource(m, 0);
        if (c.skip == 1) {
            ASSERT_EQ(m.SearL.size(), 3U);
            m.SearL_Change(1);
            ASSERT_TRUE(m.SearL_Tab(false));
            deliver();
        }
        const bool refused = c.action == sim::FaultAction::Refuse;
        clock.advance(RequestTransaction::kAnswerTimeoutMs - 1);
        EXPECT_EQ(told.shown(), refused ? c.says : "");
        clock.advance(1);
        EXPECT_EQ(told.shown(), c.says);
        EXPECT_EQ(m.searLVisible, c.skip == 1);
        EXPECT_EQ(destinationLayer(), layerBefore);
        EXPECT_EQ(setup().DAT_Z[kZone], zoneBefore);

        instrument().releaseDelayed();
        deliver();
        if (refused) {
            EXPECT_EQ(told.texts, std::vector<std::string>{c.says}) << "told once";
        } else {
            EXPECT_EQ(told.shown(), "") << "a late answer is taken";
            if (c.skip == 0) {
                EXPECT_EQ(m.SearL.size(), 3U);
            } else if (layers) {
                EXPECT_EQ(destinationLayer(), instrument().store.program(5)->layer(1));
            } else {
                EXPECT_EQ(setup().DAT_Z[kZone], instrument().store.setup(40)->zone(1));
            }
        }
        putBack(m);
        program().LAY_X[kLayer]->SETLayer(test_seam::key, kLayer, layerBefore);
        setup().DAT_Z.write(test_seam::key)[kZone] = zoneBefore;
    }
}

// A layer or zone that arrives shorter than a whole one is refused on the notice channel: the
// destination stays as it was and the wait has ended (no "No answer" follows).
TEST_F(RozPasteModelTest, ADamagedLayerOrZoneIsRefusedAndChangesNothing) {
    struct Case {
        const char* kind;
        std::string says;
    };
    const Case cases[] = {
        {"L", "The layer data is not a whole layer (311 bytes); nothing was pasted."},
        {"Z", "The data of setup Zone 2 is too short (1209 bytes, 1216 needed) and was not taken."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const ByteBuffer layerBefore = destinationLayer();
        const ByteBuffer zoneBefore = setup().DAT_Z[kZone];
        WinCopyROZModel m;
        RecordingPlace told;
        openInstead(m, told, c.kind);
        chooseSource(m, 0);
        instrument().faults.set(sim::MessageKind::SectionRequest, {sim::FaultAction::WrongSize, 2, -8});
        ASSERT_TRUE(choosePart(m, 1));
        clock.advance(RequestTransaction::kAnswerTimeoutMs);
        ASSERT_EQ(notices.log.notices().size(), 1U);
        EXPECT_EQ(notices.log.notices()[0].text, c.says);
        EXPECT_TRUE(told.texts.empty());
        EXPECT_EQ(destinationLayer(), layerBefore);
        EXPECT_EQ(setup().DAT_Z[kZone], zoneBefore);
        putBack(m);
        notices.log.clear();
    }
}

// Without a source, or with no row selected, nothing is asked; a damaged layer leaves the program
// in edit as it was, and the answer says why.
TEST_F(RozPasteModelTest, RefusalsLeaveTheDestinationAndSayWhy) {
    model.ShowMeP("P", kChannel, kLayer);
    deliver();
    (void)requests();
    const ByteBuffer before = destinationLayer();

    model.SearL = {"1 x"};
    model.SearL_Change(0);
    EXPECT_EQ(model.ButtonApply().text(), "Select Program!");
    WinCopyROZModel zones;
    zones.ShowMeS("A", kZone);
    zones.SearL = {"1 x"};
    zones.SearL_Change(0);
    EXPECT_EQ(zones.ButtonApply().text(), "Select Setup!");
    chooseSource(model, 0);
    (void)requests();
    model.SearL_Change(RozPaste::kNoRow);
    EXPECT_TRUE(model.ButtonApply()) << "no row selected: nothing";
    deliver();
    EXPECT_TRUE(requests().empty());

    EXPECT_FALSE(model.PasteMeP(ByteBuffer(60)));
    EXPECT_EQ(destinationLayer(), before);
    EXPECT_TRUE(model.LyrD.empty());
}

// Off line nothing can be asked, and each step that would ask says so in the window's status place
// in the words every transfer uses: the opening in paste mode, the source (whose layers or zones
// are not listed from the editor's copy) and the layer or zone (nothing is pasted, not even the
// editor's copy). Back on line, the next request takes the words back and works as before.
TEST_F(RozPasteModelTest, OffLineItSaysSoAndListsAndPastesNothing) {
    struct Case {
        const char* kind;
        std::string sourceSays;
    };
    const Case cases[] = {
        {"L", InstrumentLink::OffLineText("The layers of program 5 are not listed.")},
        {"Z", InstrumentLink::OffLineText("The zones of setup 40 are not listed.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const bool layers = std::string(c.kind) == "L";
        const ByteBuffer layerBefore = destinationLayer();
        const ByteBuffer zoneBefore = setup().DAT_Z[kZone];
        WinCopyROZModel m;
        RecordingPlace told;
        m.answerStatus = &told;
        detach(model);
        attach(m);
        MIDI_Module::Set_OnOffLine(false);
        if (layers) m.ShowMeP("P", kChannel, kLayer);
        else m.ShowMeS("P", kZone);
        EXPECT_EQ(told.shown(), InstrumentLink::OffLineText()) << "the opening's request";
        EXPECT_EQ(m.SearC.size(), layers ? 2U : 1U) << "the source list is the editor's store, as on line";

        chooseSource(m, 0);
        EXPECT_EQ(told.shown(), c.sourceSays);
        EXPECT_TRUE(m.SearL.empty());
        EXPECT_FALSE(m.searLVisible);

        // The layers or zones listed on line, then the link goes: a choice pastes nothing.
        MIDI_Module::Set_OnOffLine(true);
        chooseSource(m, 0);
        EXPECT_EQ(told.shown(), "") << "the request on line takes the words back";
        ASSERT_EQ(m.SearL.size(), 3U);
        (void)requests();
        MIDI_Module::Set_OnOffLine(false);
        EXPECT_TRUE(choosePart(m, 1)) << "told in the status place, not in a box";
        EXPECT_EQ(told.shown(), InstrumentLink::OffLineText(RozPaste::kNothingPasted));
        EXPECT_EQ(destinationLayer(), layerBefore);
        EXPECT_EQ(setup().DAT_Z[kZone], zoneBefore);
        EXPECT_TRUE(m.LyrD.empty());
        EXPECT_TRUE(m.ExitC_Action()) << "nothing to restore";
        clock.advance(RequestTransaction::kAnswerTimeoutMs);
        EXPECT_EQ(told.shown(), InstrumentLink::OffLineText(RozPaste::kNothingPasted)) << "nothing waits";
        EXPECT_TRUE(requests().empty());
        EXPECT_EQ(protocolState().ACK_OPCODE, 0) << "nothing sent, nothing armed";

        // On line again the choice works as before.
        MIDI_Module::Set_OnOffLine(true);
        ASSERT_TRUE(choosePart(m, 1));
        EXPECT_EQ(told.shown(), "");
        if (layers) {
            EXPECT_EQ(destinationLayer(), instrument().store.program(5)->layer(1));
        } else {
            EXPECT_EQ(setup().DAT_Z[kZone], instrument().store.setup(40)->zone(1));
        }
        putBack(m);
        program().LAY_X[kLayer]->SETLayer(test_seam::key, kLayer, layerBefore);
        setup().DAT_Z.write(test_seam::key)[kZone] = zoneBefore;
        protocolState().ACK_OPCODE = 0;
    }
}

// The zone kind: the summary of the stored setup lists a row per zone (the number from 1, a blank
// and the program it plays), the chosen zone comes from the instrument into zone ToL, and once the
// instrument takes it the channel continuation gives zone ToL the channel kept for new zones.
TEST_F(RozPasteModelTest, ZoneIsPastedIntoTheDestinationAndTheContinuationNamesIt) {
    std::vector<std::pair<int, int>> acknowledged;  // zone, channel
    const Subscription heard = changeHub().subscribe({Subject::ZoneChannelAcknowledged}, [&](const Change& c) {
        acknowledged.emplace_back(c.layer, c.value);
    });
    model.ShowMeS("P", kZone);
    deliver();
    (void)requests();
    const ByteBuffer before = setup().DAT_Z[kZone];
    ASSERT_EQ(model.ZoneM, before) << "the destination zone as the instrument holds it";
    chooseSource(model, 0);
    EXPECT_EQ(requests(), std::vector<std::string>{"11 40 32 3 0"});
    EXPECT_EQ(model.SearL, (std::vector<std::string>{"1 Alpha", "2 Zebra", "3 "}));
    const ByteBuffer zone0 = setup().DAT_Z[0];
    const ByteBuffer zone2 = setup().DAT_Z[2];
    ASSERT_TRUE(choosePart(model, 2));
    EXPECT_EQ(requests(), std::vector<std::string>{"11 40 32 2 2"});
    EXPECT_EQ(setup().DAT_Z[kZone], instrument().store.setup(40)->zone(2));
    EXPECT_EQ(setup().DAT_Z[0], zone0);
    EXPECT_EQ(setup().DAT_Z[2], zone2);
    EXPECT_EQ(instrument().store.editSetup.zone(kZone), instrument().store.setup(40)->zone(2)) << "sent";
    EXPECT_EQ(acknowledged, (std::vector<std::pair<int, int>>{{kZone, 12}})) << "the destination zone, not the last one";
    EXPECT_EQ(model.ZoneM, before) << "the paste's own display is not the zone as it was";
    EXPECT_EQ(model.RefreshOnClose(), RozPaste::Refresh::Setup);
}

// Cancel writes back only the reply for the destination zone; before it came, nothing goes back.
TEST_F(RozPasteModelTest, CancelRestoresTheDestinationZoneOnlyOnceItArrived) {
    instrument().faults.set(sim::MessageKind::SectionRequest, {sim::FaultAction::Drop});
    model.ShowMeS("P", kZone);
    deliver();
    chooseSource(model, 0);
    ASSERT_TRUE(choosePart(model, 0));
    const ByteBuffer pasted = setup().DAT_Z[kZone];
    instrument().received.clear();
    ASSERT_TRUE(model.ExitC_Action());
    deliver();
    EXPECT_EQ(setup().DAT_Z[kZone], pasted) << "no reply yet: nothing to restore";
    EXPECT_TRUE(instrument().received.empty());

    WinCopyROZModel again;
    detach(model);
    attach(again);
    const sim::Bytes instrumentZone = zoneOf(8, 11, 4);
    sim::SetupParts edit;
    edit.name = "Edit";
    edit.zones = {zoneOf(9, 9, 9), instrumentZone, zoneOf(10, 10, 10)};
    instrument().store.editSetup = sim::SetupMemory(edit);
    setup().DAT_Z.write(test_seam::key)[0] = zoneOf(9, 9, 9);
    setup().Display_Zone(0);
    EXPECT_TRUE(again.ZoneM.empty()) << "another zone is not kept";
    again.ShowMeS("P", kZone);
    deliver();
    EXPECT_EQ(again.ZoneM, instrumentZone);
    chooseSource(again, 0);
    ASSERT_TRUE(choosePart(again, 1));
    ASSERT_TRUE(again.ExitC_Action());
    deliver();
    EXPECT_EQ(setup().DAT_Z[kZone], instrumentZone);
    EXPECT_EQ(instrument().store.editSetup.zone(kZone), instrumentZone);
    detach(again);
    attach(model);
}

}  // namespace
}  // namespace roz_paste_model_test
