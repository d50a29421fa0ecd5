// The send spool against the simulated instrument: ranges of stored objects and store commands
// reach the instrument one message per acknowledgement, and a silent instrument, a cancel or an
// error code ends a transfer without the editor claiming what the instrument does not hold.

#include <memory>
#include <string>
#include <vector>

#include "codec/midi_codec.h"
#include "editing/files/range_spooling.h"
#include "midi/protocol/exchange/object_messages.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "midi/protocol/exchange/windows/transfer_windows.h"
#include "midi/transfer/objects/object_writes.h"
#include "midi/transfer/spool/send_spool.h"
#include "midi/transport.h"
#include "model/core/change_hub.h"
#include "model/core/name_fields.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "protocol_fixture.h"
#include "support/byte_literals.h"
#include "support/fakes/recording_transfer_windows.h"
#include "support/fakes/spool_progress.h"
#include "support/write_seam.h"

namespace protocol_test {
namespace {

using platform::ByteBuffer;
using sim::Fault;
using sim::FaultAction;
using sim::MessageKind;

// Queues store and section messages in the send spool, lets deliver() carry them to the simulated
// instrument, and compares what the instrument received and holds with what the editor's store and
// the recording progress window ended up with. Faults are set before delivery and decide how the
// instrument answers: late, not at all or with an error code. SetUp gives the edit state an empty
// store, so an object found there afterwards came through the transfer. A test moves the clock
// itself, so a timeout can be met to the millisecond.
class SpoolTransferTest : public ProtocolTest {
protected:
    void SetUp() override {
        ProtocolTest::SetUp();
        MIDI_Module::Set_OnOffLine(true);  // a spool sends only on line
        transport().Chunk_Size_OUT = 256;
        changeHub().attach<SpoolProgress>(&progress);
        changeHub().attach<TransferWindows::View>(&windows);
        store = std::make_unique<ZR5Class>();
        editState().ZR5OBJ = store.get();
    }
    void TearDown() override {
        // The edit state holds a bare pointer, so it is cleared before the fixture frees the
        // store.
        editState().ZR5OBJ = nullptr;
        changeHub().detach<TransferWindows::View>(&windows);
        ProtocolTest::TearDown();
    }

    // A program in the image, made from the simulated instrument's sample program of that seed.
    void putProgram(ZR5Class& image, int id, int seed) {
        const sim::ProgramMemory program(sim::sampleProgram(seed, 2));
        image.Program.write(test_seam::key, id).CopyFrom(program.bytes());
    }
    // Null when the instrument holds no such object, so a test checks the pointer before it reads
    // the body.
    const sim::StoredObject* held(int kind, int id) { return instrument().store.object(kind, id); }
    // Skips the first kNameLength bytes, the name field, because the instrument's stored body is
    // compared without it.
    sim::Bytes body(const ObjProgramClass& program) { return sim::slice(program.DATA, sim::kNameLength); }

