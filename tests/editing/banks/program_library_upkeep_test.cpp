// The library upkeep: the question each operation asks, the answer's effect on the categories and
// their counts, what the open window is told, and the library files it saves and merges.

#include "editing/banks/program_library_upkeep.h"
#include "editing/program/commands/progress_transaction.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "codec/decimal_text.h"
#include "editing/core/views/deferred_step_targets.h"
#include "editing/program/commands/stored_object_commands.h"
#include "files/banks/program_library_file.h"
#include "files/data_folder_fixture.h"
#include "files/opening/file_manager.h"
#include "files/records/file_state.h"
#include "midi/ports/midi_send.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/views/transfer_window_views.h"
#include "platform/data/folders.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/file_dialogs.h"
#include "support/write_seam.h"

namespace {

namespace fs = std::filesystem;
using Lib_Prg_Module::ProgramLibrary;

// Program bytes that tell the seed, with byte 30 naming the category.
platform::ByteBuffer upkeepProgram(int seed, int category) {
    // Seeds are told apart twice over, by the filler letter and by byte 1, since the letter alone
    // repeats after 26. Seed 301 gives the letter 'p' (301 % 26 is 15) and byte 1 as 45 (301 &
    // 0xFF), while seed 327 has the same letter but 71 in byte 1.
    std::string bytes(300, static_cast<char>('a' + seed % 26));
    bytes[1] = static_cast<char>(seed & 0xFF);
    bytes[30] = static_cast<char>(category);
    return platform::ByteBuffer::fromString(bytes);
}

// Gives a free-standing program that belongs to no bank, ready to be pushed into a category or
// handed to the library.
ObjProgramClass upkeepObject(int seed, int category) {
    ObjProgramClass program;
    program.CopyFrom(upkeepProgram(seed, category));
    return program;
}

// Both handlers append to one list, so a test checks not only which notices came but also their
// order, such as the counts before the category.
struct UpkeepView {
    // Listens as the open librarian window does.
    void listen() {
        // The callbacks hold this, so the view must stay at its address while it listens. As a
        // member of the fixture it does.
        counts = changeHub().subscribe({Subject::LibraryCounts}, [this](const Change&) { Libra_DispNumsInCat(); });
        shown = changeHub().subscribe({Subject::LibraryCategory}, [this](const Change& c) { Libra_DisplayCat(c.value); });
    }
    void Libra_DispNumsInCat() { calls.push_back("counts"); }
    void Libra_DisplayCat(int category) { calls.push_back("show " + std::to_string(category)); }
    std::vector<std::string> calls;
    // Declared after calls, so the subscriptions are destroyed before the list their callbacks
    // write to.
    Subscription counts, shown;
};

class LibraryUpkeepTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int serial = 0;
        // The process id keeps test processes that run side by side apart, and the serial keeps
        // the tests of one process apart, so no test finds another's library files.
        folder = fs::temp_directory_path() / ("zr5n-library-upkeep-" + std::to_string(getpid()) + "-" +
                                               std::to_string(++serial));
        fs::create_directories(folder);
        store = std::make_unique<ZR5Class>();
        // The edit state gets a bare pointer while the fixture keeps ownership. TearDown sets it
        // back to null before the store is destroyed, and does the same for the two dialog hooks,
        // which point at fixture members.
        editState().ZR5OBJ = store.get();
        platform::setDialogs(&dialogs);
        platform::setFileDialogs(&files);
        view.listen();
    }
    void TearDown() override {
        platform::setDialogs(nullptr);
        platform::setFileDialogs(nullptr);
        editState().ZR5OBJ = nullptr;
        // With an error code, remove_all reports a failed cleanup here instead of throwing out of
        // TearDown.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    ProgramLibrary& library() { return fileState().Library; }
    std::vector<ObjProgramClass>& category(int c) { return library().LIB_PRG[static_cast<std::size_t>(c)]; }
    // Pushes straight into the category's vector, past the upkeep operations, so filling neither
    // tells the view anything nor sets LIB_PRG_On. The seeds are 100 * c + i: fill(6, 6) uses 600
    // to 605, and categories do not share seeds while count is at most 100.
    void fill(int c, int count) {
        for (int i = 0; i < count; ++i) category(c).push_back(upkeepObject(100 * c + i, c));
    }
    // Reads three categories at once. Tests that care for two pass 0 as the third, a category they
    // leave empty.
    std::array<int, 3> sizes(int a, int b, int c) {
        return {library().LIB_PRG_SIZE(a), library().LIB_PRG_SIZE(b), library().LIB_PRG_SIZE(c)};
    }
    std::string path(const std::string& name) const { return (folder / name).string(); }

    data_folder_test::PreferencesFolder preferences;
    fs::path folder;
    std::unique_ptr<ZR5Class> store;
    platform::ScriptedDialogs dialogs;
    platform::ScriptedFileDialogs files;
    UpkeepView view;
};

