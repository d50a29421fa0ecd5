// The navigation commands: what each sends, in which order, what it changes in the store's copies
// and the edit state, and which window it opens, hides or updates.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "editing/core/state/edit_context.h"
#include "editing/core/state/editing_state.h"
#include "editing/core/views/navigation_views.h"
#include "editing/program/commands/navigation_commands.h"
#include "editing/program/display/channel_selection.h"
#include "editing/setup/zone/setup_zone_editing.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/views/algorithm_views.h"
#include "midi/transport.h"
#include "model/core/change_hub.h"
#include "model/core/window_openers.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_common_block.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "model/setup_fields/master_parameter_description.h"
#include "model/stored_program_fixtures.h"
#include "params/control/parameter_domains.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "platform/events/timer.h"
#include "support/fakes/layer_display_page.h"
#include "support/fakes/recording_transfer_windows.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/setup_in_edit_fixture.h"
#include "support/store_fixtures.h"
#include "support/write_seam.h"

namespace {

using platform::ByteBuffer;
using Log = std::vector<std::string>;

// Every window the commands reach, recording into one log.
class RecordingWindows : public WindowOpeners,
                         public CommandModule::LayerPageWindow,
                         public CommandModule::EffectChainSelector {
public:
    void ShowEditor(CommandModule::EditorWindow window, int channel, int layer) override {
        // Indexed by the numeric value of EditorWindow, so the names have to stay in the order of
        // that enumeration and cover each of its values.
        static const char* const kNames[] = {"PrgCOMM", "QH7Win", "LAYR", "SetupWin", "QH7Win shown"};
        log.push_back(std::string("show ") + kNames[static_cast<int>(window)] + " " + std::to_string(channel) + " " +
                      std::to_string(layer));
    }
    void FXWin_ShowMe(int layer) override { log.push_back("FXWin " + std::to_string(layer)); }
    // One override serves both the layer page and the effect chain selector, so the log entry does
    // not tell which of them was hidden; a test knows it from what it attached.
    void Hide() override { log.push_back("hide"); }
    void ShowSelection(const CommandModule::LayerPageSelection& s) override {
        log.push_back(s.title + " range 0.." + std::to_string(s.lastLayer) + " value " + std::to_string(s.layer) +
                      " solo " + std::to_string(s.solo) + " mute " + std::to_string(s.mute));
    }
    void ShowModal() override { log.push_back("selector modal"); }
    // Not an override: the hub subscriptions made in SetUp call this method and FRM_FunctionSet,
    // and the zone fixture's subscription calls selectZone.
    void ShowChannelChange(int previous, int channel) {
        log.push_back("channel " + std::to_string(previous) + "->" + std::to_string(channel));
    }
    void FRM_FunctionSet(int context) { log.push_back("context " + std::to_string(context)); }
    void selectZone(int zone) { log.push_back("zone " + std::to_string(zone)); }

    // Shared by the windows and the subscriptions, so a single comparison also proves the order
    // between them, such as a channel change before the editor opens.
    Log log;
};

// Being attached and answering true is enough to make Edit_Layer refuse its work.
class OpenAlgorithmWindow : public AlgorithmViews::View {
public:
    bool AlgWindowOpen() const override { return true; }
};

// A sent message as text: "ask type id c d e" for an object request, "cmd XX data..." for a command.
std::string describe(const ByteBuffer& m) {
    // Tested before the command form, because a 12-byte request that starts with 0xF0 would match
    // that form as well. The id comes in two 7-bit halves, high one first: 10 and 20 give 10 * 128
    // + 20 = 1300.
    if (m.size() == 12 && m.u8(10) == 0) {
        return "ask " + std::to_string(m.u8(4)) + " " + std::to_string(m.u8(5) * 128 + m.u8(6)) + " " +
               std::to_string(m.u8(7)) + " " + std::to_string(m.u8(8)) + " " + std::to_string(m.u8(9));
    }
    if (m.size() >= 6 && m.u8(0) == 0xF0) {
        static const char* const kHex = "0123456789ABCDEF";
        // Byte 4 is the command, written as two hex digits. The loop stops one short of the end,
        // which leaves out the closing byte of the message: selecting channel 6 reads "cmd 40 6".
        std::string out = std::string("cmd ") + kHex[m.u8(4) >> 4] + kHex[m.u8(4) & 15];
        for (std::size_t i = 5; i + 1 < m.size(); ++i) out += " " + std::to_string(m.u8(i));
        return out;
    }
    // Catches what is neither form, such as a message under six bytes, so an unexpected send still
    // shows up in the comparison.
    return "short";
}

class NavigationCommands : public store_fixtures::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // Installed before a test can run a command, so that the delayed requests wait on this
        // clock and advance() decides when they go out.
        platform::setTimerFactory(&clock);
        Program_Banks_Module::MakeEditPrograms();
        // On line is the starting point of the tests; those that check the off-line behaviour
        // switch it off themselves.
        MIDI_Module::Set_OnOffLine(true);
        // Attached here as the window opener alone. The layer page and the chain selector are
        // roles of the same object that a test attaches when it needs them open.
        HUB().attach<WindowOpeners>(&windows);
        channelChange = HUB().subscribe({Subject::CurrentChannel}, [this](const Change& change) {
            // For this subject the change carries the previous channel in value and the new one in
            // channel.
            windows.ShowChannelChange(change.value, change.channel);
        });
        editContexts = HUB().subscribe({Subject::EditContext},
                                       [this](const Change& change) { windows.FRM_FunctionSet(change.value); });
        HUB().attach<TransferWindows::View>(&transfer);
    }
    void TearDown() override {
        // The clock is a member of the fixture, so the factory lets go of it before the fixture is
        // destroyed.
        platform::setTimerFactory(nullptr);
        StoreTest::TearDown();
    }
    static ChangeHub& HUB() { return changeHub(); }
    // The SysEx messages sent since the last call, as text.
    Log sentNow() {
        Log out;
        for (const ByteBuffer& m : sent.messages) out.push_back(describe(m));
        // Emptying the list makes each check cover just the commands run since the one before;
        // windowsNow does the same for the window log.
        sent.messages.clear();
        return out;
    }
    Log windowsNow() {
        Log out = windows.log;
        windows.log.clear();
        return out;
    }
    static ZR5ProgClass& edit(int channel) { return *editState().ZR5EDIT[static_cast<std::size_t>(channel)]; }

    platform::ManualClock clock;
    test_support::SentMidi sent;
    RecordingWindows windows;
    test_support::RecordingTransferWindows transfer;
    Subscription channelChange;  // the main window's channel bar
    Subscription editContexts;   // the menu bar's Edit context
};

