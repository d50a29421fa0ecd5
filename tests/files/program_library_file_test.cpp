// The program library file: records written and read back, damaged texts read as far as they can
// be and never mistaken for whole, the older form, and the autosave file read once and written at
// quit without saving over one that could not be read.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "data_folder_fixture.h"
#include "file_size_limit.h"
#include "files/banks/program_library_file.h"
#include "files/opening/file_manager.h"
#include "files/records/file_state.h"
#include "model/core/change_hub.h"
#include "platform/data/folders.h"
#include "support/store_fixtures.h"

namespace {

using store_fixtures::bytesFor;
using Lib_Prg_Module::ProgramLibrary;
namespace File = ProgramLibraryFile;

// Program bytes whose byte 30 is the category and whose content tells the seed.
std::string libraryProgram(int seed, int category, std::size_t length = 300) {
    std::string bytes = bytesFor(seed, length);
    // A program of 30 bytes or fewer has no byte 30 to set.
    if (length > 30) bytes[30] = static_cast<char>(category);
    return bytes;
}

// Spells the record out by hand instead of calling the writer, so a change of the file form fails
// the tests. Index 1 gives "<ZR5Pr_Lib00001", the bytes, then "ZR5Pr_Lib>00001"; the digits behind
// the end tag are what ties it to its start.
std::string record(int index, const std::string& bytes) {
    const std::string digits = DecimalText::padded(index, 5);
    return "<ZR5Pr_Lib" + digits + bytes + "ZR5Pr_Lib>" + digits;
}

// In the older form the body is a complete program record with tags of its own, not the bare
// bytes, so a reader has two layers to take off.
std::string oldRecord(int index, const std::string& bytes) {
    const std::string digits = DecimalText::padded(index, 5);
    return "<ZR5PrgLib" + digits + store_fixtures::programRecord(0, bytes) + "ZR5PrgLib>" + digits;
}

ObjProgramClass programWith(const std::string& bytes) {
    ObjProgramClass program;
    program.CopyFrom(platform::ByteBuffer::fromString(bytes));
    return program;
}

std::string bytesAt(const ProgramLibrary& library, int category, int row) {
    return library.LIB_PRG[static_cast<std::size_t>(category)][static_cast<std::size_t>(row)].DATA.toString();
}

// Listens as the open librarian window does.
struct CountingView {
    CountingView()
        : countsHeard(changeHub().subscribe({Subject::LibraryCounts}, [this](const Change&) { ++counts; })),
          shownHeard(changeHub().subscribe({Subject::LibraryCategory},
                                           [this](const Change& c) { shown.push_back(c.value); })) {}
    int counts = 0;
    std::vector<int> shown;
    // Declared last, so they are made after the counter and the list their callbacks write to, and
    // are destroyed before them.
    Subscription countsHeard, shownHeard;
};

TEST(ProgramLibraryFile, WritesRecordsInCategoryOrderAndReadsThemBackEqual) {
    ProgramLibrary library;
    EXPECT_EQ(File::F_Collect_Library_Program(library).text, "") << "an empty library is an empty text";
    const std::string a = libraryProgram(1, 0), b = libraryProgram(2, 0), c = libraryProgram(3, 3);
    // Category 3 is filled before category 0 on purpose: the text must follow the categories, not
    // the order of adding.
    library.LIB_PRG[3].push_back(programWith(c));
    library.LIB_PRG[0].push_back(programWith(a));
    library.LIB_PRG[0].push_back(programWith(b));
    library.LIB_PRG[22].push_back(programWith(libraryProgram(4, 22)));  // a row never written

    const File::CollectedLibrary collected = File::F_Collect_Library_Program(library);
    EXPECT_TRUE(collected.leftOut.ok()) << collected.leftOut.text();
    const std::string text = collected.text;
    // The index runs on across categories: 0 and 1 in category 0, then 2 for the program in
    // category 3. The program in row 22 is missing without being reported as left out.
    EXPECT_EQ(text, record(0, a) + record(1, b) + record(2, c));

    ProgramLibrary readBack;
    const File::LibraryRead read = File::F_Load_Library_Program(readBack, text);
    EXPECT_TRUE(read.taken.taken);
    EXPECT_TRUE(read.whole) << read.taken.problems.text();
    EXPECT_EQ(read.added, 3);
    EXPECT_TRUE(readBack.LIB_PRG_On);
    ASSERT_EQ(readBack.LIB_PRG_SIZE(0), 2);
    ASSERT_EQ(readBack.LIB_PRG_SIZE(3), 1);
    EXPECT_EQ(bytesAt(readBack, 0, 0), a);
    EXPECT_EQ(bytesAt(readBack, 0, 1), b);
    EXPECT_EQ(bytesAt(readBack, 3, 0), c);
    // Writing what was read gives the same text again, so repeated loading and saving does not
    // alter a file.
    EXPECT_EQ(File::F_Collect_Library_Program(readBack).text, text);
}

// Program bytes may hold any value, the end tag of a library record included. A program whose
// record would be cut by its own end tag, or that the reader would not take, is left out, named,
// and takes no index; every record written reads back whole, the tag of another index included.
TEST(ProgramLibraryFile, ARecordThatWouldReadBackCutIsLeftOutNamedAndTheRestReadsBackWhole) {
    // Overwrites bytes in place, so the program keeps its length of 300 and only its content can
    // be the reason for leaving it out.
    const auto holding = [](int seed, int category, std::size_t at, const std::string& bytes) {
        std::string program = libraryProgram(seed, category);
        program.replace(at, bytes.size(), bytes);
        return program;
    };
    const std::string plain = libraryProgram(1, 0);
    // `plain` takes index 0, so this one would be record 1 and its body would end at the tag
    // inside it. Left out, it uses up no index: the next program is tried at 1 again, fails for
    // the same reason, and `afterThem` becomes record 1.
    const std::string ownTag = holding(2, 0, 150, "ZR5Pr_Lib>00001");          // would be record 1
    // The 15 characters of the tag and five null bytes cover the start of the name, so the name
    // told to the user is the tag itself.
    const std::string ownTagInName = holding(3, 0, 0, std::string("ZR5Pr_Lib>00001", 15) + std::string(5, '\0'));  // the name; record 1 again
    const std::string afterThem = libraryProgram(4, 0);                         // record 1
    // Holds an end tag for 0 and a start tag for 3 but is written as record 2. Neither ends record
    // 2, so it must be kept.
    const std::string otherTag = holding(5, 3, 150, "ZR5Pr_Lib>00000<ZR5Pr_Lib00003");  // record 2
    const std::string short60 = libraryProgram(6, 3, 60);
    ProgramLibrary library;
    for (const std::string& bytes : {plain, ownTag, ownTagInName, afterThem}) library.LIB_PRG[0].push_back(programWith(bytes));
    for (const std::string& bytes : {otherTag, short60}) library.LIB_PRG[3].push_back(programWith(bytes));

    const File::CollectedLibrary collected = File::F_Collect_Library_Program(library);
    EXPECT_EQ(collected.text, record(0, plain) + record(1, afterThem) + record(2, otherTag));
    const std::string told = collected.leftOut.text();
    // The number told is the place within the category counted from 1, with programs left out
    // counted too: `ownTag` is the second of its category, and so is `short60`.
    for (const std::string& named : {"\"" + programWith(ownTag).Name() + "\" (-----------, number 2 there) holds "
                                     "\"ZR5Pr_Lib>00001\"",
                                     std::string("\"ZR5Pr_Lib>00001\" (-----------, number 3 there)"),
                                     "\"" + programWith(short60).Name() + "\" (Clavier, number 2 there) holds only 60 bytes"}) {
        EXPECT_NE(told.find(named), std::string::npos) << told;
    }

    ProgramLibrary readBack;
    const File::LibraryRead read = File::F_Load_Library_Program(readBack, collected.text);
    EXPECT_TRUE(read.whole) << read.taken.problems.text();
    ASSERT_EQ(readBack.LIB_PRG_SIZE(0), 2);
    ASSERT_EQ(readBack.LIB_PRG_SIZE(3), 1);
    EXPECT_EQ(bytesAt(readBack, 0, 0), plain);
    EXPECT_EQ(bytesAt(readBack, 0, 1), afterThem);
    EXPECT_EQ(bytesAt(readBack, 3, 0), otherTag);
}

// The adders refuse a program the file cannot keep (Lib_Prg_Module::Keepable), so that the user is
// told when it comes and not at quit: the tag they find is the one at which the writer leaves the
// program out, at that index and no other, and a program they take is written at any index.
TEST(ProgramLibraryFile, TheAddersRefuseExactlyWhatTheWriterLeavesOutAtSomeIndex) {
    struct TagCase {
        const char* what;
        std::string bytes;  // put into a program at byte 40
        int leftOutAt;      // the only index the writer leaves it out at; -1 for none
    };
    // The tag counts only with five digits directly behind it. "123456" is read as 12345, and a
    // tag followed by no digits must not end the search, since a whole one may start right after
    // it.
    const std::vector<TagCase> cases = {
        {"the tag and five digits", "ZR5Pr_Lib>00042", 42},
        {"six digits: the first five count", "ZR5Pr_Lib>123456", 12345},
        {"a tag without digits, then a whole one", "ZR5Pr_Lib>ZR5Pr_Lib>00003", 3},
        {"four digits and a letter", "ZR5Pr_Lib>0004x", -1},
        {"the start tag and digits", "<ZR5Pr_Lib00042", -1},
        {"no closing mark", "ZR5Pr_Lib 00042", -1},
    };
    for (const TagCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = libraryProgram(1, 0, 100);
        // The longest case has 25 bytes, so the replacement ends at byte 65 at the latest and the
        // program keeps its 100 bytes.
        bytes.replace(40, c.bytes.size(), c.bytes);
        const ObjProgramClass program = programWith(bytes);
        EXPECT_EQ(Lib_Prg_Module::Keepable(program), c.leftOutAt < 0);
        std::vector<int> leftOut;
        // The indexes the digits of the cases name, their neighbours, and the first and the last.
        for (int index : {0, 3, 4, 40, 41, 42, 1234, 12345, 23456, 99999}) {
            // A result that tests false means the writer leaves the program out at this index.
            // 23456 is tried to show that the last five digits of "123456" do not count, and 1234
            // to show that four are not enough.
            if (!program.Format_LIB(index)) leftOut.push_back(index);
        }
        EXPECT_EQ(leftOut, c.leftOutAt < 0 ? std::vector<int>{} : std::vector<int>{c.leftOutAt});
    }
    // Four digits at the very end of the bytes: the writer's own tag behind them makes no tag of
    // them, and the record reads back whole at the index they begin.
    const std::string atTheEnd = libraryProgram(2, 0, 100) + "ZR5Pr_Lib>0000";
    // The record ends in "ZR5Pr_Lib>0000" followed by the writer's "ZR5Pr_Lib>00000". Behind the
    // four digits comes a Z and not a fifth digit, so the first tag that fits is the writer's own.
    EXPECT_TRUE(Lib_Prg_Module::Keepable(programWith(atTheEnd)));
    ProgramLibrary library;
    library.LIB_PRG[0].push_back(programWith(atTheEnd));
    ProgramLibrary readBack;
    const File::LibraryRead read = File::F_Load_Library_Program(readBack, File::F_Collect_Library_Program(library).text);
    EXPECT_TRUE(read.whole) << read.taken.problems.text();
    ASSERT_EQ(readBack.LIB_PRG_SIZE(0), 1);
    EXPECT_EQ(bytesAt(readBack, 0, 0), atTheEnd);
}

TEST(ProgramLibraryFile, ReadingAppendsAndRedrawsTheOpenWindow) {
    ProgramLibrary library;
    library.Cur_LPrgCat = 3;
    library.LIB_PRG[3].push_back(programWith(libraryProgram(9, 3)));
    CountingView view;
    const std::string text = record(0, libraryProgram(1, 3));
    ASSERT_TRUE(File::F_Load_Library_Program(library, text).taken.taken);
    ASSERT_TRUE(File::F_Load_Library_Program(library, text).taken.taken);
    ASSERT_EQ(library.LIB_PRG_SIZE(3), 3) << "the same file twice gives its programs twice";
    EXPECT_EQ(bytesAt(library, 3, 0), libraryProgram(9, 3));
    // One notice of each kind for each read, not one for each program; the category shown is the
    // current one, 3.
    EXPECT_EQ(view.counts, 2);
    EXPECT_EQ(view.shown, (std::vector<int>{3, 3}));
}

// Damaged and odd texts: what is read, into which categories, and whether the read counts as whole.
struct DamageCase {
    const char* what;
    std::string text;
    bool taken;
    std::array<int, 3> sizes;  // categories 0, 3 and 7 afterwards (the library starts with one in 7)
    // Taken and whole are separate answers: a text can give programs and still have lost some. The
    // autosave tests show what hangs on it, since a file not read whole is not saved over.
    bool whole;
    const char* problem;  // a part of the problem text; "" for none
};

std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

std::vector<DamageCase> damageCases() {
    const std::string p0 = libraryProgram(1, 3), p1 = libraryProgram(2, 3), p2 = libraryProgram(3, 7);
    // Read completely, this adds two programs to category 3 and one to category 7, which already
    // holds one: sizes 0, 2, 2. The cases built from it are judged against that.
    const std::string whole3 = record(0, p0) + record(1, p1) + record(2, p2);
    std::string renamed = libraryProgram(4, 3);
    // The form has to be decided by the tag at the very start of the text. A search through the
    // text would find this name and read a current file as an older one.
    renamed.replace(0, 15, "<ZR5PrgLib00000");  // a name that looks like the older form's tag
    // The order of records does not matter, but a missing index does: 0, 1, 3 gives three programs
    // and is not whole. Of two records with one index only one is added. Cutting 40 bytes takes
    // the last 15-byte end tag and 25 bytes of body, so that record is lost and the two before it
    // stay. A record runs to the end tag of its own index, so a record inside another's body is
    // not read by itself, and an end tag standing before its start is passed over.
    return {
        {"99 bytes", std::string(99, 'x'), false, {0, 0, 1}, false, "too short"},
        {"no tag at the start", "garbage" + whole3, false, {0, 0, 1}, false, "not a program library"},
        {"a start tag but no record", "<ZR5Pr_Lib00000" + std::string(200, 'y'), false, {0, 0, 1}, false,
         "No program"},
        {"records out of order", record(2, p2) + record(0, p0) + record(1, p1), true, {0, 2, 2}, true, ""},
        {"the older tag inside a name", record(0, renamed) + record(1, p1), true, {0, 2, 1}, true, ""},
        {"the last record cut short", whole3.substr(0, whole3.size() - 40), true, {0, 2, 1}, false, "cut short"},
        {"an index gap", record(0, p0) + record(1, p1) + record(3, p2), true, {0, 2, 2}, false, "missing"},
        {"category byte 255", record(0, libraryProgram(5, 255)) + record(1, p1), true, {1, 1, 1}, false,
         "category 0"},
        {"a record of 99 bytes", record(0, p0) + record(1, libraryProgram(6, 3, 99)), true, {0, 1, 1}, false,
         "no whole program"},
        {"an index given twice", record(0, p0) + record(0, p1), true, {0, 1, 1}, false, "repeat"},
        {"bytes after the last record", whole3 + "\n", true, {0, 2, 2}, false, "no record"},
        {"start tags whose end tags never come", record(0, p0) + repeated("<ZR5Pr_Lib00007", 50) + record(1, p1),
         true, {0, 2, 1}, false, "50 records were cut short"},
        {"a record's end tag standing before its start", record(0, p0 + "ZR5Pr_Lib>00001") + record(1, p1), true,
         {0, 2, 1}, true, ""},
        {"a whole record inside another's body", record(0, p0 + record(1, p1)) + record(1, p2), true, {0, 1, 2},
         true, ""},
        {"a start tag cut in its digits", whole3 + "<ZR5Pr_Lib000", true, {0, 2, 2}, false, "1 record was cut short"},
    };
}

TEST(ProgramLibraryFile, DamagedTextsAreReadAsFarAsTheyCanBeAndNeverCountAsWhole) {
    for (const DamageCase& c : damageCases()) {
        SCOPED_TRACE(c.what);
        ProgramLibrary library;
        // Stands there before the read, so the sizes also show that neither a refused nor a
        // damaged text removes what the library held.
        library.LIB_PRG[7].push_back(programWith(libraryProgram(50, 7)));
        const File::LibraryRead read = File::F_Load_Library_Program(library, c.text);
        EXPECT_EQ(read.taken.taken, c.taken);
        EXPECT_EQ(read.whole, c.whole);
        EXPECT_EQ(library.LIB_PRG_On, c.taken) << "a refused text leaves the library as it was";
        EXPECT_EQ((std::array<int, 3>{library.LIB_PRG_SIZE(0), library.LIB_PRG_SIZE(3), library.LIB_PRG_SIZE(7)}),
                  c.sizes);
        EXPECT_NE(read.taken.problems.text().find(c.problem), std::string::npos) << read.taken.problems.text();
    }
}

TEST(ProgramLibraryFile, ARecordNamingNoCategoryGoesToCategoryZeroWithItsByteSet) {
    ProgramLibrary library;
    (void)File::F_Load_Library_Program(library, record(0, libraryProgram(5, 255)) + record(1, libraryProgram(6, 3)));
    ASSERT_EQ(library.LIB_PRG_SIZE(0), 1);
    // The row alone is not enough: had the byte stayed 255, the next save would write a record
    // that again names no category and reads back as not whole.
    EXPECT_EQ(library.LIB_PRG[0][0].CatM(), 0);
}

TEST(ProgramLibraryFile, TheOlderFormIsReadByItsTagAtTheStart) {
    const std::string a = libraryProgram(1, 4), b = libraryProgram(2, 9);
    ProgramLibrary library;
    const File::LibraryRead read = File::F_Load_Library_Program(library, oldRecord(0, a) + oldRecord(1, b));
    EXPECT_TRUE(read.whole) << read.taken.problems.text();
    ASSERT_EQ(library.LIB_PRG_SIZE(4), 1);
    ASSERT_EQ(library.LIB_PRG_SIZE(9), 1);
    // Equal to the bare program bytes, so the tags of the inner program record have been taken
    // off.
    EXPECT_EQ(bytesAt(library, 4, 0), a);
    EXPECT_EQ(bytesAt(library, 9, 0), b);
}

class LibraryAutosave : public ::testing::Test {
protected:
    // The library in the shared file state, unlike the local ones in the tests above. The tests
    // count on it being empty and not loaded when they begin.
    ProgramLibrary& library() { return fileState().Library; }
    std::string path() const { return File::autosavePath(); }
    // ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper, not
    // the test that called it.
    void writeAutosave(const std::string& text) const { ASSERT_TRUE(MacModule::Save_File(path(), text)); }

