// A program whose bytes hold the end tag of a library record ("ZR5Pr_Lib>" and five digits) cannot
// be kept in the library file as it is. Every way into the library refuses it at once, while it is
// still where it came from, and tells the user which program, where the tag is and what to do,
// through the path's own channel: a message box for the librarian's actions, the answer the
// transfer window posts on the notice channel for a program that arrived. A plain program goes the
// same way into the library, and a rename that would put the tag into a name is refused.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "editing/banks/program_library_upkeep.h"
#include "editing/core/views/deferred_step_targets.h"
#include "files/records/file_state.h"
#include "library/program_librarian_layout.h"
#include "library/program_librarian_window.h"
#include "midi/ports/midi_send.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/store/object_store.h"
#include "platform/dialogs/file_dialogs.h"
#include "support/instrument_objects.h"
#include "support/store_fixtures.h"
#include "support/write_seam.h"
#include "widgets/grid/sts_grid_control.h"

namespace library_end_tag_entry_test {

using Librarian::Prg_LIB;
namespace L = ProgramLibrarianLayout;

constexpr int kBankId = 1025;  // the first program of bank 8, the bank the window shows
constexpr int kCategory = 5;
constexpr const char* kTag = "ZR5Pr_Lib>00007";

// A whole program of the category named `name`.
ObjProgramClass wholeProgram(const std::string& name, int seed) {
    ObjProgramClass program;
    program.CopyFrom(sim::ProgramMemory(sim::sampleProgram(seed, 1)).bytes());
    program.ReName(platform::ByteBuffer::fromString(name));
    program.ReCatM(kCategory);
    return program;
}

// The three programs of a case: one the file keeps, one with the tag in its name, one with the tag
// in its data (a layer name).
struct Candidate {
    const char* what;
    ObjProgramClass program;
    const char* told;  // where the message says the tag is; empty for the plain program
};

std::vector<Candidate> candidates() {
    ObjProgramClass inData = wholeProgram("Layered Pad", 3);
    inData.ReName_Layer(0, platform::ByteBuffer::fromString(kTag));
    return {{"a plain program", wholeProgram("Plain Strings", 1), ""},
            {"the tag in its name", wholeProgram(std::string("Pad ") + kTag, 2), "in its name"},
            {"the tag in a layer name", inData, "in its data"}};
}

class LibraryEndTagEntry : public store_fixtures::StoreTest {
public:
    // The entry paths below reach the store, the message boxes and these steps.
    using StoreTest::dialogs;
    using StoreTest::store;

    static Lib_Prg_Module::ProgramLibrary& library() { return fileState().Library; }
    // The program at the first id of the shown bank, selected in the bank grid.
    void holdInBank(const ObjProgramClass& program) {
        store->Program.write(test_seam::key, kBankId) = program;
        window->Bank_DisplayAll(8);
        window->PRGGrid()->SetValue(kBankId, false);
    }
    // A program bank file of bank 9 holding the program, chosen in the open dialog.
    void offerBankFile(const ObjProgramClass& program) {
        std::ofstream(bankFile(), std::ios::binary)
            << "Prog*Bank>009" + store_fixtures::programRecord(1153, program.DATA.toString()) + "<Prog*Bank009";
        files.answers = {bankFile()};
    }

protected:
    void SetUp() override {
        StoreTest::SetUp();
        Program_Banks_Module::MakeEditPrograms();
        LibraryUpkeep::attachProgramLibrary();
        platform::setFileDialogs(&files);
        Librarian::ShowPrg_LIB({});
        window = Librarian::Prg_LIB_Existing();
        ASSERT_NE(window, nullptr);
        startOver();
    }
    void TearDown() override {
        delete Librarian::Prg_LIB_Existing();
        platform::setFileDialogs(nullptr);
        std::error_code ignored;
        std::filesystem::remove(bankFile(), ignored);
        StoreTest::TearDown();
    }
    // Bank 8 shown, and the library holding one program in the shown category (so that a drop on
    // a category label is taken); no message yet.
    void startOver() {
        for (auto& row : library().LIB_PRG) row.clear();
        library().LIB_PRG[kCategory].push_back(wholeProgram("Already Here", 9));
        window->Bank_DisplayAll(8);
        window->Libra_DisplayCat(kCategory);
        dialogs = platform::ScriptedDialogs();
    }
    static std::string bankFile() {
        return (std::filesystem::temp_directory_path() / ("zr5n-end-tag-" + std::to_string(getpid()) + ".5prb")).string();
    }

