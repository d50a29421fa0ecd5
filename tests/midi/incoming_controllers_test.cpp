// Incoming controller and program-change messages: the values kept per channel, the program shown
// as selected, and the windows that follow a channel's controllers. Messages go in through the
// inbound router, as the instrument sends them.

#include "midi/protocol/incoming_controllers.h"
#include "midi/protocol/inbound_router.h"
#include "midi/transport.h"
#include "model/change_hub.h"
#include "model/edit_state.h"
#include "params/control/parameter_domains.h"
#include "support/byte_literals.h"
#include "support/fakes/recording_transfer_windows.h"

#include <gtest/gtest.h>

namespace {

using platform::ByteBuffer;
using test_support::bytes;

struct RecordingControllerViews : ZR5_MIDI_Module::ControllerViews {
    bool slidersOpen = false, organOpen = false;
    int slidersChannel = 0;
    std::vector<std::string> calls;
    bool SlidersOpen() const override { return slidersOpen; }
    int SlidersChannel() const override { return slidersChannel; }
    void UpdateSliders(int c, int v) override { calls.push_back("Sliders " + std::to_string(c) + " " + std::to_string(v)); }
    bool OrganEditorOpen() const override { return organOpen; }
    void UpdateQH7win(int c, int v) override { calls.push_back("QH7 " + std::to_string(c) + " " + std::to_string(v)); }
};

struct MasterValues : ParameterDomains::ValueArrays {
    int generalMidi = 0;
    std::optional<int> read(ParameterDomains::ValueArray array, int i, int, int) const override {
        if (array == ParameterDomains::ValueArray::MST_PAR && i == 18) return generalMidi;
        return std::nullopt;
    }
};

class IncomingControllersTest : public ::testing::Test {
protected:
    void SetUp() override {
        changeHub().attach<ZR5_MIDI_Module::ControllerViews>(&views);
        changeHub().attach<TransferWindows::View>(&windows);
        ParameterDomains::setValueArrays(&master);
        editState().CUR_CHANNEL = 3;
    }
    void TearDown() override {
        ParameterDomains::setValueArrays(nullptr);
        changeHub().detach<TransferWindows::View>(&windows);
        changeHub().detach<ZR5_MIDI_Module::ControllerViews>(&views);
    }
    void play(const ByteBuffer& message) { ZR5_MIDI_Module::SysexFilter(message); }

    RecordingControllerViews views;
    test_support::RecordingTransferWindows windows;
    MasterValues master;
};

TEST_F(IncomingControllersTest, BankSelectSetsOnlyTheBankAndProgramChangeSelectsOnTheCurrentChannelInProgramMode) {
    play(bytes({0xB3, 0x20, 0x05}));
    play(bytes({0xB3, 0x00, 0x01}));
    EXPECT_EQ(transport().MIDI_bn[3], 5);
    EXPECT_EQ(transport().CC_DATA[3][0], 0);
    EXPECT_EQ(transport().CC_DATA[3][32], 0);

    play(bytes({0xC3, 0x0A}));
    play(bytes({0xC4, 0x0A}));  // another channel: only recorded
    editState().ZR5_Mode = 1;
    play(bytes({0xC3, 0x0B}));  // Multi mode: only recorded
    EXPECT_EQ(windows.calls, std::vector<std::string>{"Select_Prg_Program 3 650"});
    EXPECT_EQ(transport().MIDI_Pr[4], 10);
    EXPECT_EQ(transport().MIDI_Pr[3], 11);
}

TEST_F(IncomingControllersTest, GeneralMidiModeIgnoresProgramChanges) {
    master.generalMidi = 1;
    play(bytes({0xC3, 0x05}));
    EXPECT_EQ(transport().MIDI_Pr[3], 0);
    EXPECT_TRUE(windows.calls.empty());
}

TEST_F(IncomingControllersTest, ControllerValueIsKeptAndShownByTheWindowsOfItsChannel) {
    struct Case {
        const char* name;
        bool sliders;
        int slidersChannel;
        bool organ;
        ByteBuffer message;
        std::vector<std::string> shown;
    } const cases[] = {
        {"sliders on the channel", true, 3, false, bytes({0xB3, 0x0C, 0x40}), {"Sliders 12 64"}},
        {"sliders on another channel", true, 2, false, bytes({0xB3, 0x0C, 0x40}), {}},
        {"organ editor, current channel", false, 0, true, bytes({0xB3, 0x16, 0x64}), {"QH7 22 100"}},
        {"organ editor, another channel", false, 0, true, bytes({0xB2, 0x16, 0x64}), {}},
        {"both follow the current channel", true, 3, true, bytes({0xB3, 0x0E, 0x40}), {"Sliders 14 64", "QH7 14 64"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        views.calls.clear();
        views.slidersOpen = c.sliders;
        views.slidersChannel = c.slidersChannel;
        views.organOpen = c.organ;
        play(c.message);
        EXPECT_EQ(transport().CC_DATA[c.message.u8(0) & 0x0F][c.message.u8(1)], c.message.u8(2));
        EXPECT_EQ(views.calls, c.shown);
    }
}

}  // namespace