    data_folder_test::PreferencesFolder folder;
};

TEST_F(LibraryAutosave, LivesInThePreferencesFolder) {
    EXPECT_EQ(path(), (platform::preferencesFolder() / "vz5.5prl").string());
}

TEST_F(LibraryAutosave, IsReadOnceAndWrittenAtQuitOnceLoaded) {
    // A missing file is no problem and also does not mark the library as loaded, so the later
    // call, when a file exists, still reads it.
    EXPECT_TRUE(File::loadAutosaveWhenNeeded(library()));
    EXPECT_FALSE(library().LIB_PRG_On) << "a missing file loads nothing";
    EXPECT_EQ(File::saveAutosaveAtQuit(library()), "");
    EXPECT_FALSE(std::filesystem::exists(path())) << "nothing loaded or changed: nothing written";

    const std::string text = record(0, libraryProgram(1, 2));
    writeAutosave(text);
    EXPECT_TRUE(File::loadAutosaveWhenNeeded(library()));
    EXPECT_TRUE(File::loadAutosaveWhenNeeded(library()));
    EXPECT_EQ(library().LIB_PRG_SIZE(2), 1) << "read only while not yet loaded";

    // Added straight to the row: LIB_PRG_On is already set by the load, and that is enough for the
    // quit to write. The new program gets index 1 because category 5 comes after category 2.
    library().LIB_PRG[5].push_back(programWith(libraryProgram(3, 5)));
    EXPECT_EQ(File::saveAutosaveAtQuit(library()), "");
    EXPECT_EQ(platform::readWholeFile(path()), text + record(1, libraryProgram(3, 5)));
}

TEST_F(LibraryAutosave, AFileThatCannotBeReadWholeIsToldAndNeverSavedOver) {
    // Indexes 0 and 2 leave a gap at 1. Both programs are read, but the text is not whole, because
    // a record 1 may have been lost.
    const std::string damaged = record(0, libraryProgram(1, 2)) + record(2, libraryProgram(2, 2));
    writeAutosave(damaged);
    const platform::Outcome loaded = File::loadAutosaveWhenNeeded(library());
    EXPECT_FALSE(loaded);
    EXPECT_NE(loaded.text().find("could not be read whole"), std::string::npos) << loaded.text();
    EXPECT_EQ(library().LIB_PRG_SIZE(2), 2) << "what could be read is shown";
    // The flag carries the failed read over to the quit, where it keeps the file from being
    // replaced by the part that could be read.
    EXPECT_TRUE(library().AutosaveDamaged);

    EXPECT_TRUE(File::loadAutosaveWhenNeeded(library())) << "not read a second time";
    EXPECT_EQ(library().LIB_PRG_SIZE(2), 2);

    const std::string kept = File::saveAutosaveAtQuit(library());
    EXPECT_NE(kept.find("was not saved"), std::string::npos) << kept;
    EXPECT_EQ(platform::readWholeFile(path()), damaged);
}

TEST_F(LibraryAutosave, ARefusedFileIsKeptToo) {
    // 300 bytes are long enough for a library, so the text is refused for having no library tag at
    // its start and not for its length.
    writeAutosave(std::string(300, 'z'));
    EXPECT_FALSE(File::loadAutosaveWhenNeeded(library()));
    EXPECT_FALSE(library().LIB_PRG_On);
    library().LIB_PRG[1].push_back(programWith(libraryProgram(1, 1)));
    // Set by hand so that there is a loaded library to save; what holds the quit back must then be
    // the failed read.
    library().LIB_PRG_On = true;
    EXPECT_NE(File::saveAutosaveAtQuit(library()), "");
    EXPECT_EQ(platform::readWholeFile(path()), std::string(300, 'z'));
}

// A program the file cannot hold whole costs only itself: the quit names it, the file holds the
// others, and the next run reads it whole and goes on saving it.
TEST_F(LibraryAutosave, AProgramTheFileCannotHoldIsNamedAndTheOthersKeepBeingSaved) {
    std::string cut = libraryProgram(2, 1);
    // `before` takes index 0, so this program would be record 1 and holds exactly the end tag of
    // record 1. At another place in the library the same tag would do no harm.
    cut.replace(100, 15, "ZR5Pr_Lib>00001");
    const std::string before = libraryProgram(1, 1), after = libraryProgram(3, 1);
    for (const std::string& bytes : {before, cut, after}) library().LIB_PRG[1].push_back(programWith(bytes));
    library().LIB_PRG_On = true;
    const std::string told = File::saveAutosaveAtQuit(library());
    // A text returned from the quit does not always mean that nothing was saved: here the file is
    // written and the text names what is not in it.
    EXPECT_NE(told.find("saved to \"" + path() + "\" without these programs"), std::string::npos) << told;
    EXPECT_NE(told.find("\"" + programWith(cut).Name() + "\""), std::string::npos) << told;
    EXPECT_EQ(platform::readWholeFile(path()), record(0, before) + record(1, after));

    // A fresh library has neither the flags nor the program that was left out, so what follows
    // rests on the file alone.
    library() = ProgramLibrary{};  // the next run
    EXPECT_TRUE(File::loadAutosaveWhenNeeded(library()));
    // Leaving a program out closes the gap in the indexes, so the file reads as whole and later
    // quits are free to save over it.
    EXPECT_FALSE(library().AutosaveDamaged);
    ASSERT_EQ(library().LIB_PRG_SIZE(1), 2);
    library().LIB_PRG[1].push_back(programWith(libraryProgram(4, 1)));
    EXPECT_EQ(File::saveAutosaveAtQuit(library()), "");
    EXPECT_EQ(platform::readWholeFile(path()), record(0, before) + record(1, after) + record(2, libraryProgram(4, 1)));
}

TEST_F(LibraryAutosave, AFailedWriteLeavesTheOldFileAndSaysWhy) {
    // Not a library text at all; it is never read here and only has to survive the failed write.
    writeAutosave("old library");
    library().LIB_PRG[1].push_back(programWith(libraryProgram(1, 1)));
    library().LIB_PRG_On = true;
    std::string problem;
    {
        // One record needs 300 bytes and two tags of 15 each, 330 in all, so a limit of 32 makes
        // the write fail. The block lifts the limit before the checks. That the old text survives
        // means the writer may not empty the file before the new text is complete.
        FileSizeLimit limit(32);
        problem = File::saveAutosaveAtQuit(library());
    }
    EXPECT_NE(problem.find("Cannot write"), std::string::npos) << problem;
    EXPECT_EQ(platform::readWholeFile(path()), "old library");
}

TEST_F(LibraryAutosave, AFetchedProgramGoesAfterTheAutosavedOnesDuplicatesIncluded) {
    const std::string saved = libraryProgram(1, 6);
    writeAutosave(record(0, saved));
    // Nothing has loaded the library yet, so adding has to read the autosave file first: the saved
    // program is at row 0 and the equal one added here at row 1. Without that read, the next quit
    // would write a library lacking the saved programs.
    EXPECT_TRUE(File::Add_Program_To_Lib(library(), programWith(saved), 6));
    EXPECT_TRUE(File::Add_Program_To_Lib(library(), programWith(libraryProgram(2, 40)), 40));
    ASSERT_EQ(library().LIB_PRG_SIZE(6), 2);
    EXPECT_EQ(bytesAt(library(), 6, 1), saved);
    ASSERT_EQ(library().LIB_PRG_SIZE(0), 1) << "an instrument category above 20 goes to category 0";
    EXPECT_TRUE(library().LIB_PRG_On);
    // Adding nothing is answered as success, so a caller cannot tell from the answer whether the
    // library grew.
    EXPECT_TRUE(File::Add_Program_To_Lib(library(), ObjProgramClass{}, 6));
    EXPECT_EQ(library().LIB_PRG_SIZE(6), 2) << "an empty program adds nothing";
}

}  // namespace