// ---- programs and channels

TEST_F(NavigationCommands, SelectingAProgramSendsTheChangeCopiesTheStoredProgramThenAsksForItsSummary) {
    using namespace stored_program_fixtures;
    // Only the store gets this program. That its name and two layers turn up in the edit copy,
    // with no reply delivered, shows that the command copies it locally before the summary
    // arrives.
    store->Program.write(test_seam::key, 1300).CopyFrom(wholeProgram({.name = "Chosen", .layers = 2}));
    editState().CUR_CHANNEL = 4;
    EXPECT_TRUE(CommandModule::Select_Program(4, 1300, false));
    // The id travels as bank and number of 7 bits each: 1300 = 10 * 128 + 20, sent after the
    // channel, 4.
    EXPECT_EQ(sentNow(), (Log{"cmd 20 4 10 20", "ask 2 1300 32 3 0"}));
    EXPECT_EQ(edit(4).ProgramName(), "Chosen");
    EXPECT_EQ(edit(4).ProgramLayerNo, 2);
    EXPECT_EQ(editState().CUR_Prg[4], 1300);
    EXPECT_EQ(transfer.calls, Log{"Select_Prg_Program 4 1300"});
    EXPECT_TRUE(windowsNow().empty()) << "no Edit context, no window";

    EXPECT_TRUE(CommandModule::Select_Program(4, 1300, true));
    EXPECT_EQ(sentNow(), (Log{"cmd 20 4 10 20", "ask 2 0 4 2 0"}))
        << "an organ selection asks for the channel's organ block; a repeated choice is sent again, "
           "since it reloads the stored program over the edits";
}

