// The master settings read from the instrument: its MIDI settings block, and the program, enable,
// pan and volume of each of the 16 channels.

#include <functional>

#include "midi/protocol/exchange/dump_requests.h"
#include "model/objects/edit_state.h"
#include "model/setup_fields/master_object.h"
#include "protocol_fixture.h"

namespace protocol_test {
namespace {

TEST_F(ProtocolTest, TheMasterSettingsAndChannelRecordsArriveAsTheInstrumentHoldsThem) {
    MasterClass master;
    editState().ZR5MASTER = &master;
    const sim::Bytes midi = sim::seededBytes(60, MasterClass::kMidiBlockLength);
    sim::Bytes channels;
    for (int i = 0; i < 16; ++i) {
        const int program = 1000 + i;
        for (const int byte : {0, 0, program >> 8, program & 0xFF, i % 2, 250, 100 - i, 0}) sim::put(channels, byte);
    }
    instrument().store.master[sim::kMasterMidi] = midi;
    instrument().store.master[sim::kMasterVolumePan] = channels;

    DumpReq_Module::Dump_Request(0, 4, 0, 0, 0);
    DumpReq_Module::Dump_Request(0, 4, 0, 3, 0);
    deliver();

    EXPECT_EQ(master.DAT_M, midi);
    for (int i = 0; i < 16; ++i) {
        const auto c = static_cast<std::size_t>(i);
        EXPECT_EQ(editState().CUR_Prg[c], 1000 + i) << "channel " << i;
        EXPECT_EQ(master.MasterEnable[c], i % 2);
        EXPECT_EQ(master.MasterPan[c], -6);
        EXPECT_EQ(master.MasterVolume[c], 100 - i);
    }
    EXPECT_TRUE(dialogs.messages.empty());
    editState().ZR5MASTER = nullptr;
}

// An instrument just switched on answers the requests of the master windows and of the setup
// effect pages each with its section; a data reply without one would be dropped unseen, and the
// window that asked would wait in vain.
TEST_F(ProtocolTest, AnInstrumentJustSwitchedOnAnswersEachSettingsAndEffectsRequestWithItsSection) {
    MasterClass master;
    master.Constructor();
    editState().ZR5MASTER = &master;
    struct Case {
        const char* name;
        std::function<void()> ask;
        std::size_t reply;  // 11 head bytes, the block packed 7 bits a byte, F7
    };
    const Case cases[] = {
        {"master MIDI", [] { (void)DumpReq_Module::ASK_MASTER_MIDI(); }, 127},  // a 100-byte block
        {"master effects", [] { (void)DumpReq_Module::ASK_MASTER_FX(); }, 377},  // 319 bytes
        {"setup effects", [] { (void)DumpReq_Module::ASK_SETUP_FX(0); }, 377},  // 319 bytes
    };
    for (const Case& c : cases) {
        instrument().answers.clear();
        c.ask();
        deliver();
        ASSERT_EQ(instrument().answers.size(), 1u) << c.name;
        const sim::Bytes& answer = instrument().answers.front();
        EXPECT_EQ(sim::at(answer, 10), 1) << c.name << ": a data reply";
        EXPECT_EQ(answer.size(), c.reply) << c.name;
    }
    EXPECT_FALSE(master.Master_MIDI.empty()) << "the master took its MIDI section";
    EXPECT_FALSE(master.FXData.empty()) << "the master took its effects section";
    EXPECT_TRUE(dialogs.messages.empty());
    editState().ZR5MASTER = nullptr;
}

}  // namespace
}  // namespace protocol_test