TEST_F(LibraryUpkeepTest, NewLibraryAsksToSaveAndEmptiesOnlyWhenTheUserWentOn) {
    struct Case {
        const char* what;
        int answer;                          // 0 Yes, 1 No, 2 Cancel
        std::optional<std::string> chosen;  // the save dialog's answer after Yes
        bool emptied;
    };
    const Case cases[] = {
        {"Yes, saved", 0, std::string("saved.5prl"), true},
        {"Yes, save cancelled", 0, std::nullopt, false},
        {"No", 1, std::nullopt, true},
        {"Cancel", 2, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh library: the flag that "Yes, saved" leaves set would fail the
        // next row, which expects it clear. The recorded questions and view calls are emptied
        // below for the same reason.
        fileState().Library = {};
        fill(3, 2);
        fill(7, 1);
        library().Cur_LPrgCat = 3;
        dialogs.questions.clear();
        dialogs.questionAnswers = {c.answer};
        // Both branches need a common type, and a plain string and nullopt have none, hence the
        // explicit optional.
        files.answers = {c.chosen ? std::optional<std::string>(path(*c.chosen)) : std::nullopt};
        view.calls.clear();

        // Going back, by Cancel or by leaving the save dialog, still counts as success. The cases
        // differ only in what happens to the library.
        EXPECT_TRUE(LibraryUpkeep::Libra_NewLibrary());
        EXPECT_EQ(dialogs.questions, std::vector<std::string>{"Save changes to the library?"});
        // The outer parentheses keep the commas in the braces from splitting the macro's
        // arguments, as braces alone do not protect them.
        EXPECT_EQ(sizes(3, 7, 0), (c.emptied ? std::array<int, 3>{0, 0, 0} : std::array<int, 3>{2, 1, 0}));
        EXPECT_EQ(library().LIB_PRG_On, c.emptied) << "an emptied library is a change that stays";
        EXPECT_EQ(library().Cur_LPrgCat, 3);
        const std::vector<std::string> redrawn{"counts", "show 3"};
        EXPECT_EQ(view.calls, c.emptied ? redrawn : std::vector<std::string>{});
        if (c.chosen) {
            // Three programs at 330 bytes each make 990, so the file holds categories 3 and 7
            // together and not just the shown one. It also shows that the save ran before the
            // library was emptied.
            EXPECT_EQ(fs::file_size(path(*c.chosen)), 3u * 330u);
        }
    }
}

// With nothing to lose there is no question, yet the new library still counts as a change and sets
// the flag.
TEST_F(LibraryUpkeepTest, NewLibraryOfAnEmptyLibraryAsksNothing) {
    EXPECT_TRUE(LibraryUpkeep::Libra_NewLibrary());
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_TRUE(library().LIB_PRG_On);
}

TEST_F(LibraryUpkeepTest, ClearCategoryAsksFirst) {
    fill(4, 3);
    fill(5, 1);
    library().Cur_LPrgCat = 4;
    // Answer 1 is No, as in the cases above: the call succeeds, but both categories and the flag
    // stay as they were.
    dialogs.questionAnswers = {1};
    EXPECT_TRUE(LibraryUpkeep::Libra_ClearCat(4));
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0], "Remove the 3 programs of the category \"Organ\" from the library?");
    EXPECT_EQ(sizes(4, 5, 0), (std::array<int, 3>{3, 1, 0}));
    EXPECT_FALSE(library().LIB_PRG_On);

    dialogs.questionAnswers = {0};
    EXPECT_TRUE(LibraryUpkeep::Libra_ClearCat(4));
    EXPECT_EQ(sizes(4, 5, 0), (std::array<int, 3>{0, 1, 0}));
    EXPECT_TRUE(library().LIB_PRG_On);
    // One pair of notices after two calls: the declined call told the window nothing, and only the
    // confirmed one did.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"counts", "show 4"}));

    EXPECT_TRUE(LibraryUpkeep::Libra_ClearCat(4));
    EXPECT_EQ(dialogs.questions.size(), 2u) << "an empty category asks nothing";
    // Category 5 holds a single program, which brings out the question's singular form, without a
    // number. The answer is No again, as only the wording matters here.
    dialogs.questionAnswers = {1};
    EXPECT_TRUE(LibraryUpkeep::Libra_ClearCat(5));
    EXPECT_EQ(dialogs.questions.back(), "Remove the program of the category \"Leads\" from the library?");
}

