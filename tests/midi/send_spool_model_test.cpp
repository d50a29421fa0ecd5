// The program's model takes a dump the spool delivers, by the routines that take received
// sections, once the instrument has acknowledged it; a dump never acknowledged changes nothing.

#include <string>
#include <vector>

#include "codec/midi_codec.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "send_spool_fixture.h"
#include "support/byte_literals.h"
#include "support/installed.h"
#include "support/fakes/receive_hooks.h"

namespace spool_test {
namespace {

using platform::ByteBuffer;

class SendSpoolModelTest : public SpoolTest {
protected:
    // Sends the frames through a spool, acknowledging each.
    void deliver(const std::vector<ByteBuffer>& frames) {
        SpoolClass spool;
        fill(spool, frames);
        spool.Start(SpoolClass::kStartSmall);
        for (const ByteBuffer& frame : frames) spool.Acknowledge(ackOf(frame));
        ASSERT_FALSE(spool.Running());
    }
};

TEST_F(SendSpoolModelTest, AnEditBufferLayerIsTakenWhenTheInstrumentAcknowledgesIt) {
    ByteBuffer block(LayerIntClass::kBlockSize);
    for (std::size_t i = 0; i < block.size(); ++i) block.setU8(i, static_cast<std::uint8_t>(i * 7));
    const ByteBuffer payload = MIDI_codec_Module::Data_Pack(block);
    const platform::ByteBuffer layer = Model_Module::Dump_Print(0, DumpFrame::kDomainProgram, 2, 1, 5, payload, 3);
    const ByteBuffer& held = editState().ZR5EDIT[2]->LAY_X[5]->MLbL;

    SpoolClass spool;
    fill(spool, {layer});
    spool.Start(SpoolClass::kStartSmall);
    EXPECT_NE(held, block);  // sent, not yet acknowledged
    spool.Acknowledge(ackOf(layer));
    EXPECT_EQ(held, block);

    // The same dump addressed to a stored program (mode 32) leaves the edit buffers alone.
    ByteBuffer other = block;
    other.setU8(0, 1);
    deliver({Model_Module::Dump_Print(1030, DumpFrame::kDomainProgram, DumpFrame::kModeStored, 1, 5,
                                      MIDI_codec_Module::Data_Pack(other), 3)});
    EXPECT_EQ(held, block);
}

TEST_F(SendSpoolModelTest, EffectChainDumpsReachTheChainReceivers) {
    test_support::RecordingReplyReceivers receivers;
    test_support::Installed<ReceiveHooks::ReplyReceivers> openReplyReceivers(ReceiveHooks::installReplyReceivers, receivers);
    const ByteBuffer payload = bytes({0x01, 0x02, 0xF7});
    deliver({
        Model_Module::Dump_Print(0, DumpFrame::kDomainEffectChain, 3, 16, 0, payload, 1),      // box 0 in edit
        Model_Module::Dump_Print(0, DumpFrame::kDomainEffectChain, 3, 5, 0, payload, 1),       // no box: nothing
        Model_Module::Dump_Print(0, DumpFrame::kDomainEffectChain, 3, 0, 33, payload, 1),      // base of chain 33
        Model_Module::Dump_Print(0, DumpFrame::kDomainEffectChain, 3, 40, 0, payload, 1),      // box 24: none
        Model_Module::Dump_Print(2100, DumpFrame::kDomainEffectChain, 32, 0, 0, payload, 1),   // stored base
        Model_Module::Dump_Print(2100, DumpFrame::kDomainEffectChain, 32, 18, 0, payload, 1),  // stored box 2
    });
    EXPECT_EQ(receivers.calls,
              (std::vector<std::string>{"Receive_Edit_FX_ChainBox 0", "Receive_Edit_FX_Chain 33",
                                        "Receive_ROM_FX_Chain 2100 1", "Receive_ROM_FX_ChainBox 2100 2 1"}));
    EXPECT_EQ(receivers.bytesOf("Receive_Edit_FX_ChainBox"), std::vector<ByteBuffer>{payload});
}

TEST_F(SendSpoolModelTest, ACancelledDumpChangesNothing) {
    test_support::RecordingReplyReceivers receivers;
    test_support::Installed<ReceiveHooks::ReplyReceivers> openReplyReceivers(ReceiveHooks::installReplyReceivers, receivers);
    SpoolClass spool;
    fill(spool, {Model_Module::Dump_Print(0, DumpFrame::kDomainEffectChain, 3, 0, 33, test_support::bytes("\xF7"), 1)});
    spool.Start(SpoolClass::kStartSmall);
    spool.Cancel();
    EXPECT_TRUE(receivers.calls.empty());
}

}  // namespace
}  // namespace spool_test
