// The mixer window against the simulated instrument: its activation asks for the master volume
// block and reads the 16 channels, and the replies reach its panel through the application's
// receive display: every channel's program button shows the program in edit the instrument holds,
// and the progress marker ends at 15.

#include <QApplication>

#include <string>
#include <vector>

#include "editing/program/mixer_channel_read.h"
#include "editing/program/program_display.h"
#include "editors/mixer/mixer_panel.h"
#include "editors/mixer/mixer_window.h"
#include "model/change_hub.h"
#include "model/edit_state.h"
#include "model/master_object.h"
#include "protocol/protocol_fixture.h"
#include "widgets/edit/progress_bar.h"
#include "widgets/mixer/channel_button.h"

namespace mixer_read_window_test {
namespace {

class MixerReadWindow : public protocol_test::ProtocolTest {
protected:
    void SetUp() override {
        ProtocolTest::SetUp();
        editState().offline = true;  // on line
        editState().ZR5MASTER = &master;
        for (int c = 0; c < 16; ++c) {
            sim::ProgramMemory program(sim::sampleProgram(c + 1, 1));
            program.setName("Channel " + std::to_string(c));
            instrument().store.editPrograms[static_cast<std::size_t>(c)] = program;
        }
        changeHub().attach<ReceiveHooks::ReceiveDisplay>(&receiveDisplay);
    }
    void TearDown() override {
        changeHub().detach<ReceiveHooks::ReceiveDisplay>(&receiveDisplay);
        editState().ZR5MASTER = nullptr;
        ProtocolTest::TearDown();
    }

    MasterClass master;
    ProgramDisplay::ProgramReceiveDisplay receiveDisplay;
};

TEST_F(MixerReadWindow, TheActivationsReadFillsEveryChannelAndEndsTheMarkerAt15) {
    MixerWindow& window = MixerP();
    window.showMe();
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();
    deliver();

    std::vector<std::string> expected = {"4 0 0 3 0"};
    for (int c = 0; c < 16; ++c) expected.push_back("2 0 " + std::to_string(c) + " 0 0");
    EXPECT_EQ(protocol_test::requestsReceived(instrument()), expected);
    EXPECT_FALSE(Mix_Module::Mix_Rec_ON());
    const MixerZR5Class& mix = *window.Mix();
    EXPECT_EQ(mix.pbAR()->VAlue(), 15);
    for (int c = 0; c < 16; ++c) {
        EXPECT_EQ(mix.ChanBut(c)->button().nCaption, "Channel " + std::to_string(c)) << "channel " << c;
    }
    EXPECT_TRUE(notices.log.notices().empty());
}

}  // namespace
}  // namespace mixer_read_window_test
