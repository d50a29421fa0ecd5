// The spoken interface's commands: the layer summary lines, what each command sends to the
// instrument and in which order, which dialogs they open, and the master write question.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "access/roz_class.h"
#include "access/vim_menu/engine_refresh.h"
#include "access/vim_menu/vims_commands.h"
#include "access/vims_module.h"
#include "editing/layer/layer_value_handlers.h"
#include "editing/layer/layer_values_in_store.h"
#include "editing/program/commands/navigation_commands.h"
#include "editing/program/commands/stored_object_commands.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/protocol_state.h"
#include "model/core/change_hub.h"
#include "model/core/window_openers.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_summary_view.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/parameters/layer_parameter_description.h"
#include "model/parameters/parameter_store.h"
#include "model/setup/setup_parameter_description.h"
#include "model/setup_fields/master_parameter_description.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "params/tables/value_tables/tables_state.h"
#include "platform/dialogs/dialogs.h"
#include "support/sent_midi.h"
#include "support/store_fixtures.h"
#include "support/setup_value_seed.h"
#include "support/write_seam.h"

namespace {

using Lines = std::vector<std::string>;

// Runs without the store fixture, on a tile passed in by hand. The layer number goes in counted
// from 0 and is spoken plus one, so 31 reads Layer 32. Each row expects five lines: a layer
// without a second key map gets an empty fourth line, not a shorter list.
TEST(VimsLayerInfoLines, FiveLinesFromTheTileWithNoteNamesOfTheKeyRange) {
    struct Case {
        const char* name;
        int layer;
        VIMS_Module::LayerInfoTile tile;
        Lines lines;
    };
    // A key's octave is key / 12 - 1: 60 gives C4, 72 gives C5, 0 gives C-1, and 127 = 10 * 12 + 7
    // gives G9. The trailing space in "Stereo No " is part of the expected text, as the lines are
    // compared exactly.
    const std::vector<Case> cases = {
        {"stereo, middle keys", 0, {"Grand", "12 Piano L", "13 Piano R", 60, 72},
         {" Layer 1 Grand", "Stereo Yes", "KeyMap 1 12 Piano L", "KeyMap 2 13 Piano R", "Key Zone C4 to C5"}},
        {"one key map, whole keyboard", 31, {"Pad", "7 Strings", "", 0, 127},
         {" Layer 32 Pad", "Stereo No ", "KeyMap 1 7 Strings", "", "Key Zone C-1 to G9"}},
        {"no first key map", 4, {"", "", "", 61, 61},
         {" Layer 5 ", "Stereo No ", "KeyMap 1 ", "", "Key Zone C#4 to C#4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VIMS_Module::LayerInfoLines(c.layer, c.tile), c.lines);
    }
}

// A sent message as text: "ask type id c d e" for a section request, the hex bytes otherwise.
std::string describeSent(const platform::ByteBuffer& m) {
    // The length alone does not mark a request: the master store message has 12 bytes too, but
    // carries 11 hex at byte 10 and so falls through to the hex form. The id is two 7-bit halves,
    // high half first, so halves 1 and 2 would read 1 * 128 + 2 = 130.
    if (m.size() == 12 && m.u8(10) == 0) {
        return "ask " + std::to_string(m.u8(4)) + " " + std::to_string(m.u8(5) * 128 + m.u8(6)) + " " +
               std::to_string(m.u8(7)) + " " + std::to_string(m.u8(8)) + " " + std::to_string(m.u8(9));
    }
    static const char* const kHex = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < m.size(); ++i) {
        // Each byte becomes two digits, high nibble first, with a space before all but the first,
        // so byte n starts at character 3 * n. The master write test cuts its text by that rule.
        out += (i ? " " : "") + std::string{kHex[m.u8(i) >> 4], kHex[m.u8(i) & 15]};
    }
    return out;
}

// Logs what the commands open in place of real windows, in one list, so the order across windows
// can be compared. The info window reports itself closed on each query, and the rename calls leave
// no trace here.
class RecordingCommandWindows : public WindowOpeners {
public:
    Lines log;
    void WritePRG_ShowMe(int id, int, const std::string&, int) override { log.push_back("WritePRG " + std::to_string(id)); }
    void WriteSTP_ShowMe(int id, int, const std::string&, int) override { log.push_back("WriteSTP " + std::to_string(id)); }
    void WriteAlg_ShowMe(int) override { log.push_back("WriteAlg"); }
    bool VinfoP_Open() const override { return false; }
    void VinfoP_Close() override { log.push_back("info close"); }
    void VinfoP_ShowMeObj(int id) override { log.push_back("info " + std::to_string(id)); }
    void RenameProgramHere() override {}
    void RenameSetupHere() override {}
    void LAYR_RenameMe() override {}
};

class RecordingModeBar : public VIMS_Module::ModeBarView {
public:
    std::vector<int> modes;
    void SelectMode(int mode) override { modes.push_back(mode); }
};

class VimsCommandsTest : public store_fixtures::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        Program_Banks_Module::MakeEditPrograms();
        // A confirmed master write sends nothing off line, and the write test ends with this flag
        // false, so it is set anew before each test.
        MIDI_Module::Set_OnOffLine(true);
        changeHub().attach<WindowOpeners>(&windows);
    }
    void TearDown() override {
        // The hub was given the address of a member, so it has to let go of it before the fixture
        // is destroyed.
        changeHub().detach<WindowOpeners>(&windows);
        StoreTest::TearDown();
    }
    // Reading empties the recorder, so a second call returns just what was sent in between. The
    // table tests rely on this to compare each row's messages alone.
    Lines sentNow() {
        Lines out;
        for (const platform::ByteBuffer& m : sent.messages) out.push_back(describeSent(m));
        sent.messages.clear();
        return out;
    }
    // The value is the MIDI channel counted from 1, while CUR_CHANNEL counts from 0.
    static void setZoneChannel(int zone, int value) {
        test_support::setupSeed(zone, setup_parameters::kChannel) = value;
    }