TEST_F(NavigationCommands, ProgramAndSetupIdsAddressBankAndNumberAtTheBankEdges) {
    struct Case {
        int id;
        const char* bank;
    };
    // Bank is the id divided by 128 and number the remainder, so the pairs sit on both sides of a
    // carry: 1023 = 7 * 128 + 127, and 1024 = 8 * 128 + 0. The last id, 5120, gives bank 40,
    // number 0.
    const Case cases[] = {{1, "0 1"},       {127, "0 127"},   {128, "1 0"},    {129, "1 1"},   {1023, "7 127"},
                          {1024, "8 0"},    {1025, "8 1"},    {2047, "15 127"}, {2048, "16 0"}, {5120, "40 0"}};
    for (const Case& c : cases) {
        const std::string id = std::to_string(c.id);
        EXPECT_TRUE(CommandModule::Select_Program(0, c.id, false));
        EXPECT_EQ(sentNow(), (Log{std::string("cmd 20 0 ") + c.bank, "ask 2 " + id + " 32 3 0"})) << c.id;
        EXPECT_TRUE(CommandModule::Select_Setup(c.id));
        // A setup change carries no channel, and two requests follow it where a program has one.
        EXPECT_EQ(sentNow(), (Log{std::string("cmd 11 ") + c.bank, "ask 11 " + id + " 32 0 0", "ask 11 " + id + " 32 3 0"}))
            << c.id;
        EXPECT_EQ(editState().CUR_SetNo, c.id);
    }
}

TEST_F(NavigationCommands, IdsBelowOneOrBeyondTheStoreSelectNothing) {
    // Recognisable values, so that a rejected id that still overwrote the current selection would
    // be seen.
    editState().CUR_Prg[0] = 7;
    editState().CUR_SetNo = 9;
    for (int id : {0, -1, 5121}) {
        // The result is true for a rejected id as well, so a caller cannot read from it that
        // something was selected; the unchanged ids and the empty send list are the evidence.
        EXPECT_TRUE(CommandModule::Select_Program(0, id, false));
        EXPECT_TRUE(CommandModule::Select_Setup(id));
        EXPECT_TRUE(sentNow().empty()) << id;
    }
    EXPECT_EQ(editState().CUR_Prg[0], 7);
    EXPECT_EQ(editState().CUR_SetNo, 9);
}

TEST_F(NavigationCommands, ChangingTheChannelTellsTheInstrumentInProgramModeAndMovesTheHighlight) {
    // Gives channel 6 a program id of its own, which the transfer window has to receive along with
    // the channel.
    editState().CUR_Prg[6] = 300;
    CommandModule::Select_ProgramChannel(6);
    EXPECT_EQ(editState().CUR_CHANNEL, 6);
    EXPECT_EQ(sentNow(), (Log{"cmd 40 6", "ask 2 0 6 0 0"}));
    EXPECT_EQ(windowsNow(), Log{"channel 0->6"});
    EXPECT_EQ(transfer.calls, Log{"Select_Prg_Program 6 300"});

    editState().ZR5_Mode = 1;  // setup mode: the instrument's channel stays
    // Selecting the current channel again still asks for its common block, though no channel
    // change is announced.
    CommandModule::Select_ProgramChannel(6);
    EXPECT_EQ(sentNow(), Log{"ask 2 0 6 0 0"});
    EXPECT_TRUE(windowsNow().empty()) << "the same channel again moves nothing";
    // One past the last channel: the call is dropped before anything is sent.
    CommandModule::Select_ProgramChannel(16);
    EXPECT_TRUE(sentNow().empty());
}

