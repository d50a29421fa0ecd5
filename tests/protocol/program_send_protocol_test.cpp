// Programs sent by the editor: section by section into a channel's edit buffer, stored from there
// under an id, and as a whole object in object messages; each found in the instrument's store.

#include "codec/midi_codec.h"
#include "midi/protocol/exchange/object_messages.h"
#include "midi/protocol/requests/dump_send.h"
#include "midi/transfer/spool/send_spool.h"
#include "midi/transport.h"
#include "model/core/name_fields.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "protocol_fixture.h"
#include "support/byte_literals.h"
#include "support/write_seam.h"

namespace protocol_test {
namespace {

using platform::ByteBuffer;

// Sends programs with the editor's own routines and compares what the instrument then holds with
// the sample they came from. Two paths are used: dump frames, whose answers must carry status 0,
// and a spool of object messages that the test passes on one at a time. Messages travel in
// deliver(), so answers and store are looked at after it.
class ProgramSendTest : public ProtocolTest {
protected:
    void SetUp() override {
        ProtocolTest::SetUp();
    }
    void TearDown() override {
        ProtocolTest::TearDown();
    }

    // Puts a program into the editor's program in edit of a channel.
    void loadEditProgram(int channel, const sim::ProgramMemory& program) {
        ZR5ProgClass& edit = editProgram(channel);
        edit.CopyFrom_Common(test_seam::key, program.name(), program.common());
        // A failing ASSERT_TRUE returns from this helper alone; the calling test runs on with a
        // program partly loaded.
        for (int k = 0; k < program.layerCount(); ++k) ASSERT_TRUE(edit.Set_Layer(test_seam::key, k, program.layer(k)));
        edit.CopyFrom_QH7(test_seam::key, program.organ());
    }

    // Every answer of the instrument so far is an acknowledgement (status 0) of a dump frame.
    void expectAllAcknowledged() {
        for (const sim::Bytes& answer : instrument().answers) {
            // The length is asserted first because the status is read at index 10. With no answers
            // the loop passes, so the tests that call this compare the store as well.
            ASSERT_EQ(answer.size(), 12u);
            EXPECT_EQ(sim::at(answer, 10), 0) << "error status " << int(sim::at(answer, 10));
        }
    }
};

TEST_F(ProgramSendTest, AProgramSentToAnEditBufferIsWhatTheInstrumentThenHolds) {
    const sim::ProgramMemory program(sim::sampleProgram(21, 2));
    loadEditProgram(1, program);
    ZR5ProgClass& edit = editProgram(1);

    // The arguments are id, domain, channel, segment, instance, payload and the code that goes
    // into byte 10. Segment 0 is the common block, 1 a layer with k as its instance, 2 the organ
    // section.
    Model_Module::Dump_Send(0, 2, 1, 0, 0, edit.PackCommon(), 1);
    for (int k = 0; k < 2; ++k) Model_Module::Dump_Send(0, 2, 1, 1, k, edit.PackLayer(k), 3);
    Model_Module::Dump_Send(0, 2, 1, 2, 0, edit.PackQH7(), 3);
    deliver();

    expectAllAcknowledged();
    const sim::ProgramMemory& held = instrument().store.editPrograms[1];
    EXPECT_EQ(held.name(), "Prog 21");
    EXPECT_EQ(held.common(), program.common());
    ASSERT_EQ(held.layerCount(), 2);
    for (int k = 0; k < 2; ++k) EXPECT_EQ(held.layer(k), program.layer(k)) << "layer " << k;
    EXPECT_EQ(held.organ(), program.organ());
    EXPECT_EQ(instrument().store.editPrograms[0].layerCount(), 1);  // another channel's buffer is untouched
}

TEST_F(ProgramSendTest, TheStoreCommandKeepsTheEditBufferUnderTheIdWithTheNameItCarries) {
    const sim::ProgramMemory program(sim::sampleProgram(22, 3));
    instrument().store.editPrograms[3] = program;

    Model_Module::Dump_Send(1100, 2, 3, 0, 0, test_support::join({test_support::bytes(MacModule::FixName("Stored Lead")), test_support::bytes({0xF7})}), 17);
    // The id goes out as two 7-bit bytes, high first: 1100 = 8 * 128 + 76, hence 0x08 0x4C. The 17
    // passed last appears as 0x11.
    EXPECT_EQ(transport().SysexSend.mid(0, 11), (ByteBuffer{0xF0, 0x07, 0x18, 0x00, 0x02, 0x08, 0x4C, 0x03, 0x00, 0x00, 0x11}));
    deliver();

    expectAllAcknowledged();
    const auto stored = instrument().store.program(1100);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->name(), "Stored Lead");
    // A program's bytes begin with its name, which the command replaced, so the comparison starts
    // after it.
    EXPECT_EQ(sim::slice(stored->bytes(), sim::kNameLength), sim::slice(program.bytes(), sim::kNameLength));
}

TEST_F(ProgramSendTest, AWholeProgramSentInObjectMessagesIsStoredUnderItsId) {
    transport().Chunk_Size_OUT = 512;
    const sim::ProgramMemory program(sim::sampleProgram(23, 3));
    const sim::Bytes body = sim::slice(program.bytes(), sim::kNameLength);
    transport().I_O_I.SPOOL_OBJECT(body, "Lead Stack", 138, 1030, "Program: 1030 Lead Stack");
    const SpoolClass& spool = Write_Module::CurrentSpool();
    // The division rounds up: 513 bytes would give (513 + 511) / 512 = 2 chunks, 512 bytes just 1.
    // Two messages come on top of the chunks.
    ASSERT_EQ(spool.Count(), 2 + static_cast<int>((body.size() + 511) / 512));

    // One message at a time, each once the one before is acknowledged.
    for (int i = 0; i < spool.Count(); ++i) {
        MIDI_Module::Send_sysex(true, spool.Item(i));
        deliver();
        ASSERT_EQ(instrument().answers.size(), static_cast<std::size_t>(i) + 1);
        // Object answers are laid out differently from dump answers: the operation is at byte 5
        // and the reason for a refusal at byte 7.
        const sim::Bytes& answer = instrument().answers.back();
        ASSERT_EQ(sim::at(answer, 5), sim::kOpDataAck) << "message " << i << " refused for reason " << int(sim::at(answer, 7));
    }

    const auto stored = instrument().store.program(1030);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->name(), "Lead Stack");
    EXPECT_EQ(sim::slice(stored->bytes(), sim::kNameLength), body);
}

}  // namespace
}  // namespace protocol_test
