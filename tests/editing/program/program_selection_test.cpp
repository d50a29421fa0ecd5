// Selecting a program on a channel, seen from every place that shows it: the channel's button, the
// spoken list interface, the open mixer and properties window, the spoken words; ids and channels
// that are not the editor's are ignored, also when they come from a received program change.
// Selecting a channel heads the program grid with it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editing/program/display/channel_selection.h"
#include "editing/program/display/program_display.h"
#include "editing/program/display/program_on_channel.h"
#include "editing/program/display/program_selection_display.h"
#include "midi/protocol/exchange/windows/transfer_windows.h"
#include "midi/protocol/inbound/incoming_controllers.h"
#include "midi/transport.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "platform/notices/notices.h"
#include "platform/notices/speech.h"
#include "support/program_browser_fixture.h"
#include "support/sent_midi.h"

namespace {

using program_browser_fixture::Log;
using ZR5_Program_Setup_Module::Select_Prg_Program;

// Every window a selection reaches, recording in one log.
struct Windows {
    // The program browser's display shows the program it hears of.
    void openDisplay() {
        display = changeHub().subscribe({Subject::ProgramBrowserShown}, [this](const Change& c) {
            const ProgramDisplay::LcdCaptions lcd = ProgramDisplay::ChannelProgramLcd(c.channel);
            log.push_back("name " + lcd.nameCap);
            log.push_back("line0 " + lcd.lines[0] + "|line3 " + lcd.lines[3]);
        });
    }
    // The channel bar and the spoken list interface listen to the recorded texts.
    void listen() {
        captions = changeHub().subscribe({Subject::ChannelCaption}, [this](const Change& c) {
            const std::size_t channel = static_cast<std::size_t>(c.channel);
            log.push_back("button " + std::to_string(c.channel) + " " + editState().ChanCaption[channel]);
        });
        spoken = changeHub().subscribe({Subject::SpokenChannel}, [this](const Change& c) {
            const std::size_t channel = static_cast<std::size_t>(c.channel);
            log.push_back("spoken " + std::to_string(c.channel) + " " + editState().ChanTitle[channel]);
        });
    }
    // The mixer's strip, the program grid's row and the program properties window hear a selection.
    void listenToSelections() {
        using Text = std::function<std::string(const Change&)>;
        const auto n = [](int v) { return std::to_string(v); };
        for (const Text& text : {Text([n](const Change& c) { return "mixer " + n(c.channel) + " " + n(c.value); }),
                                 Text([n](const Change& c) { return "row " + n(c.value); }),
                                 Text([n](const Change& c) { return "properties " + n(c.value); })}) {
            selections.push_back(changeHub().subscribe({Subject::ProgramSelected},
                                                       [this, text](const Change& c) { log.push_back(text(c)); }));
        }
    }
    void SetGridHeading(const std::string& heading) { log.push_back("heading " + heading); }
    Log log;
    Subscription display;
    Subscription captions;
    Subscription spoken;
    std::vector<Subscription> selections;
    // The program grid heads itself with the channel that became current.
    Subscription channelChange;
};

class ProgramSelection : public program_browser_fixture::ProgramStoreTest {
protected:
    void SetUp() override {
        ProgramStoreTest::SetUp();
        platform::setSpeech(&speech);
        platform::setNotices(&notices);
        hold(1, "Soft Keys", 3);
        hold(301, "Organ", 1, true);
        hold(3200, "Choir", 2);
    }
    void TearDown() override {
        platform::setNotices(nullptr);
        platform::setSpeech(nullptr);
        ProgramStoreTest::TearDown();
    }
    // Attaches every window, as when the mixer and properties window are open.
    void attachAll() {
        ChangeHub& hub = changeHub();
        windows.openDisplay();
        windows.listen();
        windows.listenToSelections();
        windows.channelChange = hub.subscribe({Subject::CurrentChannel}, [this](const Change& change) {
            windows.SetGridHeading(ZR5_Program_Setup_Module::channelHeading(change.channel));
        });
        hub.attach<TransferWindows::View>(&display);
    }