TEST_F(NavigationCommands, EditProgramOpensTheCommonPageOrTheOrganEditor) {
    // A layer other than 0 shows the difference between the two editors: the common page opens
    // with layer 9 kept, while the organ editor resets the current layer to 0.
    editState().CUR_LAYER = 9;
    EXPECT_TRUE(CommandModule::Edit_Program(0, true));
    EXPECT_EQ(windowsNow(), Log{"show PrgCOMM 0 9"});
    EXPECT_TRUE(sentNow().empty()) << "the window asks for its data when it becomes active";
    EXPECT_TRUE(editState().Loaded_PN);

    // An organ program whose blocks are in edit: on line the window's own request brings the
    // program, and nothing is asked for before it.
    ByteBuffer common(133);
    // Both the marker in the common block and the channel's QH7_MODE flag are set, so the block
    // and the edit state agree that this is an organ program.
    common.setU8(ProgramCommonBlock::kOrganMarkerByte, ProgramCommonBlock::kOrganMarker);
    editState().ZR5EDIT[0]->CopyFrom_Common(test_seam::key, "Drawbars", common);
    editState().QH7_MODE[0] = true;
    EXPECT_TRUE(CommandModule::Edit_Program(0, true));
    EXPECT_EQ(windowsNow(), Log{"show QH7Win 0 0"});
    EXPECT_EQ(editState().CUR_LAYER, 0);
    EXPECT_TRUE(sentNow().empty());
}

TEST_F(NavigationCommands, EditProgramInPlaceSetsTheContextAndAsksForTheCommonBlock) {
    // A leftover nonzero address, there to prove that editing in place sets it back to 0.
    transport().NRPN_1 = 5;
    EXPECT_TRUE(CommandModule::Edit_Program(0, false));
    EXPECT_EQ(windowsNow(), Log{"context 100"});
    // An ordinary program needs two requests here; the organ program below gets just the first of
    // them.
    EXPECT_EQ(sentNow(), (Log{"ask 2 0 0 0 0", "ask 2 0 0 3 0"}));
    EXPECT_EQ(transport().NRPN_1, 0);

    editState().QH7_MODE[0] = true;
    EXPECT_TRUE(CommandModule::Edit_Program(0, false));
    EXPECT_EQ(windowsNow(), Log{"context 102"});
    EXPECT_EQ(sentNow(), Log{"ask 2 0 0 0 0"}) << "the organ program's common block only";
}

TEST_F(NavigationCommands, EditProgramUnderGeneralMidiChangesTheChannelThenRefuses) {
    // Turns General MIDI on in the master values, which is where the command looks before it opens
    // an editor.
    New_MasterModule::MasterValueWrites::put(test_seam::key, master_parameters::kGeneralMidi, 1);
    const platform::Outcome refused = CommandModule::Edit_Program(3, true);
    EXPECT_EQ(refused.text(), "Editing of programs General MIDI mode is not supported.");
    EXPECT_EQ(editState().CUR_CHANNEL, 3);
    // The channel change comes ahead of the refusal, so its command and request have gone out and
    // channel 3 stays current although nothing opens.
    EXPECT_EQ(sentNow(), (Log{"cmd 40 3", "ask 2 0 3 0 0"}));
    EXPECT_EQ(windowsNow(), Log{"channel 0->3"}) << "no editor opens";
    EXPECT_TRUE(editState().Loaded_PN);
}

// ---- layers

TEST_F(NavigationCommands, EditLayerUpdatesTheOpenLayerPageAndCoalescesItsRequests) {
    // Attaching the page is what makes it count as open; the command then updates it in place.
    HUB().attach<CommandModule::LayerPageWindow>(&windows);
    // The count sets the page's range: 32 layers give 0..31. Without it the selection text below
    // would not match.
    edit(2).SetLayerCount(test_seam::key, 32);
    // Solo sits on the last layer and mute on the first, so a flag read from the wrong layer would
    // change one of the two texts below.
    editingState().SoloL_ON[2][31] = 1;
    editingState().MuteL_ON[2][0] = 1;
    editState().CUR_CHANNEL = 2;
    CommandModule::Edit_Layer(2, 0, false);
    EXPECT_EQ(windowsNow(), (Log{"Layer 1 range 0..31 value 0 solo 0 mute 1", "context 101"}));
    // With no request pending, the first change sends its pair at once; the changes that follow
    // within the delay are held back.
    EXPECT_EQ(sentNow(), (Log{"ask 2 0 2 1 0", "ask 5 0 2 1 0"}));

    CommandModule::Edit_Layer(2, 31, false);
    EXPECT_EQ(windowsNow(), (Log{"Layer 32 range 0..31 value 31 solo 1 mute 0", "context 101"}));
    EXPECT_TRUE(sentNow().empty()) << "a second change waits for the timer";
    // Replaces layer 31 before its requests have left. When the delay ends at 99 + 1 = 100 ms,
    // only layer 30 is asked for, so quick stepping through layers does not flood the instrument.
    CommandModule::Edit_Layer(2, 30, false);
    clock.advance(99);
    EXPECT_TRUE(sentNow().empty());
    clock.advance(1);
    EXPECT_EQ(sentNow(), (Log{"ask 2 0 2 1 30", "ask 5 0 2 1 30"})) << "one pair, for the layer current then";
}

