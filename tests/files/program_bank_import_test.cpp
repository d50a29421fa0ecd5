// Importing a program bank file into the program library.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/banks/program_bank_import.h"
#include "files/records/file_state.h"
#include "model/core/change_hub.h"
#include "support/store_fixtures.h"
#include "support/write_seam.h"

namespace {

using namespace store_fixtures;
using platform::ByteBuffer;
namespace Files = ZR5_File_Module;

// Both notices go into one list, so the tests check their order as well as their number. The
// callbacks capture `this`: after listen() the object has to stay where it is.
struct RecordingLibrary {
    // Listens as the open librarian window does.
    void listen() {
        counts = changeHub().subscribe({Subject::LibraryCounts}, [this](const Change&) { Libra_DispNumsInCat(); });
        shown = changeHub().subscribe({Subject::LibraryCategory}, [this](const Change& c) { Libra_DisplayCat(c.value); });
    }
    void Libra_DispNumsInCat() { calls.push_back("counts"); }
    void Libra_DisplayCat(int category) { calls.push_back("show " + std::to_string(category)); }
    std::vector<std::string> calls;
    Subscription counts, shown;
};

// A program of the bank's slot whose main category byte (30) is `category`.
std::string program(int id, int category) {
    std::string bytes = bytesFor(id, 300);
    bytes[30] = static_cast<char>(category);
    return bytes;
}

class ProgramBankImport : public StoreTest {
protected:
    // The view subscribes after the base set-up, so changes announced during set-up are not in its
    // list.
    void SetUp() override {
        StoreTest::SetUp();
        view.listen();
    }
    // Wraps the records in bank tags with three digits, "009" for bank 9, and hands the text over
    // in the shared file state, where the import looks for it. The default bank goes with the ids
    // from 1153 used below.
    Files::FileResult import(const std::string& records, int bank = 9) {
        const std::string digits = DecimalText::padded(bank, 3);
        fileState().FILEMANData = "Prog*Bank>" + digits + records + "<Prog*Bank" + digits;
        return Files::LoadTo_Bank_Program_Data_To_Lib();
    }
    Lib_Prg_Module::ProgramLibrary& library() { return Files::programLibrary(); }
    RecordingLibrary view;
};

TEST_F(ProgramBankImport, SortingPutsEachProgramIntoItsOwnCategoryInSlotOrder) {
    // Makes the import show that it appends: the program from slot 1154 must land at index 1
    // behind this one.
    library().LIB_PRG[7].emplace_back();  // one program there already
    library().Cur_LPrgCat = 12;
    const std::string records = programRecord(1153, program(1153, 1)) + programRecord(1154, program(1154, 7)) +
                                programRecord(1160, program(1160, 1)) + programRecord(1170, program(1170, 0));
    // No answer is queued, and the dialog's default answer here means yes to sorting. The current
    // category 12 receives nothing but is the one shown again afterwards.
    const Files::FileResult done = import(records);
    EXPECT_TRUE(done.done);
    EXPECT_TRUE(done.outcome.ok());
    ASSERT_EQ(library().LIB_PRG_SIZE(1), 2);
    EXPECT_EQ(library().LIB_PRG[1][0].DATA.toString(), program(1153, 1));
    EXPECT_EQ(library().LIB_PRG[1][1].DATA.toString(), program(1160, 1));
    ASSERT_EQ(library().LIB_PRG_SIZE(7), 2);
    EXPECT_EQ(library().LIB_PRG[7][1].DATA.toString(), program(1154, 7));
    EXPECT_EQ(library().LIB_PRG_SIZE(0), 1);
    EXPECT_EQ(dialogs.questions, std::vector<std::string>{"Sort bank programs into corresponding library categories?"});
    EXPECT_EQ(view.calls, (std::vector<std::string>{"counts", "show 12"}));
}

TEST_F(ProgramBankImport, CancelPutsEveryProgramIntoTheCurrentCategoryAndTwiceMeansTwice) {
    library().Cur_LPrgCat = 12;
    // The answer 1 declines the sorting. Two are queued because each import asks anew.
    dialogs.questionAnswers = {1, 1};
    const std::string records = programRecord(1153, program(1153, 1)) + programRecord(1154, program(1154, 7));
    for (int pass = 0; pass < 2; ++pass) EXPECT_TRUE(import(records).done);
    ASSERT_EQ(library().LIB_PRG_SIZE(12), 4);
    // The programs came with categories 1 and 7 in byte 30; the import has to rewrite it, or the
    // program would disagree with the row it stands in.
    for (const ObjProgramClass& p : library().LIB_PRG[12]) EXPECT_EQ(p.CatM(), 12);
    EXPECT_EQ(library().LIB_PRG_SIZE(1), 0);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"show 12", "show 12"}));
}

TEST_F(ProgramBankImport, ACategoryWithoutALibraryRowGoesToTheCurrentCategory) {
    library().Cur_LPrgCat = 3;
    // Sorting is accepted here too, but neither 26 nor 255 names a row, so both programs fall back
    // to the current category 3 and get its number as their category.
    EXPECT_TRUE(import(programRecord(1153, program(1153, 26)) + programRecord(1154, program(1154, 255))).done);
    ASSERT_EQ(library().LIB_PRG_SIZE(3), 2);
    EXPECT_EQ(library().LIB_PRG[3][0].CatM(), 3);
}

TEST_F(ProgramBankImport, SlotNumberedRecordsAndPartBanksImportWhatTheyHold) {
    std::string records;
    // The records carry slot numbers 1 to 40 instead of store ids, and they are accepted under
    // bank 5 all the same.
    for (int slot = 1; slot <= 40; ++slot) records += programRecord(slot, program(slot, 2));
    records += "Prog*Dat*>0041<Prog*Dat*0041";  // an empty slot adds nothing
    EXPECT_TRUE(import(records, 5).done);
    EXPECT_EQ(library().LIB_PRG_SIZE(2), 40);
}

TEST_F(ProgramBankImport, ForeignOrDamagedTextsChangeNothingAndAskNothing) {
    // The store's program 1153 differs from the one in the texts, so an import that wrote into the
    // store as well would be noticed.
    store->Program.write(test_seam::key, 1153).CopyFrom(ByteBuffer::fromString(program(1, 1)));
    // A record without a bank around it, a bank without records, and a bank whose second record
    // has only 20 bytes. In the last one the whole first record must not be imported either.
    const std::string texts[] = {
        programRecord(1153, program(1153, 1)),
        "Prog*Bank>009<Prog*Bank009",
        "Prog*Bank>009" + programRecord(1153, program(1153, 1)) + programRecord(1154, bytesFor(1, 20)) + "<Prog*Bank009",
    };
    for (const std::string& text : texts) {
        // Set directly because import() would put bank tags around the text.
        fileState().FILEMANData = text;
        const Files::FileResult refused = Files::LoadTo_Bank_Program_Data_To_Lib();
        EXPECT_FALSE(refused.done);
        EXPECT_FALSE(refused.outcome.ok());
    }
    for (int row = 0; row < Lib_Prg_Module::kRows; ++row) EXPECT_EQ(library().LIB_PRG_SIZE(row), 0) << row;
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_EQ(store->Program[1153].DATA.toString(), program(1, 1));
    EXPECT_FALSE(library().LIB_PRG_On);
}

}  // namespace
