// Whole programs sent section by section against the simulated instrument: into a channel's edit
// buffer (the editor's program in edit of that channel follows) and under a stored id; a transfer
// the instrument refuses ends, says why, and leaves the editor's copy as it was.

#include <memory>
#include <string>

#include "midi/transfer/sections/program_in_edit_sends.h"
#include "midi/transfer/sections/section_sends.h"
#include "midi/transfer/spool/send_spool.h"
#include "model/core/change_hub.h"
#include "model/objects/store/stored_program.h"
#include "protocol_fixture.h"
#include "support/fakes/spool_progress.h"
#include "support/write_seam.h"

namespace protocol_test {
namespace {

using platform::ByteBuffer;

// Runs transfers from start to end and checks three places afterwards: the instrument's store, the
// editor's program in edit and the recorded progress view. A transfer is started by a send call or
// a spool, advances while deliver() runs the loop, and reports its end and last status to the
// progress view that SetUp attaches. The editor's copy of a channel is expected to change after an
// accepted transfer and to stay as it was after a refused one.
class ProgramTransferTest : public ProtocolTest {
protected:
    void SetUp() override {
        ProtocolTest::SetUp();
        editState().offline = true;  // on line
        changeHub().attach<SpoolProgress>(&progress);
    }

    static ObjProgramClass stored(const sim::ProgramMemory& program) {
        ObjProgramClass out;
        out.CopyFrom(program.bytes());
        return out;
    }

    // The channel's program in edit holds the program's common block and layers.
    void expectEditProgramHolds(int channel, const sim::ProgramMemory& program) {
        ZR5ProgClass& edit = editProgram(channel);
        EXPECT_EQ(edit.ProgramName(), program.name());
        EXPECT_EQ(edit.DAT_C, program.common());
        // Stops at a wrong count, before layerBlock() indexes a layer the program in edit may not
        // have.
        ASSERT_EQ(edit.ProgramLayerNo, program.layerCount());
        for (int k = 0; k < program.layerCount(); ++k) EXPECT_EQ(layerBlock(edit, k), program.layer(k)) << "layer " << k;
    }