    VIMS_Module::Commands commands;
    test_support::SentMidi sent;
    RecordingCommandWindows windows;
};

TEST_F(VimsCommandsTest, EditProgramInSetupModeEditsTheProgramOnTheCurrentZonesOwnChannel) {
    editState().ZR5_Mode = 1;
    editState().CUR_Zone = 3;
    setZoneChannel(3, 7);  // zone 3 plays MIDI channel 7, channel index 6
    commands.CMD_ProgramEdit();
    EXPECT_EQ(editState().CUR_CHANNEL, 6);
    const Lines sentLines = sentNow();
    ASSERT_GE(sentLines.size(), 2U);
    EXPECT_EQ(sentLines[0], "ask 2 0 6 0 0") << "the channel change asks for its program common";
    EXPECT_EQ(sentLines[1], "ask 2 0 6 3 0") << "then the summary of that channel's program";
    // No request may use the zone number, 3, as the channel. The space after the 3 closes the
    // field, so channel 30 or 31 would not match by accident.
    for (const std::string& line : sentLines) EXPECT_EQ(line.find("ask 2 0 3 "), std::string::npos) << line;
}

// The mode is not set here, so the test relies on the fixture starting in program mode. Zone 5's
// channel 9 is a decoy that must not move CUR_CHANNEL. As the channel stays, no request for a
// program common comes first, and the summary of channel 2 is the first message.
TEST_F(VimsCommandsTest, EditProgramInProgramModeKeepsTheChannel) {
    editState().CUR_CHANNEL = 2;
    editState().CUR_Zone = 5;
    setZoneChannel(5, 9);
    commands.CMD_ProgramEdit();
    EXPECT_EQ(editState().CUR_CHANNEL, 2);
    const Lines sentLines = sentNow();
    ASSERT_FALSE(sentLines.empty());
    EXPECT_EQ(sentLines[0], "ask 2 0 2 3 0");
}

TEST_F(VimsCommandsTest, EditProgramUnderGeneralMidiShowsTheRefusal) {
    New_MasterModule::MasterValueWrites::put(test_seam::key, master_parameters::kGeneralMidi, 1);
    commands.CMD_ProgramEdit();
    EXPECT_EQ(dialogs.messages, Lines{CommandModule::kGeneralMidiRefusal});
}

TEST_F(VimsCommandsTest, EditSetupAsksForTheBaseThenTheSummaryWithTheFullAddressNext) {
    // Starts from a value other than 0, so the check for 0 below passes only if the command resets
    // it.
    protocolState().NRPN_1 = 15;
    commands.CMD_SetupEdit();
    EXPECT_EQ(sentNow(), (Lines{"ask 11 0 0 0 0", "ask 11 0 0 3 0"}));
    EXPECT_EQ(protocolState().NRPN_1, 0);
    EXPECT_TRUE(windows.log.empty());
}