TEST_F(NavigationCommands, EditLayerOffLineShowsTheLayerOnTheOpenPageAtOnce) {
    test_support::CountingLayerDisplayPage page;
    HUB().attach<CommandModule::LayerPageWindow>(&windows);
    HUB().attach<ProgramDisplay::LayerPage>(&page);
    edit(2).SetLayerCount(test_seam::key, 3);
    editState().CUR_CHANNEL = 2;
    // Set after the attachments and the layer count, so that the single display counted below
    // comes from the Edit_Layer call.
    MIDI_Module::Set_OnOffLine(false);
    CommandModule::Edit_Layer(2, 1, false);
    EXPECT_EQ(page.displays, 1) << "no reply will come to refill it";
    MIDI_Module::Set_OnOffLine(true);
    CommandModule::Edit_Layer(2, 2, false);
    EXPECT_EQ(page.displays, 1) << "on line the replies refill it";
    // The page is a local object, so it is taken off the hub before it goes out of scope.
    HUB().detach<ProgramDisplay::LayerPage>(&page);
}

TEST_F(NavigationCommands, EditLayerOpensThePageOnItsLayerAfterTheChannelChange) {
    CommandModule::Edit_Layer(5, 7, true);
    EXPECT_EQ(windowsNow(), (Log{"channel 0->5", "show LAYR 5 7"}));
    // Both messages belong to the channel change. No layer request is among them when the page is
    // opened rather than updated in place.
    EXPECT_EQ(sentNow(), (Log{"cmd 40 5", "ask 2 0 5 0 0"}));
    EXPECT_EQ(editState().CUR_LAYER, 7);
}

TEST_F(NavigationCommands, EditLayerOfAnOrganProgramOnlyHidesThePageAndTheAlgorithmWindowBlocksIt) {
    HUB().attach<CommandModule::LayerPageWindow>(&windows);
    // The flag is set on channel 0, the current one, while the call names channel 4: the page is
    // hidden on account of the channel being left, and the channel does not change.
    editState().QH7_MODE[0] = true;
    CommandModule::Edit_Layer(4, 3, true);
    EXPECT_EQ(windowsNow(), Log{"hide"});
    EXPECT_EQ(editState().CUR_CHANNEL, 0);

    editState().QH7_MODE[0] = false;
    OpenAlgorithmWindow algorithm;
    HUB().attach<AlgorithmViews::View>(&algorithm);
    // The organ flag is cleared first, so the open algorithm window is the one thing left that can
    // stop this call.
    CommandModule::Edit_Layer(4, 3, false);
    EXPECT_TRUE(windowsNow().empty());
    EXPECT_TRUE(sentNow().empty()) << "not even the channel change";
    EXPECT_EQ(editState().CUR_LAYER, 0);
}

// ---- setups and zones