TEST_F(LibraryUpkeepTest, DeletingLibraryRowsKeepsTheOthersInOrder) {
    fill(6, 6);
    // Copies rather than references, because removing rows shifts the later ones and invalidates
    // references into the vector.
    const platform::ByteBuffer first = category(6)[0].DATA, second = category(6)[1].DATA, last = category(6)[5].DATA;
    library().Cur_LPrgCat = 6;
    // Neighbouring rows show up any slip in the indexes. Removing 2, 3 and 4 one after another
    // from the front, without allowing for the shift, would leave the old rows 0, 1, 3 and 5
    // instead of 0, 1 and 5. Row 99 does not exist and must be passed over without harm.
    LibraryUpkeep::Delete_FromLib(6, {2, 3, 4, 99});
    ASSERT_EQ(library().LIB_PRG_SIZE(6), 3);
    EXPECT_EQ(category(6)[0].DATA, first);
    EXPECT_EQ(category(6)[1].DATA, second);
    EXPECT_EQ(category(6)[2].DATA, last);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"counts", "show 6"}));
    // An empty selection removes nothing. Delete_FromLib asks no question in either call, so any
    // confirmation is up to its caller.
    LibraryUpkeep::Delete_FromLib(6, {});
    EXPECT_EQ(library().LIB_PRG_SIZE(6), 3);
    EXPECT_TRUE(dialogs.questions.empty());
}

TEST_F(LibraryUpkeepTest, DeletingABankProgramAsksFirstAndRefusesFactoryPrograms) {
    // Both ids get a program, so the refusal of id 5 further down cannot be put down to an empty
    // place.
    store->Program.write(test_seam::key, 1030).CopyFrom(upkeepProgram(1, 2));
    store->Program.write(test_seam::key, 5).CopyFrom(upkeepProgram(2, 2));

    dialogs.questionAnswers = {1};
    EXPECT_TRUE(LibraryUpkeep::Delete_FromBank(1030));
    ASSERT_EQ(dialogs.questions.size(), 1u);
    // rfind with position 0 matches only at the start, which makes this a prefix test and leaves
    // the rest of the question free.
    EXPECT_EQ(dialogs.questions[0].rfind("Delete program ID# 1030", 0), 0u) << dialogs.questions[0];
    EXPECT_TRUE(store->Program(1030).OK()) << "cancelled";

    dialogs.questionAnswers = {0};
    EXPECT_TRUE(LibraryUpkeep::Delete_FromBank(1030));
    EXPECT_FALSE(store->Program(1030).OK()) << "off line the stored program goes at once";

    const platform::Outcome factory = LibraryUpkeep::Delete_FromBank(5);
    EXPECT_EQ(factory.text(), "Factory program ID# 5 cannot be deleted.");
    EXPECT_TRUE(store->Program(5).OK());
    // Nothing was written at 1023, yet it is refused: the factory range is judged before the
    // presence of a program. Id 0 falls outside that range and passes, and 1024 is the first id
    // past it. None of these calls asks, so the count below stays at two.
    for (const int id : {0, 1023}) EXPECT_EQ(LibraryUpkeep::Delete_FromBank(id).ok(), id == 0);
    EXPECT_TRUE(LibraryUpkeep::Delete_FromBank(1024)) << "no program there: nothing to ask";
    EXPECT_EQ(dialogs.questions.size(), 2u);
}