TEST_F(VimsCommandsTest, WriteSetupOpensTheDialogOnlyForASetupId) {
    // 0 is not a setup id. The check on dialogs at the end covers this call too: no window opens
    // and no message is shown.
    editState().CUR_SetNo = 0;
    commands.CMD_STP_WriteSetup();
    EXPECT_TRUE(windows.log.empty());
    editState().CUR_SetNo = 129;
    commands.CMD_STP_WriteSetup();
    EXPECT_EQ(windows.log, Lines{"WriteSTP 129"});
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(VimsCommandsTest, AYesToWriteMasterSettingsMakesTheInstrumentStoreThemNoAndCancelSendNothing) {
    struct Case {
        const char* name;
        void (VIMS_Module::Commands::*command)();
        // The scripted button: 0 is Yes, 1 is No, 2 is Cancel.
        int answer;
        bool online;
        bool stores;
    };
    const std::vector<Case> cases = {
        {"table, Yes", &VIMS_Module::Commands::CMD_MST_WriteMasterTable, 0, true, true},
        {"MIDI, Yes", &VIMS_Module::Commands::CMD_MST_WriteMasterMIDI, 0, true, true},
        {"table, No", &VIMS_Module::Commands::CMD_MST_WriteMasterTable, 1, true, false},
        {"MIDI, Cancel", &VIMS_Module::Commands::CMD_MST_WriteMasterMIDI, 2, true, false},
        {"table, Yes off line", &VIMS_Module::Commands::CMD_MST_WriteMasterTable, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MIDI_Module::Set_OnOffLine(c.online);
        dialogs.questions.clear();
        dialogs.questionAnswers = {c.answer};
        (commands.*c.command)();
        // Asked off line too: the last row answers Yes, and just the sending is left out.
        EXPECT_EQ(dialogs.questions, Lines{"Write Master Settings?"});
        const Lines out = sentNow();
        if (!c.stores) {
            EXPECT_TRUE(out.empty());
            continue;
        }
        ASSERT_EQ(out.size(), 1U);  // F0 07 model device, then master, id 0, the store op
        EXPECT_EQ(out[0].substr(0, 5), "F0 07");
        // Four bytes of three characters each are skipped, 4 * 3 = 12, so the model and device
        // bytes are not checked. What stays is type 4, zeros, then 11 hex at byte 10 and the
        // closing F7.
        EXPECT_EQ(out[0].substr(12), "04 00 00 00 00 00 11 F7");
    }
}

TEST_F(VimsCommandsTest, TheRefreshRequestsAskForTheirSectionAndResetTheAddress) {
    struct Case {
        const char* name;
        void (VIMS_Module::Commands::*request)();
        Lines sent;
    };
    const std::vector<Case> cases = {
        {"master MIDI", &VIMS_Module::Commands::RequestMasterMidi, {"ask 4 0 0 0 0"}},
        {"master effects", &VIMS_Module::Commands::RequestMasterFx, {"ask 4 0 0 1 0"}},
        {"setup effects", &VIMS_Module::Commands::RequestSetupFx, {"ask 11 0 0 1 0"}},
        {"setup in edit", &VIMS_Module::Commands::RequestSetupInEdit, {"ask 11 0 0 0 0", "ask 11 0 0 2 2"}},
        {"program common", &VIMS_Module::Commands::RequestProgramCommon, {"ask 2 0 5 0 0", "ask 2 0 5 3 0"}},
    };
    // Both numbers show up in the expected text: channel 5 in the two program requests, zone 2 at
    // the end of the second setup-in-edit request. The first three rows carry neither.
    editState().CUR_CHANNEL = 5;
    editState().CUR_Zone = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        protocolState().NRPN_1 = 14;
        (commands.*c.request)();
        EXPECT_EQ(sentNow(), c.sent);
        EXPECT_EQ(protocolState().NRPN_1, 0);
    }
}

TEST_F(VimsCommandsTest, LayerInfoReadsTheTilesRecordOrGivesOneEmptyLineForAnOrganProgram) {
    editState().CUR_CHANNEL = 1;
    LayerSummary::Set_NameCap(1, 2, "Warm");
    // The third argument picks the key map, 0 for the first and 1 for the second. Id 0 in the
    // second means there is none, hence "Stereo No " and the empty fourth line.
    LayerSummary::Set_KeyMap(1, 2, 0, 21);
    LayerSummary::Set_KeyMap(1, 2, 1, 0);
    LayerSummary::Set_KeyZone(1, 2, 0, 127);
    const Lines lines = commands.CMD_LAY_LayerInfo(2);
    ASSERT_EQ(lines.size(), 5U);
    EXPECT_EQ(lines[0], " Layer 3 Warm");
    EXPECT_EQ(lines[1], "Stereo No ");
    EXPECT_EQ(lines[2].rfind("KeyMap 1 21 ", 0), 0U) << lines[2];
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], "Key Zone C-1 to G9");
    // The flag is held per channel, and 1 is the current one. The tile's values are still in
    // place, yet one empty line is all that comes back.
    editState().QH7_MODE[1] = true;
    EXPECT_EQ(commands.CMD_LAY_LayerInfo(2), Lines{""});
}

