// The mixer window against the simulated instrument: its activation asks for the master volume
// block and reads the 16 channels, and the replies reach its panel through the application's
// receive display: every channel's program button shows the program in edit the instrument holds,
// and the progress marker ends at 15. A later master volume block, which names only the ids on
// the channels, leaves the programs that arrived on the buttons and in the channel bar, also in a
// mixer opened after them; the local copy of an id stands in only where no program came for it.

#include <QApplication>

#include <memory>
#include <string>
#include <vector>

#include "editing/program/display/mixer_channel_read.h"
#include "editing/program/display/program_display.h"
#include "editors/mixer/mixer_panel.h"
#include "editors/mixer/mixer_window.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/setup_fields/master_object.h"
#include "model/stored_program_fixtures.h"
#include "params/labels/bank_number_text.h"
#include "protocol/protocol_fixture.h"
#include "support/write_seam.h"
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
        putReceiveDisplay(&receiveDisplay);
    }
    void TearDown() override {
        takeReceiveDisplay(&receiveDisplay);
        editState().ZR5MASTER = nullptr;
        ProtocolTest::TearDown();
    }

    MasterClass master;
    ProgramDisplay::ProgramReceiveDisplay receiveDisplay;
};

// What the channel bar's button of a channel reads.
std::string channelBar(int channel) { return editState().ChanCaption[static_cast<std::size_t>(channel)]; }

// The instrument's master volume block: every channel plays stored program 1.
sim::Bytes everyChannelOnProgram1() {
    sim::Bytes block(128);
    for (int c = 0; c < 16; ++c) block.setU8(8 * static_cast<std::size_t>(c) + 3, 1);
    return block;
}

class MixerReadOverLocalCopies : public MixerReadWindow {
protected:
    void SetUp() override {
        MixerReadWindow::SetUp();
        editState().ZR5OBJ = store.get();
        store->Program.write(test_seam::key, 1).CopyFrom(stored_program_fixtures::wholeProgram({.name = "Concert Piano"}));
        instrument().store.master[sim::kMasterVolumePan] = everyChannelOnProgram1();
        for (int c = 0; c < 16; ++c) instrument().store.editPrograms[static_cast<std::size_t>(c)].setName(arrived(c));
    }
    void TearDown() override {
        editState().ZR5OBJ = nullptr;
        MixerReadWindow::TearDown();
    }
    static std::string arrived(int c) { return "Instr Prog " + std::to_string(c + 1); }
    static MixerWindow& activate() {
        MixerWindow& window = MixerP();
        window.showMe();
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
        return window;
    }
    void expectArrived(MixerWindow& window, const std::string& when) {
        for (int c = 0; c < 16; ++c) {
            EXPECT_EQ(window.Mix()->ChanBut(c)->button().nCaption, arrived(c)) << when << ", channel " << c + 1;
            EXPECT_EQ(channelBar(c), (c < 9 ? "0" : "") + std::to_string(c + 1) + ":  " +
                                         ZR5_Program_Setup_Module::BANKNOPROGNO(1) + arrived(c))
                << when << ", channel " << c + 1;
        }
    }

    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
};

TEST_F(MixerReadOverLocalCopies, ALaterVolumeBlockKeepsTheProgramsThatArrivedAlsoInAMixerOpenedAfter) {
    MixerWindow& first = activate();
    deliver();
    expectArrived(first, "after the read");

    // The main window's activation asks for the volume block again: the ids stay, and so do the names.
    (void)DumpReq_Module::ASK_MASTER_VOLP();
    deliver();
    expectArrived(first, "after a later volume block");
    first.close();
    QApplication::processEvents();

    // A mixer opened after them, whose read the instrument does not answer: the volume block alone
    // shows the programs that arrived before.
    instrument().faults.set(sim::MessageKind::SectionRequest, sim::Fault{sim::FaultAction::Drop, 2, -1, 1, -1});
    MixerWindow& second = activate();
    deliver();
    expectArrived(second, "in a mixer opened after");
}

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