TEST_F(LibraryUpkeepTest, SavingAndLoadingLibraryFiles) {
    const platform::Outcome nothing = LibraryUpkeep::F_Save_Library_As({}).outcome;
    EXPECT_EQ(nothing.text(), "Nothing in the Library!");
    EXPECT_TRUE(files.requests.empty()) << "no dialog for an empty library";

    fill(2, 2);
    files.answers = {path("mine.5prl")};
    EXPECT_TRUE(LibraryUpkeep::F_Save_Library_As({}).done);
    // The expected text comes from the collector run on the same library, so this checks that the
    // file holds all of it unaltered, not what the format looks like.
    EXPECT_EQ(platform::readWholeFile(path("mine.5prl")), ProgramLibraryFile::F_Collect_Library_Program(library()).text);
    EXPECT_FALSE(library().LIB_PRG_On) << "saving is no change";

    // One answer for each of the two loads. Category 2 starts with 2 programs and each load adds
    // the file's 2, so it ends at 6.
    files.answers = {path("mine.5prl"), path("mine.5prl")};
    EXPECT_TRUE(LibraryUpkeep::F_Load_Library_As());
    EXPECT_TRUE(LibraryUpkeep::F_Load_Library_As());
    EXPECT_EQ(library().LIB_PRG_SIZE(2), 6) << "loading merges, the same file twice gives its programs twice";
    EXPECT_TRUE(library().LIB_PRG_On);

    // Two hundred letters hold no library record. The load must fail with a message and leave the
    // 6 programs merged so far alone.
    ASSERT_TRUE(MacModule::Save_File(path("bad.5prl"), std::string(200, 'q')));
    files.answers = {path("bad.5prl")};
    EXPECT_EQ(LibraryUpkeep::F_Load_Library_As().text(), "The text is not a program library.");
    EXPECT_EQ(library().LIB_PRG_SIZE(2), 6);

    // A program whose record would read back cut is named, and no file is saved: the user can move
    // it and save again.
    ObjProgramClass& first = category(2)[0];
    first.DATA.setStr(200, "ZR5Pr_Lib>00000");
    files.requests.clear();
    // An answer is queued although no dialog should open. If one did, the save would have a path
    // to write to and the check on cut.5prl could catch it.
    files.answers = {path("cut.5prl")};
    const QSR_FileM_Module::FileDialResult refused = LibraryUpkeep::F_Save_Library_As({});
    EXPECT_FALSE(refused.done);
    EXPECT_NE(refused.outcome.text().find("\"" + first.Name() + "\""), std::string::npos) << refused.outcome.text();
    EXPECT_NE(refused.outcome.text().find("was not saved"), std::string::npos) << refused.outcome.text();
    EXPECT_TRUE(files.requests.empty()) << "no save dialog for a library that cannot be saved whole";
    EXPECT_FALSE(fs::exists(path("cut.5prl")));
}

