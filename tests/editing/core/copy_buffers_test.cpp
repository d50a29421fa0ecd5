// The copy buffers filled from the editor's own objects: each kind's record bytes for a hand-made
// object, a new list against an appended one, a copy of nothing leaving the buffer alone, and a copy
// pasted back giving the object byte for byte.

#include "editing/core/state/copy_buffers.h"

#include <string>
#include <vector>

#include "codec/decimal_text.h"
#include "codec/midi_codec.h"
#include "codec/tagged_records.h"
#include "editing/core/state/copy_buffer_labels.h"
#include "editing/core/state/editing_state.h"
#include "editing/layer/layer_edit_menu.h"
#include "editing/program/commands/program_page_menus.h"
#include "editing/program/commands/stored_object_commands.h"
#include "midi/send_spool_fixture.h"
#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "model/objects/store/stored_program.h"
#include "model/setup/stored_setup.h"
#include "platform/notices/notices.h"
#include "support/chain_segments.h"
#include "support/instrument_objects.h"
#include "support/instrument_samples.h"
#include "support/write_seam.h"

namespace copy_buffers_test {
namespace {

using platform::ByteBuffer;
using test_support::repeated;

constexpr int kChannel = 3;
constexpr int kOtherChannel = 9;
constexpr int kChain = 12;
constexpr int kYes = 1;  // the paste question's "Yes"

std::string blanks(std::size_t n) { return std::string(n, ' '); }
std::string nuls(std::size_t n) { return std::string(n, '\0'); }

class CopyBuffersTest : public spool_test::SpoolTest {
protected:
    void SetUp() override {
        SpoolTest::SetUp();
        MIDI_Module::Set_OnOffLine(false);  // off line unless a test says otherwise
        editState().ZR5OBJ = &store;
    }
    void TearDown() override {
        editState().ZR5OBJ = nullptr;
        SpoolTest::TearDown();
    }
    // A stored program of a sample program with the given name and main category (stored byte 30).
    ByteBuffer programBytes(const std::string& name, int category, int seed = 5) {
        sim::ProgramMemory memory(sim::sampleProgram(seed, 2));
        memory.setName(name);
        ByteBuffer bytes = memory.bytes();
        bytes.setU8(30, static_cast<std::uint8_t>(category));
        return bytes;
    }
    ZR5ProgClass& programInEdit(int channel) { return *editState().ZR5EDIT[static_cast<std::size_t>(channel)]; }
    // A program in edit as the instrument sends one: its common block begins with its stamp.
    void editProgram(int channel, const std::string& name, int category) {
        ObjProgramClass stored;
        stored.CopyFrom(programBytes("x", 0, channel + 1));
        stored.Stamp_Version();
        ASSERT_TRUE(programInEdit(channel).CopyFrom_Obj(test_seam::key, stored));
        programInEdit(channel).Rename(test_seam::key, name);
        programInEdit(channel).SetCategory(test_seam::key, category);
    }