    platform::ScriptedFileDialogs files;
    Prg_LIB* window = nullptr;
};

// Each way into the library, with what it tells the user: the texts of the message boxes, or the
// answer a transfer window posts on the notice channel.
using Enter = std::function<std::string(LibraryEndTagEntry& test, Prg_LIB& window, const ObjProgramClass& program)>;
using Act = std::function<void(LibraryEndTagEntry& test, Prg_LIB& window)>;

struct EntryPath {
    const char* what;
    Enter enter;
};

std::string boxes(const platform::ScriptedDialogs& dialogs) {
    std::string text;
    for (const std::string& message : dialogs.messages) text += message + "\n";
    return text;
}

// The program is selected in the bank grid, then taken; the bank keeps it as it was.
Enter fromBank(const Act& act) {
    return [act](LibraryEndTagEntry& test, Prg_LIB& window, const ObjProgramClass& program) {
        test.holdInBank(program);
        act(test, window);
        EXPECT_EQ(test.store->Program[kBankId].DATA, program.DATA);
        return boxes(test.dialogs);
    };
}

// The program is in the librarian's copy buffer, then pasted.
Enter pasted(const Act& act) {
    return [act](LibraryEndTagEntry& test, Prg_LIB& window, const ObjProgramClass& program) {
        window.LIB_COPY = {program};
        act(test, window);
        return boxes(test.dialogs);
    };
}

std::vector<EntryPath> entryPaths() {
    return {
        {"the move to the library", fromBank([](LibraryEndTagEntry&, Prg_LIB& w) { w.Move_BankToLib(); })},
        {"the move to a category", fromBank([](LibraryEndTagEntry&, Prg_LIB& w) { w.Move_BankToCat(kCategory); })},
        {"a drop on the library grid",
         fromBank([](LibraryEndTagEntry&, Prg_LIB& w) { w.model().DropOnLibraryGrid(L::kBankDrag); })},
        {"a drop on a category label",
         fromBank([](LibraryEndTagEntry&, Prg_LIB& w) { w.model().DropOnCategory(kCategory, L::kBankDrag); })},
        {"the bank sorted into the library", fromBank([](LibraryEndTagEntry& test, Prg_LIB& w) {
             test.dialogs.questionAnswers = {0};  // By Category
             EXPECT_TRUE(w.chooseMenuItem("mnuLibLoadFromBank"));
         })},
        {"a stored program added off line",
         [](LibraryEndTagEntry& test, Prg_LIB&, const ObjProgramClass& program) {
             test.store->Program.write(test_seam::key, kBankId) = program;
             return LibraryUpkeep::AddStoredProgramToLibrary(kBankId).text();
         }},
        {"a paste into the category", pasted([](LibraryEndTagEntry&, Prg_LIB& w) { w.Paste_ToLib(); })},
        {"a paste into an empty category", pasted([](LibraryEndTagEntry& test, Prg_LIB& w) {
             w.Libra_DisplayCat(kCategory + 1);
             test.dialogs.menuAnswers = {7};
             w.LIBGrid_Pop(0, 1);
         })},
        {"a program bank file imported",
         [](LibraryEndTagEntry& test, Prg_LIB& window, const ObjProgramClass& program) {
             test.offerBankFile(program);
             test.dialogs.questionAnswers = {0};  // sorted into its own category
             EXPECT_TRUE(window.chooseMenuItem("mnuLibImportFromFile"));
             return boxes(test.dialogs);
         }},
        {"a program that arrived from the instrument",
         [](LibraryEndTagEntry&, Prg_LIB&, const ObjProgramClass& program) {
             return DeferredSteps::programLibrary()->Add_Program_To_Lib(program, program.CatM()).text();
         }},
    };
}

TEST_F(LibraryEndTagEntry, EveryWayInRefusesAProgramTheFileCannotKeepAndSaysSoAtOnce) {
    for (const EntryPath& path : entryPaths()) {
        for (const Candidate& candidate : candidates()) {
            SCOPED_TRACE(std::string(path.what) + ", " + candidate.what);
            startOver();
            const std::string told = path.enter(*this, *window, candidate.program);
            if (*candidate.told == '\0') {
                EXPECT_EQ(told, "");
                EXPECT_EQ(library().programCount(), 2) << "the plain program is taken";
                continue;
            }
            EXPECT_EQ(library().programCount(), 1) << "the program is not taken into the library";
            for (const std::string& part : {"The program \"" + candidate.program.Name() + "\" holds \"" + kTag + "\" " +
                                                candidate.told,
                                            std::string("the library file cannot keep it as it is"),
                                            std::string("not added to the library"), std::string("program bank file")}) {
                EXPECT_NE(told.find(part), std::string::npos) << told;
            }
        }
    }
}

// A rename that would put the tag into the name is refused and the program keeps its name; a
// program whose data holds a tag is still renamed (the name is not where the tag is).
TEST_F(LibraryEndTagEntry, ARenameIntoTheTagIsRefusedWithAMessage) {
    ObjProgramClass inData = wholeProgram("Layered Pad", 3);
    inData.ReName_Layer(0, platform::ByteBuffer::fromString(kTag));
    library().LIB_PRG[kCategory].push_back(inData);
    window->Libra_DisplayCat(kCategory);
    library().LIB_PRG_On = false;

    window->RenameCon_RenameObj("Lib", 0, std::string("Pad ") + kTag);
    EXPECT_EQ(library().LIB_PRG[kCategory][0].Name(), "Already Here");
    EXPECT_FALSE(library().LIB_PRG_On);
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0], std::string("The program \"Already Here\" was not renamed \"Pad ") + kTag +
                                       "\": that name holds \"" + kTag +
                                       "\", the tag that ends a record of the library file, and the library file "
                                       "could not keep the program under it. Choose another name.");

    window->RenameCon_RenameObj("Lib", 1, "Renamed Pad");
    EXPECT_EQ(library().LIB_PRG[kCategory][1].Name(), "Renamed Pad");
    EXPECT_TRUE(library().LIB_PRG_On);
    EXPECT_EQ(dialogs.messages.size(), 1U);
}

}  // namespace library_end_tag_entry_test