    test_support::RecordingSpoolProgress progress;
};

TEST_F(ProgramTransferTest, APastedProgramReachesTheEditBufferAndTheChannelFollows) {
    // Channel 2 begins with another sample of five layers, so the last check also shows that its
    // layer count went from 5 to 3 and that no old block stayed in layers 0 to 2.
    const sim::ProgramMemory program(sim::sampleProgram(21, 3));
    ZR5ProgClass pasted;
    ASSERT_TRUE(pasted.CopyFrom_Obj(test_seam::key, stored(program)));
    (void)editProgram(2).CopyFrom_Obj(test_seam::key, stored(sim::ProgramMemory(sim::sampleProgram(50, 5))));

    ASSERT_TRUE(ProgramInEditSends::Send(pasted, 2, 0, true));
    deliver();

    EXPECT_EQ(progress.ended(), "close") << progress.lastStatus();
    const sim::ProgramMemory& held = instrument().store.editPrograms[2];
    EXPECT_EQ(held.name(), program.name());
    EXPECT_EQ(held.common(), program.common());
    ASSERT_EQ(held.layerCount(), 3);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(held.layer(k), program.layer(k)) << "layer " << k;
    EXPECT_EQ(held.info(), program.info());
    EXPECT_EQ(held.table(), program.table());
    expectEditProgramHolds(2, program);
}

TEST_F(ProgramTransferTest, AnOrganProgramCarriesLayerZeroAndItsOrganBlock) {
    // The sample is built with four layers, but just layer 0 and the organ block are compared.
    const sim::ProgramMemory program(sim::sampleProgram(22, 4, true));
    ASSERT_TRUE(SectionSends::Send_EDIT(stored(program), 6));
    deliver();

    EXPECT_EQ(progress.ended(), "close") << progress.lastStatus();
    const sim::ProgramMemory& held = instrument().store.editPrograms[6];
    EXPECT_EQ(held.organ(), program.organ());
    EXPECT_EQ(held.layer(0), program.layer(0));
    EXPECT_EQ(editProgram(6).DAT_K, program.organ());
    EXPECT_TRUE(editProgram(6).QH7on);
}

TEST_F(ProgramTransferTest, AStoredProgramIsWrittenUnderItsId) {
    // The id already holds a one-layer program from another seed, so equal contents and a count of
    // 2 show that it was replaced.
    instrument().store.putProgram(1030, sim::ProgramMemory(sim::sampleProgram(60, 1)));
    const sim::ProgramMemory program(sim::sampleProgram(23, 2));
    // A stored program takes three steps in this order: open a spool, fill it with the program,
    // start it. Send and Send_EDIT in the other tests need no separate start.
    ASSERT_TRUE(Write_Module::NewSpool());
    ASSERT_TRUE(SectionSends::Spool_PRG(stored(program), 1030, 0));
    Write_Module::CurrentSpool().Start(SpoolClass::kStartSmall);
    deliver();

    EXPECT_EQ(progress.ended(), "close") << progress.lastStatus();
    const auto held = instrument().store.program(1030);
    ASSERT_TRUE(held.has_value());
    EXPECT_EQ(held->name(), program.name());
    EXPECT_EQ(held->common(), program.common());
    ASSERT_EQ(held->layerCount(), 2);
    for (int k = 0; k < 2; ++k) EXPECT_EQ(held->layer(k), program.layer(k)) << "layer " << k;
    EXPECT_EQ(held->info(), program.info());
    EXPECT_EQ(held->table(), program.table());
    EXPECT_EQ(held->organ(), ByteBuffer(92)) << "a standard program's organ block is zeroed";
}

TEST_F(ProgramTransferTest, ARefusedTransferEndsSaysWhyAndLeavesTheChannelAsItWas) {
    const sim::ProgramMemory program(sim::sampleProgram(24, 3));
    (void)editProgram(4).CopyFrom_Obj(test_seam::key, stored(sim::ProgramMemory(sim::sampleProgram(51, 2))));
    const ByteBuffer commonBefore = editProgram(4).DAT_C;
    // This has to be a copy: layerBlock() returns a reference into the program in edit, and
    // keeping that reference would compare the block with itself later.
    const ByteBuffer layerBefore = layerBlock(editProgram(4), 0);
    // The instrument refuses the first layer (after the info pages, table and zeroed organ block).
    instrument().faults.set(sim::MessageKind::SectionData, {sim::FaultAction::Refuse, sim::kErrorBadSection, -1, 3, 1});

    ZR5ProgClass pasted;
    ASSERT_TRUE(pasted.CopyFrom_Obj(test_seam::key, stored(program)));
    // True does not mean the instrument accepted the program; the refusal arrives later, during
    // deliver().
    ASSERT_TRUE(ProgramInEditSends::Send(pasted, 4, 0, true));
    deliver();
    // Moving the clock far on and delivering again lets timers that are still running fire, so the
    // checks see the settled state.
    clock.advance(60000);
    deliver();

    EXPECT_EQ(progress.ended(), "close");
    // The figures name the refused section: id 0, domain 2, channel 4, segment 1 (a layer),
    // instance 0 (the first). The view ends with "close" after a success too, so this status is
    // what tells the two apart.
    EXPECT_EQ(progress.lastStatus(), "Error  ID#0 D: 2 M: 4 S: 1 I: 0 F: 3");
    EXPECT_TRUE(notices.log.countOf("The transfer to the instrument stopped: Error  ID#0 D: 2 M: 4 S: 1 I: 0 F: 3"));
    EXPECT_FALSE(Write_Module::CurrentSpool().Running());
    EXPECT_EQ(editProgram(4).DAT_C, commonBefore);
    EXPECT_EQ(layerBlock(editProgram(4), 0), layerBefore);
    // A default ProgramMemory serves as the expected content because this test never puts a
    // program into the instrument's buffer for channel 4.
    EXPECT_EQ(instrument().store.editPrograms[4].layer(0), sim::ProgramMemory().layer(0)) << "the instrument kept nothing";
}

TEST_F(ProgramTransferTest, OffLineNothingReachesTheInstrumentAndTheChannelTakesTheProgram) {
    // The flag works opposite to its name: false is off line, and SetUp left it true.
    editState().offline = false;
    const sim::ProgramMemory program(sim::sampleProgram(25, 2));
    ZR5ProgClass pasted;
    ASSERT_TRUE(pasted.CopyFrom_Obj(test_seam::key, stored(program)));
    ASSERT_TRUE(ProgramInEditSends::Send(pasted, 1, 0, true));
    deliver();

    // Checked after deliver(), so a message still waiting in the loop would have arrived and been
    // counted.
    EXPECT_TRUE(instrument().received.empty());
    expectEditProgramHolds(1, program);
}

}  // namespace
}  // namespace protocol_test