class NavigationZones : public NavigationCommands {
protected:
    void SetUp() override {
        // The base SetUp comes first because it resets the shared state and goes on line; the
        // setup filled in below must not be undone by it.
        NavigationCommands::SetUp();
        New_SetupModule::Initialize_STSSTP();
        zoneChange = HUB().subscribe({Subject::CurrentZone},
                                     [this](const Change& change) { windows.selectZone(change.value); });
        // Three zones, 0 to 2, are filled, which covers the zones whose Status the tests read and
        // write.
        setup_in_edit_fixture::fill(editState().ZR5SET, "Split", {zone(0), zone(1), zone(2)});
    }
    static ByteBuffer zone(int seed) { return setup_in_edit_fixture::zone(seed); }
    static void setStatus(int zone, int status) {
        // Status is byte 2 of a zone's block, the same number the setup page receives as the
        // parameter index further down.
        editState().ZR5SET.DAT_Z.write(test_seam::key)[static_cast<std::size_t>(zone)].setU8(2, static_cast<std::uint8_t>(status));
    }
    static int status(int zone) { return editState().ZR5SET.DAT_Z[static_cast<std::size_t>(zone)].u8(2); }
    std::vector<test_support::SentNrpn> nrpnNow() {
        // Picks the parameter changes out of the sent messages. The clear drops the rest too, so a
        // zone request sent in the same step is not seen by a later sentNow.
        std::vector<test_support::SentNrpn> out = test_support::readNrpn(sent.messages);
        sent.messages.clear();
        return out;
    }
    Subscription zoneChange;  // the setup editor's zone selector
};

TEST_F(NavigationZones, LeavingAMutedOrSoloZoneCarriesTheSoloToTheNewZone) {
    struct Case {
        int left;
        int expected;  // -1: the new zone keeps its Status
    };
    // Leaving a zone with Status 1 gives the new zone 5, and leaving 6 gives it 6; leaving 5 or 2
    // changes nothing.
    const Case cases[] = {{1, 5}, {6, 6}, {5, -1}, {2, -1}};
    for (const Case& c : cases) {
        // Each round has to start from zone 0 again, since the rule is skipped when the zone stays
        // the same.
        editState().CUR_Zone = 0;
        transport().A_CSZ_ON = false;
        transport().NRPN_1 = 0;  // each case's message carries its whole address
        setStatus(0, c.left);
        // The new zone starts at 2, a value the rule does not assign, so an untouched Status can
        // be told from a written one.
        setStatus(1, 2);
        CommandModule::Edit_Zone(1);
        const auto changes = nrpnNow();
        if (c.expected < 0) {
            EXPECT_EQ(status(1), 2) << c.left;
            EXPECT_TRUE(changes.empty()) << c.left;
        } else {
            EXPECT_EQ(status(1), c.expected) << c.left;
            ASSERT_EQ(changes.size(), 1U) << c.left;
            EXPECT_EQ(changes[0].object, 5);
            // The message addresses the zone being entered, 1, not the one being left.
            EXPECT_EQ(changes[0].sub, 1);
            EXPECT_EQ(changes[0].value(), c.expected);
        }
        EXPECT_EQ(editState().CUR_Zone, 1);
        EXPECT_EQ(windowsNow(), Log{"zone 1"});
    }
}

TEST_F(NavigationZones, TheSameZoneSkipsTheRuleButIsSelectedAndAskedFor) {
    // Had the rule run on the same zone, Status 1 would have become 5; the check for 1 below
    // depends on that.
    setStatus(1, 1);
    setStatus(2, 2);
    editState().CUR_Zone = 1;
    CommandModule::Edit_Zone(1);
    EXPECT_EQ(sentNow(), Log{"ask 11 0 0 2 1"});
    EXPECT_EQ(windowsNow(), Log{"zone 1"});
    EXPECT_EQ(status(1), 1);

    // Now zone 1, still with Status 1, is really left, so zone 2 goes from 2 to 5. Its request
    // falls within the delay started by the first call and leaves after 100 ms.
    CommandModule::Edit_Zone(2);
    EXPECT_EQ(status(2), 5);
    EXPECT_EQ(nrpnNow().size(), 1U) << "the Status change goes out at once; the zone request waits";
    clock.advance(100);
    EXPECT_EQ(sentNow(), Log{"ask 11 0 0 2 2"});
}

TEST_F(NavigationZones, OffLineTheStatusRuleChangesTheSetupInEditAndSendsNothing) {
    MIDI_Module::Set_OnOffLine(false);
    // With Status 6 on the zone left, the edit copy of zone 2 has to become 6 even though there is
    // no instrument to tell.
    setStatus(0, 6);
    CommandModule::Edit_Zone(2);
    EXPECT_EQ(status(2), 6);
    EXPECT_TRUE(nrpnNow().empty());
}

