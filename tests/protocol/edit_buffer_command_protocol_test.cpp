// Sections sent into the instrument's edit buffers and short commands, against the simulated
// instrument: what the instrument then holds, what the editor's own copy holds, and the answers
// the commands bring back.

#include "midi/protocol/exchange/command_messages.h"
#include "midi/transfer/spool/edit_buffer_sends.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "protocol_fixture.h"
#include "support/byte_literals.h"
#include "support/installed.h"
#include "support/fakes/receive_hooks.h"
#include "support/write_seam.h"

namespace protocol_test {
namespace {

using platform::ByteBuffer;

// Puts known programs into the simulated instrument and, where needed, into the editor's program
// in edit, then sends a section or a command and compares the two sides. The tests fill both sides
// first, then send, then run deliver(), and only then look at stored contents, answers or reported
// calls.
class EditBufferCommandTest : public ProtocolTest {
protected:
    EditBufferCommandTest() { editState().offline = true; }  // on line: edits are sent
    // Writes the program straight into both sides without a message, so a later difference comes
    // from the send under test. A failed ASSERT here leaves only this helper; the calling test
    // goes on.
    void loadBothSides(int channel, const sim::ProgramMemory& program) {
        instrument().store.editPrograms[static_cast<std::size_t>(channel)] = program;
        ZR5ProgClass& edit = editProgram(channel);
        edit.CopyFrom_Common(test_seam::key, program.name(), program.common());
        for (int k = 0; k < program.layerCount(); ++k) {
            ASSERT_TRUE(edit.Set_Layer(test_seam::key, k, program.layer(k)));
        }
    }

    // The check for an empty list comes first, since a loop over no answers would pass. The size
    // is asserted before the status at index 10 is read.
    void expectAllAcknowledged() {
        ASSERT_FALSE(instrument().answers.empty());
        for (const sim::Bytes& answer : instrument().answers) {
            ASSERT_EQ(answer.size(), 12u);
            EXPECT_EQ(sim::at(answer, 10), 0) << "error status " << int(sim::at(answer, 10));
        }
    }
};

TEST_F(EditBufferCommandTest, ALayerAndCommonSentToAnEditBufferAreHeldByInstrumentAndEditorAlike) {
    loadBothSides(2, sim::ProgramMemory(sim::sampleProgram(31, 2)));
    const sim::ProgramMemory donor(sim::sampleProgram(32, 1));
    ZR5ProgClass& edit = editProgram(2);

    // Both op values must leave the donor's layer 0 as layer 1 on each side.
    for (int op : {1, 5}) {
        EXPECT_TRUE(Sent_Module::Send_Edit_Layer(2, 1, donor.layer(0), op));
        deliver();
        EXPECT_EQ(instrument().store.editPrograms[2].layer(1), donor.layer(0)) << "op " << op;
        EXPECT_EQ(layerBlock(edit, 1), donor.layer(0)) << "op " << op;
    }
    edit.Rename(test_seam::key, "Layered Keys");
    // The buffer passed is empty, yet the instrument must end up with the name and common block of
    // the editor's program, including the rename just made.
    EXPECT_TRUE(Sent_Module::Send_Edit_ProgCom(2, platform::ByteBuffer(), 1, true));
    deliver();

    expectAllAcknowledged();
    EXPECT_EQ(instrument().store.editPrograms[2].name(), "Layered Keys");
    EXPECT_EQ(instrument().store.editPrograms[2].common(), edit.DAT_C);
    // Layer 0 was never sent, so it shows that the sends left the neighbouring layer alone.
    EXPECT_EQ(instrument().store.editPrograms[2].layer(0), layerBlock(edit, 0));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(EditBufferCommandTest, AProgramChangeLoadsTheStoredProgramIntoTheChannelsBuffer) {
    const sim::ProgramMemory stored(sim::sampleProgram(33, 3));
    instrument().store.putProgram(130, stored);
    // Program 130 was put only into the instrument's store; the command carries just the channel
    // and the number.
    Master_Module::COM_ChangeProgram(4, 130);
    deliver();
    EXPECT_EQ(editState().CUR_Prg[4], 130);
    EXPECT_EQ(sim::slice(instrument().store.editPrograms[4].bytes(), sim::kNameLength),
              sim::slice(stored.bytes(), sim::kNameLength));
}

TEST_F(EditBufferCommandTest, TheChannelQueryReportsTheChannelTheChangeMadeCurrent) {
    test_support::RecordingAcknowledgementHandlers reports;
    // Declared after reports and so destroyed before it, while the recorder it refers to still
    // exists.
    test_support::Installed<ReceiveHooks::AcknowledgementHandlers> openAcknowledgementHandlers(ReceiveHooks::installAcknowledgementHandlers, reports);
    Master_Module::COM_ChangeChannel(6);
    // Sent with no deliver() in between, so the reported 6 also shows that the change took effect
    // before the query was answered.
    Master_Module::COM_GetChannel();
    deliver();
    EXPECT_EQ(instrument().currentChannel, 6);
    EXPECT_EQ(reports.named("Select_ProgramChannel"), std::vector<std::string>{"Select_ProgramChannel 6"});

    // a channel the instrument cannot have is never asked for
    Master_Module::COM_ChangeChannel(16);
    deliver();
    EXPECT_EQ(instrument().currentChannel, 6);
}

}  // namespace
}  // namespace protocol_test
