// Single-object files: the effect chain check, program, setup, chain and all-data files written
// whole and read back equal.

#include <gtest/gtest.h>

#include <string>

#include "codec/midi_codec.h"
#include "file_folder_fixture.h"
#include "files/data_folder/data_folder.h"
#include "files/data_folder/single_object_files.h"
#include "files/opening/effect_chain_check.h"
#include "files/records/record_readers.h"
#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/stored_program_fixtures.h"
#include "support/chain_segments.h"
#include "support/write_seam.h"

namespace {

using namespace store_fixtures;
using platform::ByteBuffer;
namespace Files = ZR5_File_Module;

// Tests that need a store, a file chooser or a folder on disk run on this fixture; the check of a
// chain alone, below, does without it.
class SingleObjectFiles : public file_fixtures::FileFolderTest {};

// Builds a chain whose parts can be spoiled one at a time. Positions in emptyBoxes count from 0,
// while the texts of the check count from 1, so {2} is told as box 3. Without the section, the
// count still stands in DAT_C but Chain stays unwritten.
FXChainClass chainWith(int boxes, std::initializer_list<int> emptyBoxes, bool section = true) {
    FXChainClass chain;
    // The box count is byte 201 of DAT_C. It must be set before the section is built, because the
    // section packs a copy of DAT_C as it is at that moment.
    chain.DAT_C.write(test_seam::key).setU8(201, static_cast<std::uint8_t>(boxes));
    if (section) {
        // The section opens with 20 bytes, 13 of text and 7 zeros, and the packed DAT_C follows.
        // The zeros are joined as a counted string, since a plain literal would end at the first
        // of them.
        chain.Chain.write(test_seam::key) = ByteBuffer::fromString("Chain section" + std::string(7, '\0'));
        chain.Chain.write(test_seam::key).append(MIDI_codec_Module::Data_Pack(chain.DAT_C));
    }
    // Every box is filled whatever the count says, then the listed ones are emptied. An empty box
    // is thus always one the case asked for, also beyond the count.
    for (int i = 0; i < FXChainClass::kBoxes; ++i) chain.ChainBox.write(test_seam::key)[static_cast<std::size_t>(i)] = chain_segments::boxSegment(42, {1});
    for (int i : emptyBoxes) chain.ChainBox.write(test_seam::key)[static_cast<std::size_t>(i)] = ByteBuffer();
    return chain;
}

// The count decides which boxes matter: with a count of 2, an empty third box is no fault, and
// with 0 none is looked at. A missing section, a count above 16 and a null chain share one text
// that names no box.
TEST(EffectChainCheck, NamesTheFirstMissingPartOrNothing) {
    struct Case {
        const char* what;
        FXChainClass chain;
        std::string expected;
    };
    const std::string missing = "FXChain data missing - Receive object again.";
    const Case cases[] = {
        {"complete", chainWith(16, {}), ""},
        {"first box empty", chainWith(3, {0}), "FXChain Box No. 1 - Receive object again."},
        {"boxes 3 and 5 empty", chainWith(6, {2, 4}), "FXChain Box No. 3 - Receive object again."},
        {"empty box beyond the count", chainWith(2, {2}), ""},
        {"no boxes", chainWith(0, {0, 1}), ""},
        {"no chain section", chainWith(0, {}, false), missing},
        {"more than 16 boxes", chainWith(17, {}), missing},
        {"255 boxes", chainWith(255, {}), missing},
    };
    for (const Case& c : cases) EXPECT_EQ(Check_Obj_Module::Check_FXChain(&c.chain), c.expected) << c.what;
    EXPECT_EQ(Check_Obj_Module::Check_FXChain(nullptr), missing);
}

// The chooser has had no request by the end, so the chain is checked before a name is asked for.
TEST_F(SingleObjectFiles, AnIncompleteChainIsRefusedWithTheCheckTextAndNoDialog) {
    const FXChainClass chain = chainWith(4, {2});
    const Files::FileResult saved = Files::Save_Single_FXChain(&chain, 0, 0, true, "Chain");
    EXPECT_FALSE(saved.done);
    EXPECT_EQ(saved.outcome.text(), "FXChain Box No. 3 - Receive object again.");
    EXPECT_TRUE(chooser.requests.empty());

    // A chain that passes goes straight to the given path, and the file holds exactly the text of
    // Format_FXC.
    const FXChainClass whole = chainWith(2, {});
    ASSERT_TRUE(Files::Save_Single_FXChain(&whole, 0, 0, false, path("c.5fx")).done);
    EXPECT_EQ(read("c.5fx"), whole.Format_FXC(0));
}

// A chain whose record would read back otherwise is refused with words, and the file it would have
// been written over keeps its bytes.
TEST_F(SingleObjectFiles, AChainThatWouldNotReadBackIsRefusedAndTheOldFileStays) {
    // The good file is written first, so that there are bytes the refused save could destroy.
    const FXChainClass whole = chainWith(2, {});
    ASSERT_TRUE(Files::Save_Single_FXChain(&whole, 0, 0, false, path("c.5fx")).done);
    FXChainClass longBox = chainWith(2, {});
    // Box 2 lies within the count and isn't empty, so the missing-part check has nothing to name;
    // the four bytes behind its segment are what bring the other refusal.
    longBox.ChainBox.write(test_seam::key)[1].append(ByteBuffer::fromString("tail"));
    const Files::FileResult saved = Files::Save_Single_FXChain(&longBox, 0, 0, false, path("c.5fx"));
    EXPECT_FALSE(saved.done);
    EXPECT_EQ(saved.outcome.text(), "The effect chain cannot be written to a file whole: receive it again.");
    EXPECT_EQ(read("c.5fx"), whole.Format_FXC(0));
}

// An empty path makes the save ask the chooser even though the flag before it is false. No answer
// is queued here, so both saves end as cancelled and only their requests are compared.
TEST_F(SingleObjectFiles, ProgramsAreOfferedAsOrganOrPlainProgramFilesByTheirFlag) {
    ZR5ProgClass program;
    for (bool organ : {true, false}) {
        program.QH7on.write(test_seam::key) = organ;
        EXPECT_TRUE(Files::Save_Single_Program(program, 0, 0, false, "").cancelled());
    }
    ASSERT_EQ(chooser.requests.size(), 2u);
    EXPECT_EQ(chooser.requests[0].filter.extension, ".qh7");
    EXPECT_EQ(chooser.requests[0].title, "Save ZR5 QH7 Program As...");
    EXPECT_EQ(chooser.requests[1].filter.extension, ".5pr");
}

// A program in edit whose record would read back otherwise (here its info pages, which count more
// pages than they hold, are refused when read) is refused with words, and no dialog opens.
TEST_F(SingleObjectFiles, AProgramThatWouldReadBackCutIsRefused) {
    ZR5ProgClass program;
    ASSERT_TRUE(program.CopyFrom_Obj(test_seam::key, stored_program_fixtures::programOf(stored_program_fixtures::wholeProgram())));
    // Asserted before the info pages are replaced, so the later false can only come from them.
    ASSERT_TRUE(program.RecordReadsBack());
    program.CopyFrom_Info(test_seam::key, ByteBuffer{0, 0, 0, 9});
    ASSERT_FALSE(program.RecordReadsBack());
    const Files::FileResult saved = Files::Save_Single_Program(program, 0, 0, true, "Tagged");
    EXPECT_FALSE(saved.done);
    EXPECT_NE(saved.outcome.text().find("cannot be written to a file whole"), std::string::npos) << saved.outcome.text();
    EXPECT_TRUE(chooser.requests.empty());
}

// The records keep the store's ids, so each file is read back with a range of just that id, into a
// fresh store object that held nothing before.
TEST_F(SingleObjectFiles, StoredProgramAndSetupFilesReadBackEqual) {
    const ByteBuffer program = stored_program_fixtures::wholeProgram();
    store->Program.write(test_seam::key, 1025).CopyFrom(program);
    ASSERT_TRUE(Files::Save_Single_Program_ROM(1025, false, path("p.5pr")).done);
    store->Setup.write(test_seam::key, 2048).CopyFrom(ByteBuffer::fromString(bytesFor(2048, 400)));
    ASSERT_TRUE(Files::Save_Single_Setup_ROM(2048, false, path("s.5ss")).done);

    ZR5Class image;
    EXPECT_TRUE(Load_Obj_from_File_Module::loadRecords(ObjectKinds::Kind::Program, image, read("p.5pr"), 1025, 1025).complete());
    EXPECT_EQ(image.Program[1025].DATA, program);
    EXPECT_TRUE(Load_Obj_from_File_Module::loadRecords(ObjectKinds::Kind::Setup, image, read("s.5ss"), 2048, 2048).complete());
    EXPECT_EQ(image.Setup[2048].DATA, store->Setup[2048].DATA);
}

// Nothing to save and a bad id are told apart: an empty setup gives not done with an outcome that
// is still ok, an id outside the store an outcome that is not.
TEST_F(SingleObjectFiles, ASetupWithoutDataOrAnIdOutsideTheStoreWritesNothing) {
    const Files::FileResult empty = Files::Save_Single_Setup_ROM(5, true, "x");
    EXPECT_FALSE(empty.done);
    EXPECT_TRUE(empty.outcome.ok());
    EXPECT_TRUE(chooser.requests.empty());
    // The nearest ids on either side of the valid range 0 to 5120.
    for (int id : {-1, 5121}) {
        EXPECT_FALSE(Files::Save_Single_Setup_ROM(id, false, path("x")).outcome.ok()) << id;
        EXPECT_FALSE(Files::Save_Single_Program_ROM(id, false, path("x")).outcome.ok()) << id;
    }
    // All four refused saves were given this same path, so one look covers them.
    EXPECT_FALSE(std::filesystem::exists(path("x")));
}

TEST_F(SingleObjectFiles, AllDataFileHoldsTheAllDataTextOnly) {
    store->Song.write(test_seam::key, 3).CopyFrom(ByteBuffer::fromString("song"));
    ASSERT_TRUE(Files::Save_All_As(false, path("all.vz5")).done);
    EXPECT_EQ(read("all.vz5"), Files::Save_ALL_ZR5("SSS"));
    // The id is padded to four digits behind both tags: song 3 gives 0003.
    EXPECT_NE(read("all.vz5").find("Song*Dat*>0003song<Song*Dat*0003"), std::string::npos);

    // The chosen name has no extension, and the file appears as chosen.vz5, so the save adds it.
    chooser.answers = {path("chosen")};
    EXPECT_TRUE(Files::Save_All_As(false, "").done);
    EXPECT_EQ(chooser.requests.at(0).suggestedName, "");
    EXPECT_TRUE(std::filesystem::exists(path("chosen.vz5")));
}

}  // namespace