TEST_F(NavigationZones, WithTheSetupPageHandlerAttachedTheStatusGoesThroughItsControl) {
    struct Page : ParameterDomains::DomainPage {
        void ValueChanged(const ParameterDomains::ParameterEvent& e) override {
            events.push_back(std::to_string(e.layer) + " " + std::to_string(e.index) + " " + std::to_string(e.value));
        }
        Log events;
    } page;
    ParameterDomains::attachPage(&page, ParameterDomains::kSetup);
    setStatus(0, 1);
    CommandModule::Edit_Zone(2);
    // Zone 2, parameter index 2, value 5: the result of leaving a zone with Status 1, handed to
    // the page in place of a direct send.
    EXPECT_EQ(page.events, Log{"2 2 5"});
    EXPECT_TRUE(nrpnNow().empty()) << "the page stores and sends it";
}

TEST_F(NavigationZones, ZonesOutsideTheSetupRangeAreIgnored) {
    // One below and one above the range 0 to 15; neither may move the current zone or send a
    // message.
    for (int zone : {-1, 16}) CommandModule::Edit_Zone(zone);
    EXPECT_EQ(editState().CUR_Zone, 0);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(NavigationCommands, EditSetupOpensTheEditorOrAsksForBaseAndCurrentZone) {
    CommandModule::Edit_Setup(true);
    EXPECT_EQ(windowsNow(), Log{"show SetupWin 0 0"});
    EXPECT_TRUE(sentNow().empty());
    editState().CUR_Zone = 3;
    transport().NRPN_1 = 4;
    CommandModule::Edit_Setup(false);
    // The setup's base is asked for first, then the current zone, 3. Both leave at once, without
    // the delay used when stepping through zones.
    EXPECT_EQ(sentNow(), (Log{"ask 11 0 0 0 0", "ask 11 0 0 2 3"}));
    EXPECT_EQ(windowsNow(), Log{"context 200"});
    EXPECT_EQ(transport().NRPN_1, 0);
}

// ---- effect chains

TEST_F(NavigationCommands, EffectChainKindsNameTheChainThatIsEntered) {
    struct Case {
        int kind;
        int layer;
        int chain;
    };
    // Kinds 501 to 503 name fixed chains, 32 to 34, and ignore the layer; 504 takes the layer
    // number as the chain. The unknown kind 777 keeps the chain already current, so its expected
    // 31 comes from the row before it and the order of the rows matters.
    const Case cases[] = {{501, 4, 32}, {502, 4, 33}, {503, 4, 34}, {504, 4, 4}, {504, 31, 31}, {777, 4, 31}};
    editState().CUR_CHANNEL = 2;
    for (const Case& c : cases) {
        CommandModule::Edit_FXChain(c.kind, c.layer, false);
        EXPECT_EQ(editState().Cur_Chain, c.chain) << c.kind;
        const std::string chain = std::to_string(c.chain);
        EXPECT_EQ(sentNow(), (Log{"cmd 12 2 " + chain, "ask 13 0 2 0 " + chain})) << c.kind;
    }
}

TEST_F(NavigationCommands, OpeningTheChainEditorHidesTheSelectorAndShowsItAgainAfterwards) {
    HUB().attach<CommandModule::EffectChainSelector>(&windows);
    CommandModule::Edit_FXChain(504, 6, true);
    // The selector is hidden before the editor appears and shown again, modally, once the editor
    // call has returned.
    EXPECT_EQ(windowsNow(), (Log{"hide", "FXWin 6", "selector modal"}));
    EXPECT_EQ(sentNow(), Log{"cmd 12 0 6"}) << "the editor asks for its chain itself";

    // With no selector attached, the command just opens the editor; there is nothing to hide or
    // bring back.
    HUB().detach<CommandModule::EffectChainSelector>(&windows);
    CommandModule::Edit_FXChain(503, 6, true);
    EXPECT_EQ(windowsNow(), Log{"FXWin 6"});
}

}  // namespace