    Windows windows;
    ZR5_Program_Setup_Module::ProgramSelectionDisplay display;
    platform::RecordingSpeech speech;
    platform::RecordingNotices notices;
};

TEST_F(ProgramSelection, EveryPlaceShowsTheProgramInOrder) {
    attachAll();
    editState().SpeachON = true;
    struct Case {
        int channel;
        int id;
        Log expected;
    };
    const Case cases[] = {
        {0, 1, {"name Soft Keys", "line0 BS1: 001   Soft Keys|line3 Layers: 3", "button 0 01:  BS1: 001   Soft Keys",
                "spoken 0 BS1: 001   Soft Keys", "mixer 0 1", "row 1", "properties 1"}},
        {4, 301, {"name Organ", "line0 CKS: 045   Organ|line3 -QH7-", "button 4 05:  CKS: 045   Organ     -QH7-",
                  "spoken 4 CKS: 045   Organ     -QH7-", "mixer 4 301", "row 301", "properties 301"}},
        {15, 3200, {"name Choir", "line0 VSA: 000   Choir|line3 Layers: 2", "button 15 16:  VSA: 000   Choir",
                    "spoken 15 VSA: 000   Choir", "mixer 15 3200", "row 3200", "properties 3200"}},
        {2, 5120, {"name ", "line0 : 000   |line3 ", "button 2 03:  : 000   ", "spoken 2 : 000   ", "mixer 2 5120",
                   "row 5120", "properties 5120"}},
    };
    for (const Case& c : cases) {
        windows.log.clear();
        Select_Prg_Program(c.channel, c.id);
        EXPECT_EQ(windows.log, c.expected) << c.id;
        EXPECT_EQ(editState().CUR_Prg[static_cast<std::size_t>(c.channel)], c.id);
    }
    EXPECT_EQ(speech.spoken, (Log{"1Soft Keys", "301Organ", "3200Choir", "5120"}));
}

// The name line, the channel's button and title and the spoken words show a name as every name
// shows: without a control byte and without its fill.
TEST_F(ProgramSelection, EveryPlaceShowsANameWithoutControlBytesOrFill) {
    hold(2, "Ctl\x01Name\x02", 3);
    hold(3, "Instr Organ 003     ", 3);
    attachAll();
    editState().SpeachON = true;
    Select_Prg_Program(0, 2);
    Select_Prg_Program(1, 3);
    EXPECT_EQ(windows.log, (Log{"name Ctl Name", "line0 BS1: 002   Ctl Name|line3 Layers: 3",
                                "button 0 01:  BS1: 002   Ctl Name",
                                "spoken 0 BS1: 002   Ctl Name", "mixer 0 2", "row 2", "properties 2",
                                "name Instr Organ 003", "line0 BS1: 003   Instr Organ 003|line3 Layers: 3",
                                "button 1 02:  BS1: 003   Instr Organ 003", "spoken 1 BS1: 003   Instr Organ 003",
                                "mixer 1 3", "row 3", "properties 3"}));
    EXPECT_EQ(speech.spoken, (Log{"2Ctl Name", "3Instr Organ 003"}));
}

TEST_F(ProgramSelection, WithNoWindowsOpenOnlyTheSelectionChanges) {
    Select_Prg_Program(3, 301);
    EXPECT_EQ(editState().CUR_Prg[3], 301);
    EXPECT_TRUE(speech.spoken.empty()) << "speech is off";
}

TEST_F(ProgramSelection, TheSameWordsAreSpokenOnce) {
    editState().SpeachON = true;
    Select_Prg_Program(0, 1);
    Select_Prg_Program(0, 1);
    Select_Prg_Program(1, 1);
    Select_Prg_Program(0, 301);
    EXPECT_EQ(speech.spoken, (Log{"1Soft Keys", "301Organ"}));
}

TEST_F(ProgramSelection, IdsAndChannelsThatAreNotTheEditorsAreIgnored) {
    attachAll();
    editState().CUR_Prg.fill(7);
    const struct {
        int channel;
        int id;
        bool named;
    } cases[] = {{0, -1, true}, {0, 5121, true}, {0, 16383, true}, {-1, 1, false}, {16, 1, false}};
    for (const auto& c : cases) {
        Select_Prg_Program(c.channel, c.id);
        EXPECT_TRUE(windows.log.empty()) << c.channel << " " << c.id;
        EXPECT_EQ(notices.log.notices().empty(), !c.named) << c.id;
        notices.log.clear();
    }
    EXPECT_EQ(editState().CUR_Prg[0], 7);
    EXPECT_EQ(editState().CUR_Prg[16], 7);
}

TEST_F(ProgramSelection, AReceivedProgramChangeBeyondTheStoreIsIgnored) {
    attachAll();
    editState().CUR_Prg[0] = 7;
    auto receive = [](int bank, int program) {
        ZR5_MIDI_Module::Accept_CC({0xB0, ZR5_MIDI_Module::kBankSelectLsb, static_cast<std::uint8_t>(bank)});
        ZR5_MIDI_Module::Accept_PC({0xC0, static_cast<std::uint8_t>(program)});
    };
    receive(127, 127);  // id 16383
    EXPECT_EQ(editState().CUR_Prg[0], 7);
    EXPECT_TRUE(windows.log.empty());
    EXPECT_EQ(notices.log.notices().size(), 1u);

    receive(40, 0);  // id 5120, the last program
    EXPECT_EQ(editState().CUR_Prg[0], 5120);
    EXPECT_FALSE(windows.log.empty());
}

TEST_F(ProgramSelection, AnotherChannelHeadsTheGridTheSameOneDoesNot) {
    attachAll();
    editState().CUR_Prg[5] = 1;
    test_support::SentMidi sent;
    editState().ZR5_Mode = 1;  // setup mode: nothing is sent, the screen follows
    ZR5_Program_Setup_Module::Select_Prg_Channel(5);
    EXPECT_TRUE(sent.messages.empty());
    ASSERT_FALSE(windows.log.empty());
    EXPECT_EQ(windows.log[0], "heading Channel: 5");
    EXPECT_EQ(windows.log[3], "button 5 06:  BS1: 001   Soft Keys");

    windows.log.clear();
    editState().ZR5_Mode = 0;
    ZR5_Program_Setup_Module::Select_Prg_Channel(5);
    EXPECT_EQ(sent.messages.size(), 1u) << "the channel command goes again";
    EXPECT_TRUE(windows.log.empty()) << "the same channel changes nothing on screen";
}

// What a window opening an editor takes as current goes unannounced and unsent; values outside the
// channels change nothing.
TEST_F(ProgramSelection, WhatAWindowTakesAsCurrentIsSilent) {
    attachAll();
    test_support::SentMidi sent;
    EditState& state = editState();
    state.CUR_LAYER = 4;
    state.CUR_SetNo = 0;
    state.CUR_Prg[3] = 0;
    state.CUR_Prg[4] = 44;

    ZR5_Program_Setup_Module::TakeChannel(7);
    for (const int outside : {-1, 16}) {
        ZR5_Program_Setup_Module::TakeChannel(outside);
        ZR5_Program_Setup_Module::EnsureChannelProgram(outside);
    }
    ZR5_Program_Setup_Module::TakeFirstLayer();
    ZR5_Program_Setup_Module::EnsureCurrentSetup();
    for (const int channel : {3, 4}) ZR5_Program_Setup_Module::EnsureChannelProgram(channel);

    EXPECT_EQ(state.CUR_CHANNEL, 7);
    EXPECT_EQ(state.CUR_LAYER, 0);
    EXPECT_EQ(state.CUR_SetNo, 1);
    EXPECT_EQ(state.CUR_Prg[3], 1);
    EXPECT_EQ(state.CUR_Prg[4], 44) << "a program already chosen stays";
    EXPECT_EQ(state.CUR_Prg[16], 0);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_TRUE(windows.log.empty());

    state.CUR_SetNo = 12;
    ZR5_Program_Setup_Module::EnsureCurrentSetup();
    EXPECT_EQ(state.CUR_SetNo, 12);
}

}  // namespace
