// The program and setup bank menus: their entries at the id and bank edges, what each tag opens,
// the questions before a delete or an initialisation (and that "no" changes nothing), rename of the
// id given, and the full-screen pop-up.

#include "editing/banks/program_bank_menus.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editing/banks/object_deleting.h"
#include "editing/banks/object_popup_menus.h"
#include "editing/banks/setup_bank_menus.h"
#include "editing/core/state/editing_state.h"
#include "editing/program/commands/full_screen_menu.h"
#include "editing/program/commands/stored_object_commands.h"
#include "files/records/record_readers.h"
#include "midi/ports/midi_send.h"
#include "midi/send_spool_fixture.h"
#include "model/core/change_hub.h"
#include "model/core/window_openers.h"
#include "model/objects/store/object_store.h"
#include "model/views/transfer_window_views.h"
#include "platform/dialogs/file_dialogs.h"
#include "support/fakes/bank_grids.h"
#include "support/write_seam.h"

namespace spool_test {
namespace {

using namespace Menu_Module;
using platform::ByteBuffer;

// Builds a 40-byte record body: the name at the front, zero bytes behind it. A longer name would
// be cut at 40 bytes. The name must sit at the front because the menus read it back from there, as
// does the copy test, which looks at the first four bytes of the buffer.
ByteBuffer named(const std::string& name) {
    std::string data = name;
    data.resize(40, '\0');
    return ByteBuffer::fromString(data);
}

// Flattens each entry to "text#tag", with " off" added when it is disabled, so that one vector
// comparison checks wording, tag, order and enabled state together. A disabled paste entry with
// tag 0 becomes "Paste/Write Program#0 off".
std::vector<std::string> texts(const std::vector<platform::MenuItem>& items) {
    std::vector<std::string> out;
    for (const auto& item : items) {
        out.push_back(item.text + "#" + std::to_string(item.tag) + (item.enabled ? "" : " off"));
    }
    return out;
}

// The shared log of the recording fakes. Each line has the form "what a b", and b is 0 when the
// caller passes one number. The last 0 of "RenamePrg 1025 0" is therefore this default and not an
// argument of the call.
struct Calls {
    std::vector<std::string> log;
    void add(const std::string& what, int a, int b = 0) {
        log.push_back(what + " " + std::to_string(a) + " " + std::to_string(b));
    }
};

// Arguments are logged in the order each call declares them, which differs: the loader window
// takes the channel first ("PrgLoader 3 1030"), while save and load take the id first
// ("SaveProgram 1025 2").
struct RecordingTargets : WindowOpeners, Calls {
    void ProgramLoader_ShowMeX(int channel, int id) override { add("PrgLoader", channel, id); }
    void ProgramLoader_SaveProgram(int id, int channel) override { add("SaveProgram", id, channel); }
    void ProgramLoader_LoadProgram(int id, int channel) override { add("LoadProgram", id, channel); }
    void SetupLoader_ShowMeX(int id) override { add("StpLoader", id); }
    void SetupLoader_SaveSetup(int id) override { add("SaveSetup", id); }
    void SetupLoader_LoadSetup(int id) override { add("LoadSetup", id); }
    void AddToProgramLibrary(int id) override { add("Library", id); }
    void RenameProgram(int id) override { add("RenamePrg", id); }
    void RenameSetup(int id) override { add("RenameStp", id); }
};

// The code becomes part of the logged name and the remaining arguments follow. "REC 1 8 0" is code
// 1, bank 8, spare 0. In "TRN 1 8 0" the 8 is the second argument, and the closing 0 is the log's
// default.
struct RecordingDialogs : TransferWindowViews, Calls {
    void M_REC_ShowMe(int code, int bank, int spare) override { add("REC " + std::to_string(code), bank, spare); }
    void M_TRN_ShowMe(int code, int spare) override { add("TRN " + std::to_string(code), spare); }
};

// The main window's hold of its next activation, as it hears it.
struct RecordingMain {
    int noDump = 0;
    Subscription hold;
    // The callback captures this object's address, so the object must stay where it is while the
    // subscription lives. TearDown resets the hold for that reason.
    void listen() { hold = changeHub().subscribe({Subject::MainWindowNoDump}, [this](const Change&) { ++noDump; }); }
};

// Stands in for the info page with a real open state: closing and showing change the flag that
// VinfoP_Open answers, so a close followed by a show can be followed in the log. The two "Here"
// renames are logged to prove that the bank menus never fall back on the current object.
struct InfoWindows : WindowOpeners, Calls {
    void WritePRG_ShowMe(int, int, const std::string&, int) override {}
    void WriteSTP_ShowMe(int, int, const std::string&, int) override {}
    void WriteAlg_ShowMe(int) override {}
    bool VinfoP_Open() const override { return open; }
    void VinfoP_Close() override { add("close", 0); open = false; }
    void VinfoP_ShowMeObj(int id) override { add("show", id); open = true; }
    void RenameProgramHere() override { add("rename current program", 0); }
    void RenameSetupHere() override { add("rename current setup", 0); }
    void LAYR_RenameMe() override {}
    bool open = false;
};

// The fixture owns the store, the fakes and the counting grids, and lends them to global state for
// the length of one test. A test scripts answers in the dialogs, calls a menu or handler, then
// reads the logs, the paint counts and the store.
class BankMenusTest : public SpoolTest {
protected:
    void SetUp() override {
        SpoolTest::SetUp();
        editState().ZR5OBJ = store.get();
        // False means off line. A test that needs the line up switches it on itself.
        MIDI_Module::Set_OnOffLine(false);
        // The copy buffers are global and would carry over from an earlier test. An empty buffer
        // is what makes the paste entry appear disabled.
        editingState().Copy_Program.clear();
        editingState().Copy_Setup.clear();
        // Two objects are attached as WindowOpeners, this one and the info windows below. Each
        // logs its own share of the calls, so a test can check that one was used and the other
        // left alone.
        changeHub().attach<WindowOpeners>(&targets);
        changeHub().attach<TransferWindowViews>(&transfers);
        main.listen();
        grid.open();
        setupGrid.open();
        changeHub().attach<WindowOpeners>(&info);
    }
    // Everything lent to the hub and the global state is taken back here, before the members are
    // destroyed. A pointer left behind would dangle in the next test.
    void TearDown() override {
        changeHub().detach<WindowOpeners>(&targets);
        changeHub().detach<TransferWindowViews>(&transfers);
        main.hold.reset();
        grid.close();
        setupGrid.close();
        changeHub().detach<WindowOpeners>(&info);
        editState().ZR5OBJ = nullptr;
        SpoolTest::TearDown();
    }
    // Both ends are included, and each slot is named after its id, so program 1025 reads "P1025".
    void fillPrograms(int first, int last) {
        for (int id = first; id <= last; ++id) store->Program.write(test_seam::key, id).CopyFrom(named("P" + std::to_string(id)));
    }
    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
    RecordingTargets targets;
    RecordingDialogs transfers;
    RecordingMain main;
    test_support::CountingGrid grid{ObjectKinds::kKindProgram};
    test_support::CountingGrid setupGrid{ObjectKinds::kKindSetup};
    InfoWindows info;
};

TEST_F(BankMenusTest, ProgramBankFileAndMidiEntries) {
    // Bank 32 is the GM bank: its file menu ends with the object loader and offers no
    // initialisation, unlike that of user bank 8 below.
    EXPECT_EQ(texts(PrgFileItems(32)), (std::vector<std::string>{"Load Bank To Bank GM Bank#500",
                                                                  "Save Program Bank GM Bank#600", "-#0",
                                                                  "Program Object Loader #900"}));
    EXPECT_EQ(texts(PrgFileItems(8)),
              (std::vector<std::string>{"Load Bank To Bank User A#500", "Save Program Bank User A#600", "-#0",
                                        "Program Object Loader #900", "-#0", "Initialize Bank#700"}));
    EXPECT_EQ(texts(PrgMIDIItems(8)), (std::vector<std::string>{"Receive Bank User A#200", "Send Bank User A#300"}));
}

TEST_F(BankMenusTest, ProgramEntryMenuAtIdEdges) {
    store->Program.write(test_seam::key, 1).CopyFrom(named("Piano"));
    store->Program.write(test_seam::key, 4100).CopyFrom(named("GM Piano"));
    EXPECT_EQ(texts(PrgInBankItems(4100)),
              (std::vector<std::string>{"Copy (4100)  GM Piano#1", "Add to Program Library#10"}));
    // The menu changes between 4095 and 4096: from 4096 on the ids tested get just the copy and
    // library entries, while 4095 still gets the full menu.
    EXPECT_EQ(texts(PrgInBankItems(4096)).size(), 2u);
    EXPECT_EQ(texts(PrgInBankItems(1)),
              (std::vector<std::string>{"Copy (1)  Piano#1", "Add to Program Library#10", "-#0",
                                        "Delete (1)  Piano#5", "-#0", "Info Page(1)  Piano#9",
                                        "Program Properties#11"}));
    // An empty slot and an empty copy buffer.
    EXPECT_EQ(texts(PrgInBankItems(4095)),
              (std::vector<std::string>{"Copy (4095)  #1", "Paste/Write Program#0 off", "Rename (4095)  #6", "-#0",
                                        "Load/Write Program from File#4", "Save (4095)   As...#3",
                                        "Add to Program Library#10", "-#0", "Delete (4095)  #5", "-#0",
                                        "Info Page(4095)  #9", "Program Properties#11"}));
    // The buffer's first 20 bytes as they stand, trailing blanks included.
    editingState().Copy_Program = {"Strings  Warm       xyz rest", "second"};
    // The cut is counted in bytes: "Strings" (7), two blanks, "Warm" (4) and seven blanks make 20,
    // so the text stops right before "xyz". Only the first element of the buffer is shown;
    // "second" plays no part.
    EXPECT_EQ(PrgInBankItems(2)[1].text, "Paste/Write: Strings  Warm       ");
    // With something to paste, the entry carries its real tag in place of the 0 of the disabled
    // one.
    EXPECT_EQ(PrgInBankItems(2)[1].tag, kPrgPaste);
}

TEST_F(BankMenusTest, BankTagsOpenTheirTargets) {
    // The object loader opens on the current channel and the program current there, whatever bank
    // the menu belongs to. Channel 3 holds 1030, hence "PrgLoader 3 1030" although bank 8 is
    // passed.
    editState().CUR_CHANNEL = 3;
    editState().CUR_Prg[3] = 1030;
    EXPECT_TRUE(HandlerPopUpBank(8, kBankReceive).ok());
    EXPECT_TRUE(HandlerPopUpBank(8, kBankSend).ok());
    EXPECT_TRUE(HandlerPopUpBank(8, kBankObjectLoader).ok());
    // An unknown tag succeeds and does nothing: the two logs below hold three calls for the four
    // tags.
    EXPECT_TRUE(HandlerPopUpBank(8, 42).ok());
    EXPECT_EQ(transfers.log, (std::vector<std::string>{"REC 1 8 0", "TRN 1 8 0"}));
    EXPECT_EQ(targets.log, (std::vector<std::string>{"PrgLoader 3 1030"}));

    // Through the pop-up: the chosen tag reaches the handler; dismissed or tag 0 does nothing.
    dialogs.menuAnswers = {kBankSend, std::nullopt, 0};
    // The scripted answers are used up in order, one for each pop-up: send, then dismissed, then
    // tag 0 for the file menu.
    EXPECT_TRUE(PopUpPrgMIDI(25, 0, 0).ok());
    EXPECT_TRUE(PopUpPrgMIDI(25, 0, 0).ok());
    EXPECT_TRUE(PopUpPrgFile(25, 0, 0).ok());
    EXPECT_EQ(transfers.log.back(), "TRN 1 25 0");
    // Two calls from the direct handler calls above and one from the first pop-up. The dismissed
    // menu and tag 0 added none.
    EXPECT_EQ(transfers.log.size(), 3u);
    EXPECT_TRUE(dialogs.questions.empty());
}

// The bank's file entries answer what the file could not give: a bank file refused as damaged is
// the problem the menu shows, and the bank keeps its programs.
TEST_F(BankMenusTest, ABankFileThatCannotBeLoadedIsTheProblemItAnswers) {
    fillPrograms(1025, 1026);
    store->Setup.write(test_seam::key, 1).CopyFrom(named("Kept Multi"));
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "bank_menus_damaged";
    // Writes the text to the temporary file, runs the entry with a file dialog scripted to answer
    // that path, and returns what the entry told. The stream is a temporary, so the file is
    // flushed and closed before the entry reads it. The dialog pointer is reset before the local
    // dialog object goes out of scope.
    const auto loadFile = [&](const std::string& text, const std::function<platform::Outcome()>& entry) {
        std::ofstream(file, std::ios::binary) << text;
        platform::ScriptedFileDialogs files;
        files.answers = {file.string()};
        platform::setFileDialogs(&files);
        const platform::Outcome loaded = entry();
        platform::setFileDialogs(nullptr);
        std::filesystem::remove(file);
        return loaded.text();
    };
    // The first record's start tag has one letter changed.
    const std::string program = "Prog*Dat*>0001Prog_Dat*>" + std::string(300, 'p') + "<Prog_Dat*<Prog*Dat*0001";
    // Q takes the place of the record's first letter, so the start tag reads "Qrog*Dat*>0001"
    // while the bank's own tags and the record's end tag stay intact. The reader then finds bytes
    // that belong to no record.
    const std::string programs = loadFile("Prog*Bank>008Q" + program.substr(1) + "<Prog*Bank008",
                                          [] { return HandlerPopUpBank(8, kBankLoadFile); });
    const std::string setup = "Set**Dat*>0001Set*-Dat*>" + std::string(400, 's') + "<Set*-Dat*<Set**Dat*0001";
    // The same damage for setups: the T replaces the S of the record's start tag inside an
    // otherwise complete bank.
    const std::string setups = loadFile("Set**Bank>T" + setup.substr(1) + "<Set**Bank", [] { return HandlerPopUpSetupBank(kSetupLoadBankFile); });
    for (const std::string& told : {programs, setups}) {
        EXPECT_NE(told.find("Some bytes of the file belong to no record."), std::string::npos) << told;
    }
    // The names from before the load are still in place, so a refused file has replaced nothing in
    // either store.
    EXPECT_EQ(store->Program[1025].Name(), "P1025");
    EXPECT_EQ(store->Setup[1].Name(), "Kept Multi");
    EXPECT_TRUE(dialogs.questions.empty()) << "offered to send a bank that was not loaded";
}

TEST_F(BankMenusTest, InitializeBankAsksAndEmptiesOnlyItsIds) {
    struct Case {
        int bank, first, last;
    };
    // Bank b covers the ids b * 128 + 1 to b * 128 + 128: bank 8 runs from 1025 to 1152, bank 15
    // from 1921 to 2048.
    for (const Case c : {Case{0, 1, 128}, Case{8, 1025, 1152}, Case{15, 1921, 2048}}) {
        SCOPED_TRACE(c.bank);
        // One slot more is filled on each side, so that an initialisation reaching one id too far
        // shows. For bank 0 the lower neighbour is slot 0.
        fillPrograms(c.first - 1, c.last + 1);
        // Drops the paints counted so far, including the 128 of the case before, so that the
        // counts below belong to this case.
        grid.forget();
        dialogs.questionAnswers = {0};  // Cancel: nothing changes
        EXPECT_TRUE(HandlerPopUpBank(c.bank, kBankInitialize).ok());
        EXPECT_TRUE(store->Program(c.first).OK());
        EXPECT_EQ(grid.paints(), 0);

        dialogs.questionAnswers = {1};  // Yes
        EXPECT_TRUE(HandlerPopUpBank(c.bank, kBankInitialize).ok());
        EXPECT_FALSE(store->Program(c.first).OK());
        EXPECT_FALSE(store->Program(c.last).OK());
        EXPECT_TRUE(store->Program(c.first - 1).OK());
        EXPECT_TRUE(store->Program(c.last + 1).OK());
        EXPECT_EQ(grid.paints(), 128) << "each emptied program is announced once";
    }
    // Three banks, each asked about twice: once cancelled, once confirmed.
    EXPECT_EQ(dialogs.questions.size(), 6u);
    // A bank beyond the store empties nothing and does not fail.
    InitializeProgramBank(200);
}

// The question before a bank is emptied is titled with the entry chosen, not the box's design "-".
TEST_F(BankMenusTest, InitializeQuestionsAreTitledAsTheEntryChosen) {
    const struct {
        const char* entry;
        std::vector<platform::MenuItem> menu;
        std::function<platform::Outcome()> choose;
    } cases[] = {
        {"Initialize Bank", PrgFileItems(8), [] { return HandlerPopUpBank(8, kBankInitialize); }},
        {"Initialize Setup Bank Data", SetupFileItems(), [] { return HandlerPopUpSetupBank(kSetupInitialize); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        // Ties the expected title to the menu itself: the initialise entry is the last one in both
        // menus, so a change of its wording on one side alone fails here.
        EXPECT_EQ(c.menu.back().text, c.entry);
        // Titles pile up over the cases. Without this the second comparison would see two of them.
        dialogs.messageWindowTitles.clear();
        // Cancelling is enough to see the title, and a cancelled question still counts as success.
        dialogs.questionAnswers = {0};
        EXPECT_TRUE(c.choose().ok());
        EXPECT_EQ(dialogs.messageWindowTitles, std::vector<std::string>{c.entry});
    }
}

TEST_F(BankMenusTest, ProgramDeleteAsksFirst) {
    store->Program.write(test_seam::key, 1030).CopyFrom(named("Lead"));
    dialogs.questionAnswers = {0};
    EXPECT_TRUE(HandlerPopUpInBank(kPrgDelete, 1030, "").ok());
    EXPECT_TRUE(store->Program(1030).OK());
    ASSERT_EQ(dialogs.questions.size(), 1u);
    // A search, not a full comparison: the id, the name and the question mark must appear, and the
    // text around them is left open.
    EXPECT_NE(dialogs.questions[0].find("Delete (1030)  Lead?"), std::string::npos);

    dialogs.questionAnswers = {1};
    EXPECT_TRUE(HandlerPopUpInBank(kPrgDelete, 1030, "").ok());
    EXPECT_FALSE(store->Program(1030).OK());
}

TEST_F(BankMenusTest, ProgramDeleteRefusedOnLineSendsNothing) {
    // On line a confirmed delete could involve the instrument, so this is the state in which a
    // "no" has to be shown to send nothing.
    MIDI_Module::Set_OnOffLine(true);
    store->Program.write(test_seam::key, 2047).CopyFrom(named("Pad"));
    dialogs.questionAnswers = {0};
    EXPECT_TRUE(HandlerPopUpInBank(kPrgDelete, 2047, "").ok());
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_TRUE(store->Program(2047).OK());
}

TEST_F(BankMenusTest, ProgramEntryTagsActOnTheIdGiven) {
    // The current program, 5 on channel 2, differs from the id passed, 1025. Save and load take
    // the channel from here, but the id in each logged call must be the one given.
    editState().CUR_CHANNEL = 2;
    editState().CUR_Prg[2] = 5;
    for (const int tag : {kPrgRename, kPrgSaveAs, kPrgLoadFile, kPrgAddToLibrary, 77}) {
        EXPECT_TRUE(HandlerPopUpInBank(tag, 1025, "").ok());
    }
    // Five tags and four calls: 77 is unknown and passes without effect.
    EXPECT_EQ(targets.log, (std::vector<std::string>{"RenamePrg 1025 0", "SaveProgram 1025 2", "LoadProgram 1025 2",
                                                     "Library 1025 0"}));
    EXPECT_TRUE(info.log.empty());  // never the current program's rename

    // The info page: an open one is closed and opened again for the program.
    info.open = true;
    EXPECT_TRUE(HandlerPopUpInBank(kPrgInfoPage, 129, "").ok());
    // The order matters: the page has to be closed before it is shown again for program 129.
    EXPECT_EQ(info.log, (std::vector<std::string>{"close 0 0", "show 129 0"}));
}

// Program Properties opens the property window, or answers why it does not.
TEST_F(BankMenusTest, ProgramPropertiesSaysWhyItDoesNotOpen) {
    EXPECT_EQ(HandlerPopUpInBank(kPrgProperties, 1025, "").text(), "Program 1025 is empty: it has no properties.");
    fillPrograms(1025, 1025);
    EXPECT_EQ(HandlerPopUpInBank(kPrgProperties, 1025, "").text(), "The program properties window is not there yet.");
}

TEST_F(BankMenusTest, EntryPopUpSetsNoDumpAndCopies) {
    store->Program.write(test_seam::key, 128).CopyFrom(named("Bass"));
    dialogs.menuAnswers = {std::nullopt, kPrgCopy};
    EXPECT_TRUE(PopUpPrgInBank(128, 0, 0).ok());
    EXPECT_EQ(main.noDump, 1);  // also when nothing is chosen
    EXPECT_TRUE(PopUpPrgInBank(128, 0, 0).ok());
    EXPECT_EQ(main.noDump, 2);
    // An assertion that stops the test, because the next line reads element 0, which an empty
    // buffer does not have.
    ASSERT_FALSE(editingState().Copy_Program.empty());
    EXPECT_EQ(editingState().Copy_Program[0].substr(0, 4), "Bass");
}

TEST_F(BankMenusTest, SetupMenus) {
    EXPECT_EQ(texts(SetupFileItems()),
              (std::vector<std::string>{"Load/Write Setup Arrangement from File#4", "Save Setup Arrangement As...#3",
                                        "-#0", "Load Setup Bank Data#5", "Save Setup Bank Data#6", "-#0",
                                        "Initialize Setup Bank Data#7"}));
    EXPECT_EQ(texts(SetupMIDIItems()),
              (std::vector<std::string>{"Receive Setup All  Data#2", "-#0", "Send Setup All Data #3"}));
    // Setup 0 is a slot like the others here: it has a name and gets the whole entry menu.
    store->Setup.write(test_seam::key, 0).CopyFrom(named("Zero"));
    EXPECT_EQ(texts(SetupInBankItems(0)),
              (std::vector<std::string>{"Copy (0)  Zero#1", "Paste/Write Setup#0 off", "Rename (0)  Zero#6", "-#0",
                                        "Load/Write Setup from File#4", "Save (0)  Zero As...#3", "-#0",
                                        "Delete (0)  Zero#5"}));
    editingState().Copy_Setup = {"Split Stage"};
    // This name has 11 characters, below the 20 at which the program test sees its text cut, so it
    // appears whole.
    EXPECT_EQ(SetupInBankItems(2560)[1].text, "Paste/Write: Split Stage");

    EXPECT_TRUE(HandlerPopUpSetupBank(kSetupReceiveAll).ok());
    EXPECT_TRUE(HandlerPopUpSetupBank(kSetupSendAll).ok());
    EXPECT_EQ(transfers.log, (std::vector<std::string>{"REC 8 0 1", "TRN 8 0 0"}));
}

// A menu during which another setup becomes current.
struct SwitchingDialogs : platform::ScriptedDialogs {
    // Makes setup 900 current while the menu is up, before the answer is returned. Code that read
    // the current setup only after the choice would act on 900.
    std::optional<int> popupMenu(const std::vector<platform::MenuItem>& items) override {
        editState().CUR_SetNo = 900;
        return ScriptedDialogs::popupMenu(items);
    }
};

TEST_F(BankMenusTest, SetupFileArrangementsUseTheSetupCurrentWhenBuilt) {
    SwitchingDialogs switching;
    // Replaces the fixture's dialogs for this test. They are put back below while the local object
    // still exists, so the global pointer never outlives it.
    platform::setDialogs(&switching);
    editState().CUR_SetNo = 129;
    switching.menuAnswers = {kStpSaveAs, kStpLoadFile};
    EXPECT_TRUE(PopUpSetupFile(0, 0).ok());
    // Set again because the first menu left 900 as the current setup.
    editState().CUR_SetNo = 2048;
    EXPECT_TRUE(PopUpSetupFile(0, 0).ok());
    platform::setDialogs(&dialogs);
    // Each call carries the setup that was current when its menu was built, 129 and 2048, and 900
    // appears in neither.
    EXPECT_EQ(targets.log, (std::vector<std::string>{"SaveSetup 129 0", "LoadSetup 2048 0"}));
}

TEST_F(BankMenusTest, SetupEntryTags) {
    // Differs from the 1024 given to the menu, so "RenameStp 1024 0" proves that the entry's own
    // id is used.
    editState().CUR_SetNo = 3;
    store->Setup.write(test_seam::key, 1024).CopyFrom(named("Duo"));
    dialogs.menuAnswers = {kStpRename};
    EXPECT_TRUE(PopUpSetupInBank(1024, 0, 0).ok());
    EXPECT_EQ(main.noDump, 1);
    EXPECT_EQ(targets.log, (std::vector<std::string>{"RenameStp 1024 0"}));

    dialogs.questionAnswers = {0};
    EXPECT_TRUE(HandlerPopUpSetupInBank(kStpDelete, 1024, "").ok());
    EXPECT_TRUE(store->Setup(1024).OK());
    dialogs.questionAnswers = {1};
    EXPECT_TRUE(HandlerPopUpSetupInBank(kStpDelete, 1024, "").ok());
    EXPECT_FALSE(store->Setup(1024).OK());
}

TEST_F(BankMenusTest, InitializeSetupsAsksAndEmpties1To2560) {
    // 0 and 2561 lie just outside the range that is emptied; 1 and 2560 are its ends.
    for (const int id : {0, 1, 1024, 2560, 2561}) store->Setup.write(test_seam::key, id).CopyFrom(named("S"));
    setupGrid.forget();
    dialogs.questionAnswers = {0};
    EXPECT_TRUE(HandlerPopUpSetupBank(kSetupInitialize).ok());
    EXPECT_TRUE(store->Setup(1).OK());
    EXPECT_EQ(setupGrid.paints(), 0);

    dialogs.questionAnswers = {1};
    EXPECT_TRUE(HandlerPopUpSetupBank(kSetupInitialize).ok());
    for (const int id : {1, 1024, 2560}) EXPECT_FALSE(store->Setup(id).OK()) << id;
    EXPECT_TRUE(store->Setup(0).OK());
    EXPECT_TRUE(store->Setup(2561).OK());
    // Only slots that held a setup are announced, not all 2560 ids gone through. In the program
    // test every slot of the bank was filled, which is why it counts 128.
    EXPECT_EQ(setupGrid.paints(), 3) << "the three emptied setups";
}

TEST_F(BankMenusTest, FullScreenTogglesBack) {
    struct Window : FullScreenWindow {
        bool FullScreen() const override { return on; }
        void SetFullScreen(bool value) override { on = value; }
        bool on = false;
    } window;
    // On, dismissed, off: the dismissal in the middle shows that closing the menu without a choice
    // leaves the window as it was.
    dialogs.menuAnswers = {kFullScreenToggle, std::nullopt, kFullScreenToggle};
    PopNAMM(window, 0, 0);
    EXPECT_TRUE(window.on);
    PopNAMM(window, 0, 0);
    EXPECT_TRUE(window.on);
    PopNAMM(window, 0, 0);
    EXPECT_FALSE(window.on);
    EXPECT_EQ(texts(dialogs.menus[0]), (std::vector<std::string>{"Full Screen ON/OFF#1"}));
}

}  // namespace
}  // namespace spool_test