    ZR5Class store;
};

// Each record kind for one hand-made object: the exact bytes, the fill of its name field and where
// its data-file record starts.
TEST_F(CopyBuffersTest, EachRecordHoldsTheNameFieldThenTheObjectsRecord) {
    const ByteBuffer brass = programBytes("Brass", 10);
    store.Program.write(test_seam::key, 1300).CopyFrom(brass);
    Copy_Module::Copy_Program_Fun(0, 1300, true);
    ASSERT_EQ(editingState().Copy_Program.size(), 1u);
    EXPECT_EQ(editingState().Copy_Program[0], "Brass" + blanks(15) + "\x0A" + "Prog*Dat*>1300Prog_Dat*>" +
                                                  brass.toString() + "<Prog_Dat*<Prog*Dat*1300");

    sim::SetupMemory stage(sim::sampleSetup(8, 2));
    stage.setName("Stage Split");
    store.Setup.write(test_seam::key, 7).CopyFrom(stage.bytes());
    Copy_Module::Copy_Setup_Fun(7, true);
    ASSERT_EQ(editingState().Copy_Setup.size(), 1u);
    EXPECT_EQ(editingState().Copy_Setup[0], "Stage Split" + blanks(9) + "Set**Dat*>0007Set*-Dat*>" +
                                                stage.bytes().toString() + "<Set*-Dat*<Set**Dat*0007")
        << "no category byte: the setup's record starts at byte 21";

    FXChainClass& chain = editState().ZR5Chain.write(test_seam::key, kChain);
    chain.Chain.write(test_seam::key) = ByteBuffer::fromString("Warm Hall" + nuls(11) + std::string(190, '\x01'));
    ASSERT_TRUE(Copy_Module::Copy_FXChain_Fun(kChain, 0, true).ok());
    ASSERT_EQ(editingState().Copy_FXChain.size(), 1u);
    EXPECT_EQ(editingState().Copy_FXChain[0], "Warm Hall" + blanks(11) + chain.Format_FXC(0));
    EXPECT_EQ(editingState().Copy_FXChain[0].substr(20, 14), "FX***Data>0000");

    struct Block {
        const char* what;
        std::string name;
        ByteBuffer block;
        std::string record;
    } const blocks[] = {
        {"a seven-byte name is padded with 13 NUL bytes", "Strings", repeated(21, 0x41),
         "Strings" + nuls(13) + "D_a_t_a-->" + std::string(21, 'A') + "<--D_a_t_a"},
        {"a block of 20 bytes leaves only the name", "Strings", repeated(20, 0x41), "Strings" + nuls(13)},
        {"a name of 24 bytes is cut to 20", "ABCDEFGHIJKLMNOPQRSTUVWX", repeated(21, 0x00),
         "ABCDEFGHIJKLMNOPQRST" + std::string("D_a_t_a-->") + nuls(21) + "<--D_a_t_a"},
    };
    for (const Block& b : blocks) {
        SCOPED_TRACE(b.what);
        Copy_Module::Copy_Layer_Fun(b.name, b.block);
        Copy_Module::Duplicate_Layer_Fun(b.name, b.block);
        Copy_Module::Copy_Zone_Fun(b.name, b.block);
        EXPECT_EQ(editingState().Copy_Layer, b.record);
        EXPECT_EQ(editingState().Duplicate_Layer, b.record);
        EXPECT_EQ(editingState().Copy_Zone, b.record);
    }
    EXPECT_EQ(editingState().Copy_Layer.size(), 61u) << "20 + 10 + 21 + 10";
    EXPECT_EQ(ZR5_File_Module::U_Format_DATA(Copy_Module::Format_Block_Fun("Strings", repeated(20, 0x41))), "");
}

// A program in edit is taken from the channel asked for, under its own name and main category, as
// its own record under id 0; a name longer than 20 bytes is cut.
TEST_F(CopyBuffersTest, AProgramInEditIsTakenFromItsChannelWithItsCategory) {
    editProgram(kChannel, "Brass", 10);
    editProgram(kOtherChannel, "Other", 2);
    Copy_Module::Copy_Program_Fun(kChannel, 0, true);
    ASSERT_EQ(editingState().Copy_Program.size(), 1u);
    const std::string& record = editingState().Copy_Program[0];
    EXPECT_EQ(record.substr(0, 21), "Brass" + blanks(15) + "\x0A");
    EXPECT_EQ(record.substr(21, 24), "Prog*Dat*>0000Prog*Comm>");
    EXPECT_EQ(record.substr(21), programInEdit(kChannel).Format_PRG(0));
    EXPECT_EQ(Copy_Module::BufferLabel(record), "Brass") << "the blank padding is not shown";

    programInEdit(kChannel).Rename(test_seam::key, "A Very Long Program Name");
    Copy_Module::Copy_Program_Fun(kChannel, 0, true);
    EXPECT_EQ(editingState().Copy_Program[0].substr(0, 21), "A Very Long Program \x0A");
}

// A program in edit whose record would read back otherwise (its info pages count more pages than
// they hold) is not copied: the buffer keeps what it held, and the notices say why.
TEST_F(CopyBuffersTest, AProgramInEditThatWouldReadBackCutIsNotCopied) {
    editProgram(kChannel, "Brass", 10);
    Copy_Module::Copy_Program_Fun(kChannel, 0, true);
    const std::vector<std::string> before = editingState().Copy_Program;
    ASSERT_EQ(before.size(), 1u);
    programInEdit(kChannel).CopyFrom_Info(test_seam::key, ByteBuffer{0, 0, 0, 9});
    platform::RecordingNotices told;
    platform::setNotices(&told);
    Copy_Module::Copy_Program_Fun(kChannel, 0, true);
    platform::setNotices(nullptr);
    EXPECT_EQ(editingState().Copy_Program, before);
    ASSERT_EQ(told.log.notices().size(), 1u);
    EXPECT_NE(told.log.notices().back().text.find("The program was not copied"), std::string::npos);
}

// A new list keeps only the last record; an appended copy goes behind the others. The vectors
// have no fixed size.
TEST_F(CopyBuffersTest, ANewListKeepsOneRecordAndAnAppendGrowsTheList) {
    for (int id = 1; id <= 3; ++id) store.Program.write(test_seam::key, id).CopyFrom(programBytes("P" + std::to_string(id), id));
    Copy_Module::Copy_Program_Fun(0, 1, true);
    Copy_Module::Copy_Program_Fun(0, 2, true);
    ASSERT_EQ(editingState().Copy_Program.size(), 1u);
    EXPECT_EQ(editingState().Copy_Program[0].substr(0, 2), "P2");
    for (int round = 0; round < 1200; ++round) Copy_Module::Copy_Program_Fun(0, 1 + round % 3, false);
    ASSERT_EQ(editingState().Copy_Program.size(), 1201u) << "past the old fixed 1001 entries";
    EXPECT_EQ(editingState().Copy_Program[0].substr(0, 2), "P2");
    EXPECT_EQ(editingState().Copy_Program[1].substr(0, 2), "P1");
    EXPECT_EQ(editingState().Copy_Program[1200].substr(0, 2), "P3");

    store.Setup.write(test_seam::key, 7).CopyFrom(sim::SetupMemory(sim::sampleSetup(8, 1)).bytes());
    Copy_Module::Copy_Setup_Fun(7, true);
    Copy_Module::Copy_Setup_Fun(7, false);
    EXPECT_EQ(editingState().Copy_Setup.size(), 2u);
    Copy_Module::Copy_Setup_Fun(7, true);
    EXPECT_EQ(editingState().Copy_Setup.size(), 1u);
}

// Copying an empty cell, an id out of range, a channel out of range or an empty zone keeps what
// the buffer held, so a paste still offers the earlier copy.
TEST_F(CopyBuffersTest, ACopyOfNothingLeavesTheBufferAsItWas) {
    store.Program.write(test_seam::key, 5).CopyFrom(programBytes("Keep", 1));
    Copy_Module::Copy_Program_Fun(0, 5, true);
    Copy_Module::Copy_Zone_Fun("Zone 1", repeated(40, 1));
    const std::vector<std::string> programs = editingState().Copy_Program;
    const std::string zone = editingState().Copy_Zone;
    Copy_Module::Copy_Program_Fun(0, 6, true);       // an empty cell
    Copy_Module::Copy_Program_Fun(0, 999999, true);  // beyond the store
    Copy_Module::Copy_Program_Fun(16, 0, true);      // no such channel
    Copy_Module::Copy_Setup_Fun(3, true);
    EXPECT_TRUE(Copy_Module::Copy_FXChain_Fun(kChain, 0, true).ok());  // a chain model without a base
    Copy_Module::Copy_Zone_Fun(5);                   // a zone of the setup in edit with no block
    Copy_Module::Copy_Zone_Fun(-1);
    EXPECT_EQ(editingState().Copy_Program, programs);
    EXPECT_TRUE(editingState().Copy_Setup.empty());
    EXPECT_TRUE(editingState().Copy_FXChain.empty());
    EXPECT_EQ(editingState().Copy_Zone, zone);
}

// A stored program and a stored setup copied and pasted off line over another id: the store holds
// the copied bytes there, unchanged.
// The chain in edit is copied only when its record reads back as it was written; a box whose bytes
// spell its own end tag is copied whole, one longer than its data gives is refused with words.
TEST_F(CopyBuffersTest, AChainIsCopiedOnlyAsItReadsBack) {
    FXChainClass& chain = editState().ZR5Chain.write(test_seam::key, kChain);
    ByteBuffer base = ByteBuffer::fromString("Tagged" + nuls(14));
    ByteBuffer block(234);
    block.setU8(201, 1);
    base.append(MIDI_codec_Module::Data_Pack(block));
    ASSERT_TRUE(chain.SetChain(test_seam::key, base, kChain));
    const ByteBuffer box = chain_segments::spelling(chain_segments::boxSegment(42, std::vector<int>(18, 0)), 32,
                                                    "<FXBX*Data00");
    ASSERT_TRUE(chain.SetChainBox(test_seam::key, box, 0));
    ASSERT_TRUE(Copy_Module::Copy_FXChain_Fun(kChain, 0, true).ok());
    ASSERT_EQ(editingState().Copy_FXChain.size(), 1u);
    FXChainClass pasted;
    ASSERT_TRUE(pasted.U_Format_FXC(test_seam::key, editingState().Copy_FXChain[0].substr(20)));
    EXPECT_EQ(pasted.ChainBox[0], box);

    ByteBuffer longer = box;
    longer.append(ByteBuffer::fromString("x"));
    ASSERT_TRUE(chain.SetChainBox(test_seam::key, longer, 0));
    const platform::Outcome refused = Copy_Module::Copy_FXChain_Fun(kChain, 0, true);
    EXPECT_EQ(refused.text(), "The effect chain cannot be copied whole: receive it again.");
    ASSERT_EQ(editingState().Copy_FXChain.size(), 1u);
    EXPECT_TRUE(pasted.U_Format_FXC(test_seam::key, editingState().Copy_FXChain[0].substr(20))) << "the copy before stays";
}

TEST_F(CopyBuffersTest, AStoredObjectPastedBackIsTheSameByteForByte) {
    using Win_Manage_Module::Editor_ROM_Functions;
    const ByteBuffer program = programBytes("Pasted", 7);
    store.Program.write(test_seam::key, 1300).CopyFrom(program);
    store.Program.write(test_seam::key, 1400).CopyFrom(programBytes("Target", 1, 9));
    dialogs.questionAnswers = {kYes};
    ASSERT_TRUE(Editor_ROM_Functions(Win_Manage_Module::kKindProgram, Win_Manage_Module::kOpCopy, 1300));
    ASSERT_TRUE(Editor_ROM_Functions(Win_Manage_Module::kKindProgram, Win_Manage_Module::kOpPaste, 1400));
    EXPECT_EQ(store.Program(1400).DATA, program);

    const ByteBuffer setup = sim::SetupMemory(sim::sampleSetup(4, 3)).bytes();
    store.Setup.write(test_seam::key, 20).CopyFrom(setup);
    store.Setup.write(test_seam::key, 21).CopyFrom(sim::SetupMemory(sim::sampleSetup(5, 1)).bytes());
    dialogs.questionAnswers = {kYes};
    ASSERT_TRUE(Editor_ROM_Functions(Win_Manage_Module::kKindSetup, Win_Manage_Module::kOpCopy, 20));
    ASSERT_TRUE(Editor_ROM_Functions(Win_Manage_Module::kKindSetup, Win_Manage_Module::kOpPaste, 21));
    EXPECT_EQ(store.Setup(21).DATA, setup);
    EXPECT_TRUE(sent.messages.empty()) << "off line nothing is sent";
}

// A program named like a record tag: the reader takes the record behind the name field, so the
// paste gives back the program and not a block cut out of its name.
TEST_F(CopyBuffersTest, ANameThatHoldsARecordTagIsNotReadAsOne) {
    using Win_Manage_Module::Editor_ROM_Functions;
    const ByteBuffer program = programBytes("Prog_Dat*>Tricky", 3);
    store.Program.write(test_seam::key, 1200).CopyFrom(program);
    store.Program.write(test_seam::key, 1201).CopyFrom(programBytes("Target", 1, 9));
    dialogs.questionAnswers = {kYes};
    ASSERT_TRUE(Editor_ROM_Functions(Win_Manage_Module::kKindProgram, Win_Manage_Module::kOpCopy, 1200));
    ASSERT_TRUE(Editor_ROM_Functions(Win_Manage_Module::kKindProgram, Win_Manage_Module::kOpPaste, 1201));
    EXPECT_EQ(store.Program(1201).DATA, program);
}

// A paste over a factory program (ids 1 to 1023) is refused with a message before any question;
// the first user program takes it. Setups have no such range.
TEST_F(CopyBuffersTest, APasteOverAFactoryProgramIsRefused) {
    using Win_Manage_Module::Editor_ROM_Functions;
    store.Program.write(test_seam::key, 1300).CopyFrom(programBytes("Copied", 3));
    ASSERT_TRUE(Editor_ROM_Functions(Win_Manage_Module::kKindProgram, Win_Manage_Module::kOpCopy, 1300));
    for (const int id : {1, 129, 1023}) {
        SCOPED_TRACE(id);
        store.Program.write(test_seam::key, id).CopyFrom(programBytes("Factory", 1, 9));
        const ByteBuffer before = store.Program(id).DATA;
        const platform::Outcome refused = Editor_ROM_Functions(Win_Manage_Module::kKindProgram, Win_Manage_Module::kOpPaste, id);
        EXPECT_EQ(refused.text(), "Program ID# " + DecimalText::padded(id, 4) + " is a factory program: nothing was pasted over it.");
        EXPECT_EQ(store.Program(id).DATA, before);
    }
    EXPECT_TRUE(dialogs.questions.empty());
    store.Program.write(test_seam::key, 1024).CopyFrom(programBytes("User", 1, 9));
    dialogs.questionAnswers = {kYes};
    ASSERT_TRUE(Editor_ROM_Functions(Win_Manage_Module::kKindProgram, Win_Manage_Module::kOpPaste, 1024));
    EXPECT_EQ(store.Program(1024).DATA, store.Program(1300).DATA);
}

// The program in edit of one channel copied, then pasted off line on another channel and over a
// stored program: both take the program whole, also when its name holds the stored form's tag.
TEST_F(CopyBuffersTest, AProgramInEditPastedOnAnotherChannelOrOverAStoredOneIsTheSameProgram) {
    using Win_Manage_Module::Editor_ROM_Functions;
    for (const std::string name : {"Brass", "Prog_Dat*>Tricky"}) {
        SCOPED_TRACE(name);
        editProgram(kChannel, name, 10);
        editProgram(kOtherChannel, "Other", 2);
        Program_Menu_Module::CopyProgram(kChannel);
        ASSERT_EQ(editingState().Copy_Program.size(), 1u);
        const ZR5ProgClass& source = programInEdit(kChannel);

        ASSERT_TRUE(Program_Menu_Module::PasteProgram(kOtherChannel));
        const ZR5ProgClass& target = programInEdit(kOtherChannel);
        EXPECT_EQ(target.ProgramName(), name);
        EXPECT_EQ(target.DAT_C, source.DAT_C);
        ASSERT_EQ(target.ProgramLayerNo, source.ProgramLayerNo);
        for (int k = 0; k < source.ProgramLayerNo; ++k) {
            EXPECT_EQ(target.LAY_X[static_cast<std::size_t>(k)]->MLbL, source.LAY_X[static_cast<std::size_t>(k)]->MLbL) << k;
        }

        store.Program.write(test_seam::key, 1500).CopyFrom(programBytes("Target", 1, 9));
        dialogs.questionAnswers = {kYes};
        ASSERT_TRUE(Editor_ROM_Functions(Win_Manage_Module::kKindProgram, Win_Manage_Module::kOpPaste, 1500));
        EXPECT_EQ(store.Program(1500).DATA, source.Render_Obj());
    }
    EXPECT_TRUE(sent.messages.empty());
}

}  // namespace
}  // namespace copy_buffers_test