TEST_F(LibraryUpkeepTest, SortingABankVisitsItsIdsAndSkipsWhatTheTargetHolds) {
    // Bank 8 is ids 1025 to 1152.
    store->Program.write(test_seam::key, 1024).CopyFrom(upkeepProgram(1, 1));
    // Ids 1025 and 1152 are the bank's edges, and 1024 and 1153 lie just outside. Both outsiders
    // are of category 1, so a range one too wide at either end would show as a second program
    // there.
    store->Program.write(test_seam::key, 1025).CopyFrom(upkeepProgram(2, 1));
    store->Program.write(test_seam::key, 1100).CopyFrom(upkeepProgram(3, 9));
    store->Program.write(test_seam::key, 1152).CopyFrom(upkeepProgram(4, 4));
    store->Program.write(test_seam::key, 1153).CopyFrom(upkeepProgram(5, 1));
    library().Cur_LPrgCat = 4;

    struct Step {
        const char* what;
        int answer;  // 0 by category, 1 into the shown category, 2 Cancel
        std::array<int, 3> sizes;  // categories 1, 4 and 9 afterwards
    };
    // The steps build on each other, so their order matters. Sorting by category puts 1025 into 1,
    // 1152 into 4 and 1100 into 9. Sorting into 4 then adds only 1025 and 1100, as 1152 is there
    // already: 1 + 2 = 3.
    const Step steps[] = {
        {"by category", 0, {1, 1, 1}},
        {"by category again adds nothing", 0, {1, 1, 1}},
        {"into category 4", 1, {1, 3, 1}},
        {"into category 4 again adds nothing", 1, {1, 3, 1}},
        {"cancel", 2, {1, 3, 1}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        dialogs.questions.clear();
        dialogs.questionAnswers = {s.answer};
        EXPECT_TRUE(LibraryUpkeep::Load_LibFromBank(8));
        EXPECT_EQ(dialogs.questions,
                  std::vector<std::string>{"Sort bank programs into corresponding library categories?"});
        EXPECT_EQ(sizes(1, 4, 9), s.sizes);
    }
    // Programs sorted into the shown category take on its number, but only in the library's
    // copies. The repeated sort into 4 still recognises them, so a differing category in the bank
    // does not make a program count as new.
    for (const ObjProgramClass& program : category(4)) EXPECT_EQ(program.CatM(), 4);
    EXPECT_EQ(store->Program(1100).CatM(), 9) << "the bank is not changed";
    EXPECT_TRUE(library().LIB_PRG_On);
}

TEST_F(LibraryUpkeepTest, AddingTheProgramInEditStartsTheWaitWindowOnTheCurrentChannel) {
    editState().CUR_CHANNEL = 5;
    std::vector<int> started;
    // The library hands over the current channel through the callback, exactly once, and sets the
    // flag without waiting for a program to arrive.
    EXPECT_TRUE(LibraryUpkeep::Libra_AddCurrent([&](int channel) { started.push_back(channel); }));
    EXPECT_EQ(started, std::vector<int>{5});
    EXPECT_TRUE(library().LIB_PRG_On);
}

TEST_F(LibraryUpkeepTest, TheTransferWindowsReachTheRealLibrary) {
    LibraryUpkeep::attachProgramLibrary();
    auto* attached = DeferredSteps::programLibrary();
    ASSERT_NE(attached, nullptr);
    library().Cur_LPrgCat = 2;
    // The same program is taken twice: unlike the bank sort, this way in has no check for
    // duplicates. It announces the shown category only, without the counts.
    EXPECT_TRUE(attached->Add_Program_To_Lib(upkeepObject(1, 2), 2));
    EXPECT_TRUE(attached->Add_Program_To_Lib(upkeepObject(1, 2), 2));
    EXPECT_EQ(library().LIB_PRG_SIZE(2), 2);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"show 2", "show 2"}));
}

// Keeps the code, the kind and the id of each request and drops the two numbers between them, so a
// test can compare whole requests at once.
struct RecordingProgress : TransferWindowViews {
    bool ShowRecR(int code, int kind, int, int, int id) override {
        calls.push_back({code, kind, id});
        return true;
    }
    std::vector<std::array<int, 3>> calls;
};

TEST_F(LibraryUpkeepTest, TheBankPopUpAddsAStoredProgramReadAfreshWhenOnLine) {
    store->Program.write(test_seam::key, 1200).CopyFrom(upkeepProgram(1, 13));
    RecordingProgress progress;
    // Declared after progress, so the attachment ends before the object it points to is gone.
    ScopedView<TransferWindowViews> attached(&progress);

    // The line state is global, so the test sets it itself and puts it back to off line at its
    // end, for the tests that follow.
    MIDI_Module::Set_OnOffLine(false);
    EXPECT_TRUE(LibraryUpkeep::AddStoredProgramToLibrary(1200));
    EXPECT_EQ(library().LIB_PRG_SIZE(13), 1) << "off line: the store's copy";
    EXPECT_TRUE(progress.calls.empty());

    MIDI_Module::Set_OnOffLine(true);
    // The size stays at 1 because the call only asks the progress window for 1200. Id 1201
    // succeeds as well but makes no request, since the store has nothing there.
    EXPECT_TRUE(LibraryUpkeep::AddStoredProgramToLibrary(1200));
    EXPECT_TRUE(LibraryUpkeep::AddStoredProgramToLibrary(1201)) << "no program there";
    EXPECT_EQ(progress.calls, (std::vector<std::array<int, 3>>{{ProgressTransaction::kAddStoredProgramToLibrary, -1, 1200}}));
    EXPECT_EQ(library().LIB_PRG_SIZE(13), 1) << "on line the progress window adds it once read";
    MIDI_Module::Set_OnOffLine(false);
}

}  // namespace