// Layer Info says what the layer holds now: a key map, stereo or key zone edited after the summary
// was received is spoken from the layer's values, whether a control or the store took the edit; what
// was not edited since, and everything after the next summary, is spoken as received.
TEST_F(VimsCommandsTest, LayerInfoSpeaksTheLayerAsEditedSinceTheSummaryWasReceived) {
    using namespace layer_parameters;
    constexpr int kChannel = 1;
    constexpr int kLayer = 2;
    editState().CUR_CHANNEL = kChannel;
    // A channel flagged here would answer with one empty line, so the flags are cleared first.
    editState().QH7_MODE.fill(false);
    New_ProgramModule::Initialize_STSLAY();
    New_ProgramModule::InstallLayerValueHandlers();
    // Removes the handlers when the test ends, also when an ASSERT returns early; otherwise they
    // would stay installed for the tests that follow.
    struct Handlers {
        ~Handlers() { New_ProgramModule::RemoveLayerValueHandlers(); }
    } handlers;
    auto storeSet = [](int parameter, int value) {
        (void)parameter_store::parameterStore().set(Layer_Module::LayerKey(kChannel, kLayer, parameter), value);
    };
    auto controlSet = [](int parameter, int value) {
        New_ProgramModule::layerControl(parameter)->PutValue(kChannel, kLayer, value);
    };
    auto receiveSummary = [] {
        LayerSummary::Set_NameCap(kChannel, kLayer, "Warm");
        LayerSummary::Set_KeyMap(kChannel, kLayer, 0, 21);
        LayerSummary::Set_KeyMap(kChannel, kLayer, 1, 22);
        LayerSummary::Set_KeyZone(kChannel, kLayer, 36, 96);
    };
    // The layer's values as the summary gives them.
    auto holdLayer = [&storeSet] {
        for (const auto& [parameter, value] : {std::pair{kKeyMap1, 21}, {kStereo, 1}, {kKeyMap2, 22},
                                               {kKeyZoneLow, 36}, {kKeyZoneHigh, 96}}) {
            storeSet(parameter, value);
        }
    };
    auto info = [this] {
        Lines lines = commands.CMD_LAY_LayerInfo(kLayer);
        // Only the id of each key map: its name comes from the key map list.
        for (std::size_t i : {2U, 3U}) {
            // "KeyMap 1 " is 9 characters long, so the search for a space starts at the id, and
            // "KeyMap 1 21 Name" becomes "KeyMap 1 21". When no space is found, as in an empty
            // line, the line stays whole.
            if (i < lines.size()) lines[i] = lines[i].substr(0, lines[i].find(' ', 9));
        }
        return lines;
    };
    const Lines received = {" Layer 3 Warm", "Stereo Yes", "KeyMap 1 21", "KeyMap 2 22", "Key Zone C2 to C7"};

    struct Case {
        const char* name;
        int parameter;
        int value;
        bool hasControl;  // the layer's value controls hold one (the key zone has its own window)
        Lines lines;
    };
    // Each row edits one value, and the lines it does not concern must stay as received. Stereo
    // off changes two lines: the second key map's line goes empty though its id is still 22. Key
    // 120 reads C9, as 120 / 12 - 1 = 9.
    const std::vector<Case> cases = {
        {"key map 1", kKeyMap1, 3, true, {" Layer 3 Warm", "Stereo Yes", "KeyMap 1 3", "KeyMap 2 22", "Key Zone C2 to C7"}},
        {"key map 2", kKeyMap2, 4, true, {" Layer 3 Warm", "Stereo Yes", "KeyMap 1 21", "KeyMap 2 4", "Key Zone C2 to C7"}},
        {"stereo off", kStereo, 0, true, {" Layer 3 Warm", "Stereo No ", "KeyMap 1 21", "", "Key Zone C2 to C7"}},
        {"low key", kKeyZoneLow, 0, false, {" Layer 3 Warm", "Stereo Yes", "KeyMap 1 21", "KeyMap 2 22", "Key Zone C-1 to C7"}},
        {"high key", kKeyZoneHigh, 120, false, {" Layer 3 Warm", "Stereo Yes", "KeyMap 1 21", "KeyMap 2 22", "Key Zone C2 to C9"}},
    };
    for (const bool byControl : {false, true}) {
        for (const Case& c : cases) {
            if (byControl && !c.hasControl) continue;
            SCOPED_TRACE(std::string(c.name) + (byControl ? ", through a control" : ", in the store"));
            // The order matters: the values are put back before the summary arrives, so they are
            // older than it and the row starts from the received lines. This also undoes the edit
            // of the row before.
            holdLayer();
            receiveSummary();
            ASSERT_EQ(info(), received);
            if (byControl) {
                controlSet(c.parameter, c.value);
            } else {
                storeSet(c.parameter, c.value);
            }
            EXPECT_EQ(info(), c.lines);
        }
    }

    // A summary received after the edit is spoken as received, though the layer's values differ.
    storeSet(kKeyMap1, 5);
    // Stays in the store while the summary says 36, so speaking the layer's own value would give
    // A#-1 in place of C2.
    storeSet(kKeyZoneLow, 10);
    receiveSummary();
    EXPECT_EQ(info(), received);

    // An edit on another channel, or of a value the tiles do not show, leaves what is spoken.
    (void)parameter_store::parameterStore().set(Layer_Module::LayerKey(kChannel + 1, kLayer, kKeyMap1), 7);
    // This edit is on the same channel and layer, so it is the choice of parameter that keeps the
    // lines unchanged.
    storeSet(kLevel, -6);
    EXPECT_EQ(info(), received);
}

