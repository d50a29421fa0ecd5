// Whole programs read from the instrument's edit buffers into the editor's program in edit of a
// channel, compared byte for byte with what the instrument holds.

#include "midi/protocol/exchange/dump_requests.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "protocol_fixture.h"

namespace protocol_test {
namespace {

using Strings = std::vector<std::string>;

class ProgramReadTest : public ProtocolTest {
protected:
    // Reads the whole program in edit of a channel as a window does; true when the caller's
    // timer fired.
    bool readWholeProgram(int channel) {
        CompletionTimer done;
        fifo().StartRec(RequestTransaction::kWholeProgram, 0, channel, &label, &bar, done.get());
        deliver();
        clock.advance(1);
        return done.fired == 1;
    }

    void expectLayers(int channel, const sim::ProgramMemory& program) {
        for (int k = 0; k < program.layerCount(); ++k)
            EXPECT_EQ(layerBlock(editProgram(channel), k), program.layer(k)) << "layer " << k;
    }

    RecordingLabel label;
    RecordingBar bar;
};

TEST_F(ProgramReadTest, AProgramWithThreeLayersArrivesAsTheInstrumentHoldsIt) {
    const sim::ProgramMemory program(sim::sampleProgram(5, 3));
    instrument().store.editPrograms[4] = program;

    ASSERT_TRUE(readWholeProgram(4));

    EXPECT_EQ(requestsReceived(instrument()), (Strings{"2 0 4 0 0", "2 0 4 4 0", "2 0 4 5 0", "2 0 4 1 0", "2 0 4 1 1", "2 0 4 1 2"}));
    ZR5ProgClass& edit = editProgram(4);
    EXPECT_EQ(edit.ProgramName(), "Prog 5");
    EXPECT_EQ(edit.DAT_C, program.common());
    EXPECT_EQ(edit.ProgramLayerNo, 3);
    expectLayers(4, program);
    EXPECT_EQ(edit.DAT_I, program.info());
    EXPECT_EQ(edit.DAT_VPS, program.table()) << "its own table, so that a whole send carries it back";
    EXPECT_EQ(bar.maximums, (std::vector<int>{3, 3}));
    EXPECT_EQ(bar.values, (std::vector<int>{0, 1}));
    EXPECT_TRUE(dialogs.messages.empty());
    // The other channels' programs are untouched.
    EXPECT_TRUE(editProgram(3).DAT_C.empty());
}

TEST_F(ProgramReadTest, AnOrganModeProgramArrivesWithItsOrganSectionAndParameterTable) {
    const sim::ProgramMemory organ(sim::sampleProgram(9, 1, true));
    instrument().store.editPrograms[2] = organ;

    ASSERT_TRUE(readWholeProgram(2));
    // The organ-mode display asks for the organ section and the parameter table of the channel.
    DumpReq_Module::ASK_PROGRAM_QH7(0, 2);
    DumpReq_Module::ASK_PROGRAM_VPT(0, 2);
    deliver();

    ZR5ProgClass& edit = editProgram(2);
    EXPECT_TRUE(edit.QH7on);
    EXPECT_EQ(edit.ProgramName(), "Organ 9");
    EXPECT_EQ(edit.DAT_C, organ.common());
    EXPECT_EQ(edit.DAT_K, organ.organ());
    expectLayers(2, organ);
    EXPECT_EQ(edit.DAT_I, organ.info());
    EXPECT_EQ(edit.DAT_VPS, organ.table());
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ProgramReadTest, AStoredProgramsCommonBlockIsServedFromTheInstrumentsStore) {
    const sim::ProgramMemory stored(sim::sampleProgram(12, 2));
    instrument().store.putProgram(300, stored);
    const platform::ByteBuffer request = DumpReq_Module::ASK_PROGRAM_COMM(300, 0);
    EXPECT_EQ(request, (platform::ByteBuffer{0xF0, 0x07, 0x18, 0x00, 0x02, 0x02, 0x2C, 0x20, 0x00, 0x00, 0x00, 0xF7}));
    deliver();
    ASSERT_EQ(instrument().answers.size(), 1u);
    const sim::Bytes& reply = instrument().answers[0];
    EXPECT_EQ(reply.mid(0, 11), test_support::join({request.mid(0, 10), platform::ByteBuffer{0x01}}));
    EXPECT_EQ(reply.size(), 184u);
}

}  // namespace
}  // namespace protocol_test
