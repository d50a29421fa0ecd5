// The mixer's 16-channel read against the simulated instrument, through the application's receive
// display: each program-common reply applied asks for the next channel, so the read asks channels
// 0 to 15 once each, in order, and stops; a reply for a channel the read does not wait for (asked
// for by another editor) neither moves it on nor ends it.

#include <string>
#include <vector>

#include "editing/core/views/mixer_views.h"
#include "editing/program/display/mixer_channel_read.h"
#include "editing/program/display/program_display.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/setup_fields/master_object.h"
#include "protocol/protocol_fixture.h"

namespace mixer_read_instrument_test {
namespace {

using Log = std::vector<std::string>;

struct StripRefreshes final : Mix_Module::MixerView {
    void UpChannel(int channel) override { channels.push_back(channel); }
    void SetPrgChannel(int, int) override {}
    // The program ids on the channels when the program buttons are refreshed.
    void UpdateVolp() override { programButtons.push_back(editState().CUR_Prg); }
    std::vector<int> channels;
    std::vector<decltype(EditState::CUR_Prg)> programButtons;
};

// The dump requests of the program-common block of channel c's program in edit.
Log commonRequests(const std::vector<int>& channels) {
    Log out;
    for (int c : channels) out.push_back("2 0 " + std::to_string(c) + " 0 0");
    return out;
}

std::vector<int> fromTo(int first, int last) {
    std::vector<int> out;
    for (int c = first; c <= last; ++c) out.push_back(c);
    return out;
}

class MixerReadInstrument : public protocol_test::ProtocolTest {
protected:
    void SetUp() override {
        ProtocolTest::SetUp();
        editState().offline = true;  // on line
        for (int c = 0; c < 16; ++c) {
            instrument().store.editPrograms[static_cast<std::size_t>(c)] = sim::ProgramMemory(sim::sampleProgram(c + 1, 1));
            instrument().store.editPrograms[static_cast<std::size_t>(c)].setName("Channel " + std::to_string(c));
        }
        putReceiveDisplay(&receiveDisplay);
        open = Mix_Module::Listen(strips);
    }
    void TearDown() override {
        open = {};
        takeReceiveDisplay(&receiveDisplay);
        ProtocolTest::TearDown();
    }

    ProgramDisplay::ProgramReceiveDisplay receiveDisplay;
    StripRefreshes strips;
    Mix_Module::MixerListening open;
};

TEST_F(MixerReadInstrument, AsksEachChannelOnceInOrderAndStopsAfterChannel15) {
    Mix_Module::Start_Request_Mixer();
    deliver();
    EXPECT_EQ(protocol_test::requestsReceived(instrument()), commonRequests(fromTo(0, 15)));
    EXPECT_FALSE(Mix_Module::Mix_Rec_ON());
    EXPECT_EQ(strips.channels, fromTo(0, 15));
    EXPECT_EQ(editProgram(0).ProgramName(), "Channel 0");
    EXPECT_EQ(editProgram(15).ProgramName(), "Channel 15");

    // Channel 15's reply asked for nothing more; a later reply of any channel asks for nothing.
    (void)DumpReq_Module::ASK_PROGRAM_COMM(0, 7);  // the request is sent at once
    deliver();
    clock.advance(Mix_Module::kReplyTimeoutMs);
    EXPECT_EQ(protocol_test::requestsReceived(instrument()).size(), 17u);
    EXPECT_TRUE(notices.log.notices().empty());
}

TEST_F(MixerReadInstrument, AStrayReplyOfAnotherChannelDoesNotMoveTheRead) {
    // Channel 0's reply is held back while another editor asks for channel 4.
    instrument().faults.set(sim::MessageKind::SectionRequest, sim::Fault{sim::FaultAction::Delay});
    Mix_Module::Start_Request_Mixer();
    deliver();
    (void)DumpReq_Module::ASK_PROGRAM_COMM(0, 4);  // the request is sent at once
    deliver();
    EXPECT_EQ(protocol_test::requestsReceived(instrument()), commonRequests({0, 4}));
    EXPECT_TRUE(Mix_Module::Mix_Rec_ON());
    EXPECT_EQ(Mix_Module::awaitedChannel(), 0);

    instrument().releaseDelayed();
    deliver();
    std::vector<int> asked = {0, 4};
    for (int c = 1; c <= 15; ++c) asked.push_back(c);
    EXPECT_EQ(protocol_test::requestsReceived(instrument()), commonRequests(asked));
    EXPECT_FALSE(Mix_Module::Mix_Rec_ON());
    std::vector<int> refreshed = {4};
    for (int c = 0; c <= 15; ++c) refreshed.push_back(c);
    EXPECT_EQ(strips.channels, refreshed);
}

// The program ids of a master volume block reach the mixer's program buttons; an id beyond the
// store's programs (two bytes from the instrument) is not taken, and the block's other channels are.
TEST_F(MixerReadInstrument, AMasterVolumeBlockRefreshesTheProgramButtonsWithTheIdsTaken) {
    MasterClass master;
    editState().ZR5MASTER = &master;
    editState().CUR_Prg[2] = 77;
    sim::Bytes channels;
    for (int c = 0; c < 16; ++c) {
        const int program = c == 2 ? 200 * 256 + 10 : 1100 + c;
        for (const int byte : {0, 0, program >> 8, program & 0xFF, 1, 0, 100, 0}) sim::put(channels, byte);
    }
    instrument().store.master[sim::kMasterVolumePan] = channels;

    (void)DumpReq_Module::ASK_MASTER_VOLP();  // the request is sent at once
    deliver();

    ASSERT_EQ(strips.programButtons.size(), 1u);
    const auto& shown = strips.programButtons[0];
    EXPECT_EQ(shown[0], 1100);
    EXPECT_EQ(shown[2], 77);
    EXPECT_EQ(shown[15], 1115);
    ASSERT_EQ(notices.log.notices().size(), 1u);
    EXPECT_NE(notices.log.notices()[0].text.find("channel 3: 51210"), std::string::npos) << notices.log.notices()[0].text;
    editState().ZR5MASTER = nullptr;
}

}  // namespace
}  // namespace mixer_read_instrument_test
