// The program library's adders: which programs each takes, the duplicate test against the program
// as it would be stored in the target category, and what the open librarian window is told.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/core/change_hub.h"
#include "model/program/program_library.h"

namespace {

using namespace Lib_Prg_Module;

// Every byte is the fill letter except byte 30, which holds the category. Candidates with
// different fill letters are therefore different programs and do not meet the duplicate test.
ObjProgramClass libraryCandidate(int category, std::size_t length = 300, char fill = 'p') {
    ObjProgramClass program;
    std::string bytes(length, fill);
    // A candidate of 30 bytes or fewer has no category byte to write.
    if (length > 30) bytes[30] = static_cast<char>(category);
    program.CopyFrom(platform::ByteBuffer::fromString(bytes));
    return program;
}

// Keeps the calls in the order they arrive, so a test can compare both what was told and when.
struct AddView {
    // Listens as the open librarian window does.
    void listen() {
        // Both callbacks capture this, so the view must not be copied or moved once it listens.
        counts = changeHub().subscribe({Subject::LibraryCounts}, [this](const Change&) { Libra_DispNumsInCat(); });
        shown = changeHub().subscribe({Subject::LibraryCategory}, [this](const Change& c) { Libra_DisplayCat(c.value); });
    }
    void Libra_DispNumsInCat() { calls.push_back("counts"); }
    void Libra_DisplayCat(int category) { calls.push_back("show " + std::to_string(category)); }
    std::vector<std::string> calls;
    // Members are destroyed in reverse order, so the subscriptions go before the list their
    // callbacks write to.
    Subscription counts, shown;
};

using Adder = Added (*)(ProgramLibrary&, const ObjProgramClass&, int);

struct AddCase {
    const char* what;
    Adder adder;
    int ownCategory;  // byte 30 of the program added twice to category 7
    // What the same adder must answer when the same program is given to it again.
    Added second;
};

TEST(ProgramLibraryAdders, ADuplicateIsTheProgramAsTheTargetCategoryWouldHoldIt) {
    // With own category 5 and target 7, the stored copy differs from the caller's program in byte
    // 30. Comparing the two as they stand would miss the duplicate, so the category has to be put
    // in before the comparison. The fetched adder differs: it takes the same program twice.
    const AddCase cases[] = {
        {"AddItem, own category 7", &Libra_Program_AddItem, 7, Added::Duplicate},
        {"AddItem, own category 5", &Libra_Program_AddItem, 5, Added::Duplicate},
        {"Lg, own category 7", &AddPresetToLibLg, 7, Added::Duplicate},
        {"Lg, own category 5", &AddPresetToLibLg, 5, Added::Duplicate},
        {"fetched, own category 5", &addFetchedProgram, 5, Added::Added},
    };
    for (const AddCase& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramLibrary library;
        const ObjProgramClass program = libraryCandidate(c.ownCategory);
        EXPECT_EQ(c.adder(library, program, 7), Added::Added);
        EXPECT_EQ(c.adder(library, program, 7), c.second);
        // Stops the test before the next line would index an empty row.
        ASSERT_GE(library.LIB_PRG_SIZE(7), 1);
        EXPECT_EQ(library.LIB_PRG[7][0].CatM(), 7) << "the copy takes the target category";
        EXPECT_EQ(program.CatM(), c.ownCategory) << "the caller's program is not changed";
        // The caller's program still has its own category here, so the lookup must also compare it
        // as the given category would hold it.
        EXPECT_TRUE(Already_In_Lib(library, program, 7));
        EXPECT_FALSE(Already_In_Lib(library, program, 8));
    }
}

TEST(ProgramLibraryAdders, LengthsEmptinessAndCategoriesEachAdderRefuses) {
    ProgramLibrary library;
    EXPECT_EQ(Libra_Program_AddItem(library, libraryCandidate(1, 99), 1), Added::Refused);
    // 100 bytes is the shortest length this adder takes; 99 was refused just above.
    EXPECT_EQ(Libra_Program_AddItem(library, libraryCandidate(1, 100), 1), Added::Added);
    EXPECT_EQ(AddPresetToLibLg(library, ObjProgramClass{}, 1), Added::Refused);
    EXPECT_EQ(addFetchedProgram(library, ObjProgramClass{}, 1), Added::Refused);
    EXPECT_EQ(addFetchedProgram(library, libraryCandidate(1, 120), 21), Added::Refused) << "no category 21";
    EXPECT_EQ(AddPresetToLibLg(library, libraryCandidate(1), -1), Added::Refused);
    ObjProgramClass minimal;
    minimal.CopyFrom(ObjProgramClass::MinimalProgram());
    EXPECT_EQ(AddPresetToLibLg(library, minimal, 0), Added::Added) << "the least whole program";
    // Two of the programs were taken, the 100-byte one and the minimal one; a refused program
    // leaves nothing behind.
    EXPECT_EQ(library.programCount(), 2);
}

TEST(ProgramLibraryAdders, AFullCategoryTakesNoMore) {
    ProgramLibrary library;
    // The row is filled with empty programs. None of them equals the candidate, so the answer has
    // to be Full and not Duplicate.
    library.LIB_PRG[4].resize(kRowCapacity);
    EXPECT_EQ(AddPresetToLibLg(library, libraryCandidate(4), 4), Added::Full);
    EXPECT_EQ(library.LIB_PRG_SIZE(4), kRowCapacity);
}

TEST(ProgramLibraryAdders, OnlyTheFetchedAndMenuAddersMarkTheLibraryAndTellTheWindow) {
    ProgramLibrary library;
    // Category 2 is the one on show, so adds to 2 and to 9 cover a shown and a hidden category.
    library.Cur_LPrgCat = 2;
    AddView view;
    view.listen();
    EXPECT_EQ(AddPresetToLibLg(library, libraryCandidate(2, 300, 'a'), 2), Added::Added);
    // The Lg adder neither sets this flag nor reports to the window, so its caller has to do both
    // where they are needed.
    EXPECT_FALSE(library.LIB_PRG_On);
    EXPECT_TRUE(view.calls.empty()) << "the moves redraw for themselves";
    EXPECT_EQ(Libra_Program_AddItem(library, libraryCandidate(2, 300, 'b'), 2), Added::Added);
    EXPECT_EQ(addFetchedProgram(library, libraryCandidate(9, 300, 'c'), 9), Added::Added);
    EXPECT_TRUE(library.LIB_PRG_On);
    // The two adds after the silent one lead to exactly these calls. There is no show 9, although
    // a program went into category 9, because that category is not the one on show.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"show 2", "counts"}));
}

TEST(ProgramLibraryAdders, FactoryProgramsAreIdsOneTo1023) {
    // Both ends are tested with their outer neighbours, 0 and 1024. 127 and 128 lie on either side
    // of the largest 7-bit value, where an id starts to need a second MIDI data byte.
    const std::pair<int, bool> cases[] = {{0, false}, {1, true}, {127, true}, {128, true},
                                          {1023, true}, {1024, false}, {2048, false}};
    for (const auto& [id, factory] : cases) EXPECT_EQ(is_ROM(id), factory) << id;
}

}  // namespace
