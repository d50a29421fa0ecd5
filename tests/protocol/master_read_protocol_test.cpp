// The master settings read from the instrument: its MIDI settings block, and the program, enable,
// pan and volume of each of the 16 channels.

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

}  // namespace
}  // namespace protocol_test