TEST_F(VimsCommandsTest, AZoneDeletedAsksAgainForTheSetupOnlyWhileTheSetupPageListIsOpen) {
    // Getting the engine makes it if there is none yet, so it is there to hear the notices below.
    RozClass& engine = VIMS_Module::VIMC();
    editState().CUR_Zone = 1;
    changeHub().notify({Subject::SetupZoneDeleted, kAny, 3});
    EXPECT_TRUE(sentNow().empty());
    engine.LBOX[2].Visible = true;
    engine.LBOX[2].Mode = "Edit Setup";
    changeHub().notify({Subject::SetupZoneDeleted, kAny, 3});
    // The notice named zone 3, but the request ends in 1, the current zone.
    EXPECT_EQ(sentNow(), (Lines{"ask 11 0 0 0 0", "ask 11 0 0 2 1"}));
}

// The composition root attaches the run's engine as the list menu's refresh when it is made and
// detaches it at its reset; an engine made again is attached again.
TEST_F(VimsCommandsTest, TheRunsEngineIsTheListMenusRefreshFromItsMakingToItsReset) {
    VIMS_Module::reset();
    EXPECT_FALSE(changeHub().isOpen<VIMmenu::EngineRefresh>());
    RozClass& engine = VIMS_Module::VIMC();
    VIMmenu::EngineRefresh* refresh = changeHub().view<VIMmenu::EngineRefresh>();
    ASSERT_EQ(refresh, &engine);
    editState().CUR_Zone = 1;
    // Called through the interface, this ends in the same two requests as a deleted zone, with the
    // current zone last.
    refresh->Poke_SetupWin();
    EXPECT_EQ(sentNow(), (Lines{"ask 11 0 0 0 0", "ask 11 0 0 2 1"}));
    VIMS_Module::reset();
    EXPECT_FALSE(changeHub().isOpen<VIMmenu::EngineRefresh>());
    EXPECT_EQ(changeHub().view<VIMmenu::EngineRefresh>(), &VIMS_Module::VIMC());
}

TEST_F(VimsCommandsTest, TheModeSwitchReachesTheMainWindowsModeBarWhenOneIsAttached) {
    commands.SelectMode(1);  // none attached: nothing happens
    RecordingModeBar bar;
    changeHub().attach<VIMS_Module::ModeBarView>(&bar);
    commands.SelectMode(0);
    commands.SelectMode(1);
    changeHub().detach<VIMS_Module::ModeBarView>(&bar);
    // The call made before the bar was attached is not replayed to it.
    EXPECT_EQ(bar.modes, (std::vector<int>{0, 1}));
}

}  // namespace