    test_support::RecordingSpoolProgress progress;
    test_support::RecordingTransferWindows windows;
    std::unique_ptr<ZR5Class> store;
};

TEST_F(SpoolTransferTest, ARangeOfProgramsGoesOneMessagePerAcknowledgement) {
    ZR5Class image;
    // The two programs have different seeds, so that a body stored under the neighbouring id would
    // not match.
    putProgram(image, 1024, 31);
    putProgram(image, 1025, 32);
    // The instrument holds back its answer to the first data message.
    instrument().faults.set(MessageKind::ObjectData, Fault{FaultAction::Delay, 0, 0, 0, 1});
    ASSERT_EQ(Write_Module::SpoolProgram_ALL(image, 1024, 1025, true).text(), "");
    // Counted before anything is delivered; the total is needed below to show that the spool was
    // sent completely.
    const int count = transport().SendSpool->Count();
    deliver();
    EXPECT_EQ(instrument().received.size(), 2u);  // prepare, then the first data message waits
    EXPECT_TRUE(transport().SendSpoolON);
    // A data message has left, but without its acknowledgement the store must not claim the
    // program.
    EXPECT_FALSE(store->Program(1024).OK());

    instrument().releaseDelayed();
    deliver();
    // Equal to the count taken at the start: once the held-back answer came, the rest went out
    // with nothing repeated or left over.
    EXPECT_EQ(instrument().received.size(), static_cast<std::size_t>(count));
    // Byte 5 of an answer carries its operation code. The answer to the prepare message is in this
    // list too and must be the same acknowledgement.
    for (const sim::Bytes& answer : instrument().answers) EXPECT_EQ(sim::at(answer, 5), sim::kOpDataAck);
    EXPECT_EQ(progress.ended(), "close");
    EXPECT_FALSE(transport().SendSpoolON);
    for (const int id : {1024, 1025}) {
        ASSERT_NE(held(sim::kKindProgram, id), nullptr) << id;
        EXPECT_EQ(held(sim::kKindProgram, id)->body, body(image.Program(id))) << id;
        EXPECT_EQ(store->Program(id).DATA, image.Program(id).DATA) << id;  // the store follows
    }
}

TEST_F(SpoolTransferTest, ProgramsMultisChainsAndAlgorithmsAreStoredUnderAnId) {
    // The store commands below pass a name and numbers but no data, so the instrument's own edit
    // buffers are filled first: program channel 3, the setup and chain 12.
    instrument().store.editPrograms[3] = sim::ProgramMemory(sim::sampleProgram(41, 3));
    instrument().store.editSetup = sim::SetupMemory(sim::sampleSetup(42, 2));
    instrument().store.sections[{13, 0, 0, 0, 12}] = test_support::bytes("cccccccccccccccccccc\x01\x02\xF7");
    ASSERT_EQ(Write_Module::Write_Prog_Obj("Stored Lead", 3, 1100).text(), "");
    ASSERT_EQ(Write_Module::Write_Setup_Obj("Stage Multi", 130).text(), "");
    // The numbers stand in another order than in the program's call: here the target id 2100 comes
    // first and the chain in edit, 12, last.
    ASSERT_EQ(Write_Module::Write_FXChain_Obj("Echo Chain", 2100, 12).text(), "");
    ZR5Class image;
    // Only 1030 is filled in the range 1025 to 1100 that goes out below; the empty ids must
    // neither fail the call nor stop the transfer.
    image.Alg.write(test_seam::key, 1030).DATA = sim::seededBytes(43, 24);
    ASSERT_EQ(Write_Module::SpoolAlg_ALL(image, 1025, 1100, false).text(), "");
    deliver();

    const auto program = instrument().store.program(1100);
    ASSERT_TRUE(program.has_value());
    EXPECT_EQ(program->name(), "Stored Lead");
    EXPECT_EQ(program->common(), instrument().store.editPrograms[3].common());
    const auto setup = instrument().store.setup(130);
    ASSERT_TRUE(setup.has_value());
    EXPECT_EQ(setup->name(), "Stage Multi");
    // The key is built differently from the one in edit: there the id is 0 and the chain's number
    // 12 comes last, here the id 2100 is in second place and the last number is 0.
    const auto chain = instrument().store.sections.find({13, 2100, 32, 0, 0});
    ASSERT_NE(chain, instrument().store.sections.end());
    // The section in edit began with a run of c, so finding the ten characters of the name here
    // shows that storing put the new name over them.
    EXPECT_EQ(chain->second.mid(0, 10), test_support::bytes("Echo Chain"));
    ASSERT_NE(held(sim::kKindAlgorithm, 1030), nullptr);
    EXPECT_EQ(held(sim::kKindAlgorithm, 1030)->body, sim::seededBytes(43, 24));
    EXPECT_EQ(store->Alg(1030).DATA, image.Alg(1030).DATA);
    EXPECT_EQ(progress.ended(), "close");
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(SpoolTransferTest, ASilentInstrumentEndsTheTransferWithNoAnswer) {
    ZR5Class image;
    putProgram(image, 7, 51);
    // The last number says how often the fault applies; -1 keeps it in force, so sending the
    // message again would bring no answer either.
    instrument().faults.set(MessageKind::ObjectData, Fault{FaultAction::Drop, 0, 0, 0, -1});
    ASSERT_EQ(Write_Module::SpoolProgram_ALL(image, 7, 7, false).text(), "");
    deliver();
    // One millisecond short of the timeout the spool must still be waiting; the next single
    // millisecond ends it.
    clock.advance(RequestTransaction::kAnswerTimeoutMs - 1);
    EXPECT_TRUE(transport().SendSpoolON);
    clock.advance(1);
    EXPECT_EQ(progress.lastStatus(), "No answer from the instrument");
    EXPECT_EQ(progress.ended(), "halted");
    EXPECT_FALSE(transport().SendSpoolON);
    EXPECT_FALSE(store->Program(7).OK());  // never saved: the store does not claim it
    EXPECT_EQ(held(sim::kKindProgram, 7), nullptr);
}

TEST_F(SpoolTransferTest, ACancelledTransferIgnoresTheLateAcknowledgement) {
    ZR5Class image;
    putProgram(image, 8, 52);
    // Holding back the answer to the prepare message leaves the spool waiting, so that Cancel
    // meets a transfer in progress and the answer comes after it.
    instrument().faults.set(MessageKind::ObjectPrepare, Fault{FaultAction::Delay, 0, 0, 0, 1});
    ASSERT_EQ(Write_Module::SpoolProgram_ALL(image, 8, 8, false).text(), "");
    deliver();
    transport().SendSpool->Cancel();
    EXPECT_EQ(progress.ended(), "close");
    instrument().releaseDelayed();
    deliver();
    clock.advance(RequestTransaction::kAnswerTimeoutMs);
    // Still the prepare message alone: neither the late acknowledgement nor the elapsed timeout
    // may send the data message.
    EXPECT_EQ(instrument().received.size(), 1u);
    EXPECT_FALSE(store->Program(8).OK());
    EXPECT_EQ(held(sim::kKindProgram, 8), nullptr);
}

// Edit-buffer sections through a spool: the instrument refuses the second, which the status line
// shows; the third never leaves, and the editor's model holds only the section the instrument took.
TEST_F(SpoolTransferTest, AnErrorCodeMidSpoolStopsTheTransfer) {
    const sim::ProgramMemory program(sim::sampleProgram(61, 2));
    auto packed = [](const sim::Bytes& block) { return MIDI_codec_Module::Data_Pack(block); };
    const sim::Bytes name = sim::nameField(MacModule::FixName("Sent Program"), sim::kNameLength);
    SpoolClass& spool = Write_Module::CurrentSpool();
    spool.Add(Model_Module::Dump_Print(0, 2, 1, 0, 0, test_support::join({name, packed(program.common())}), 1), "Common", 0);
    spool.Add(Model_Module::Dump_Print(0, 2, 1, 1, 0, packed(program.layer(0)), 3), "Layer 1", 1);
    spool.Add(Model_Module::Dump_Print(0, 2, 1, 1, 1, packed(program.layer(1)), 3), "Layer 2", 1);
    // The fourth number lets one message pass and the fifth limits the fault to one: the common
    // section is taken, Layer 1 is refused with code 5, shown as F: 5.
    instrument().faults.set(MessageKind::SectionData, Fault{FaultAction::Refuse, 5, 0, 1, 1});
    spool.Start(SpoolClass::kStartSmall);
    deliver();

    EXPECT_EQ(progress.lastStatus(), "Error  ID#0 D: 2 M: 1 S: 1 I: 0 F: 5");
    EXPECT_EQ(instrument().received.size(), 2u);
    // Waiting out the timeout shows that the refusal really ended the exchange: no later timeout
    // may replace the status or let Layer 2 leave.
    clock.advance(RequestTransaction::kAnswerTimeoutMs);
    EXPECT_EQ(progress.ended(), "close");  // the small progress window: the notice keeps why
    EXPECT_EQ(progress.lastStatus(), "Error  ID#0 D: 2 M: 1 S: 1 I: 0 F: 5");
    EXPECT_TRUE(notices.log.countOf("The transfer to the instrument stopped: Error  ID#0 D: 2 M: 1 S: 1 I: 0 F: 5"));
    EXPECT_EQ(instrument().received.size(), 2u);
    EXPECT_EQ(editProgram(1).DAT_C, program.common());
    EXPECT_NE(layerBlock(editProgram(1), 0), program.layer(0));
}

// A delete continuation armed while a spool of sections runs: the spool's acknowledgements move
// the spool and leave the continuation armed; the delete's own acknowledgement runs it.
TEST_F(SpoolTransferTest, AContinuationIgnoresForeignAcknowledgements) {
    instrument().store.putProgram(130, sim::ProgramMemory(sim::sampleProgram(71, 1)));
    const sim::ProgramMemory program(sim::sampleProgram(72, 1));
    SpoolClass& spool = Write_Module::CurrentSpool();
    spool.Add(Model_Module::Dump_Print(
                  0, 2, 2, 1, 0, MIDI_codec_Module::Data_Pack(program.layer(0)), 3),
              "Layer 1", 1);
    spool.Start(SpoolClass::kStartSmall);

    const platform::ByteBuffer remove = Model_Module::Dump_Print(130, 2, 32, 0, 0, test_support::bytes("\xF7"), 0x12);
    instrument().faults.set(MessageKind::DeleteCommand, Fault{FaultAction::Delay, 0, 0, 0, 1});
    // Armed before the delete is sent, and with the same message, so that the acknowledgement
    // finds the continuation and can be told from the spool's.
    Opcode_Module::Arm(3002, remove);
    MIDI_Module::Send_sysex(true, remove);
    deliver();
    EXPECT_EQ(progress.ended(), "close");
    // The spool has closed on its own acknowledgement, yet 3002 still stands because the delete's
    // answer is held back.
    EXPECT_EQ(transport().ACK_OPCODE, 3002);
    EXPECT_TRUE(windows.calls.empty());

    instrument().releaseDelayed();
    deliver();
    EXPECT_EQ(windows.calls, std::vector<std::string>{"ShowRecR 506 5 0 0 130"});
    EXPECT_EQ(transport().ACK_OPCODE, 0);
}

}  // namespace
}  // namespace protocol_test
