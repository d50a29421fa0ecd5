// The Edit commands by editor and letter, and the program write, program info and stored-object
// commands: which window each opens, what goes into the copy buffers, and what a paste changes.

#include "editing/program/commands/edit_commands.h"

#include <string>
#include <vector>

#include "codec/tagged_records.h"
#include "editing/core/state/copy_buffers.h"
#include "editing/core/state/edit_context.h"
#include "editing/core/state/editing_state.h"
#include "editing/layer/layer_page_window.h"
#include "editing/program/commands/stored_object_commands.h"
#include "midi/send_spool_fixture.h"
#include "model/core/change_hub.h"
#include "model/core/window_openers.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "model/objects/store/stored_program.h"
#include "model/setup/stored_setup.h"
#include "model/views/transfer_window_views.h"
#include "params/parameter_state.h"
#include "support/fakes/recording_command_windows.h"
#include "support/instrument_objects.h"
#include "support/instrument_samples.h"
#include "support/setup_in_edit_fixture.h"
#include "support/setup_value_seed.h"
#include "support/write_seam.h"

namespace spool_test {
namespace {

using namespace Win_Manage_Module;

using test_support::RecordingCommandWindows;

// Stands in for the progress window: it notes the five arguments in order and answers true as if a
// transfer had begun, but fetches nothing. A copy routed through it therefore leaves the copy
// buffers unfilled.
struct RecordingProgress : TransferWindowViews {
    bool ShowRecR(int code, int kind, int b, int c, int id) override {
        calls.push_back("ShowRecR " + RecordingCommandWindows::numbers({code, kind, b, c, id}));
        return true;
    }
    std::vector<std::string> calls;
};

// Does nothing itself. Being attached to the change hub is what makes the layer page count as open
// for the rename letter.
struct OpenLayerPage : CommandModule::LayerPageWindow {
    void Hide() override {}
    void ShowSelection(const CommandModule::LayerPageSelection&) override {}
};

constexpr int kChannel = 3;

// Sets up a current program with three layers, a current setup and a store, and records the
// windows that commands open. The numbers chosen here, such as program 1300, setup 7 and category
// 4, come back in the expected call texts.
class EditCommandsTest : public SpoolTest {
protected:
    void SetUp() override {
        SpoolTest::SetUp();
        // The global state borrows the fixture's store through a plain pointer, so TearDown has to
        // clear it before the store is destroyed.
        editState().ZR5OBJ = &store;
        editState().CUR_CHANNEL = kChannel;
        editState().CUR_Prg[kChannel] = 1300;
        editState().CUR_SetNo = 7;
        editState().ZR5SET.Rename(test_seam::key, "Stage");
        ASSERT_TRUE(program().CopyFrom_Obj(test_seam::key, stored(sim::ProgramMemory(sim::sampleProgram(5, 3)))));
        // This is the 4 that ends the expected WritePRG calls.
        program().SetCategory(test_seam::key, 4);
    }
    void TearDown() override {
        editState().ZR5OBJ = nullptr;
        SpoolTest::TearDown();
    }
    // Turns the simulated instrument's raw bytes into the editor's own program type, the form that
    // CopyFrom_Obj takes.
    static ObjProgramClass stored(const sim::ProgramMemory& memory) {
        ObjProgramClass out;
        out.CopyFrom(memory.bytes());
        return out;
    }
    ZR5ProgClass& program() { return *editState().ZR5EDIT[kChannel]; }
    std::string programName() { return program().ProgramName(); }

    ZR5Class store;
    RecordingCommandWindows windows;
    // Declared after the windows it points to, so it is destroyed first and never refers to a dead
    // object.
    ScopedView<WindowOpeners> attached{&windows};
};

// Every letter in every context, with the windows it opens; nothing is sent by any of them.
TEST_F(EditCommandsTest, EachContextAndLetterOpensItsWindow) {
    // The letters are run one after another as separate commands, and calls holds what all of them
    // together open, in order.
    struct Case {
        int context;
        int mode;
        const char* letters;
        bool layerPageOpen;
        std::vector<std::string> calls;
    };
    const std::string writeProgram = "WritePRG 1300 2 " + programName() + " 4";
    // An empty list means that the letters are accepted and open nothing. Mode 0 writes and
    // renames the program, mode 1 the setup, and mode 2 neither, but only the main window follows
    // the mode: the organ editor in mode 1 still writes the program.
    const Case cases[] = {
        // A program in the main window gets the Write Program dialog, never the setup writer.
        {kContextMainWindow, 0, "w", false, {writeProgram}},
        {kContextMainWindow, 0, "r", false, {"RenameProgramHere"}},
        {kContextMainWindow, 1, "w", false, {"WriteSTP 7 11 Stage 0"}},
        {kContextMainWindow, 1, "r", false, {"RenameSetupHere"}},
        {kContextMainWindow, 2, "cpwrud", true, {}},
        {kContextProgramPage, 0, "w", false, {writeProgram}},
        {kContextOrganEditor, 1, "w", false, {writeProgram}},
        {kContextLayerPage, 0, "w", false, {writeProgram}},
        {kContextLayerPage, 0, "r", false, {}},
        {kContextLayerPage, 0, "r", true, {"LAYR.RenameMe"}},
        {kContextAlgorithmWindows, 0, "w", false, {"WriteAlg 0"}},
        {kContextSetupEditor, 1, "w", false, {"WriteSTP 7 11 Stage 0"}},
        {kContextProgramPage, 0, "r", true, {}},
        {kContextOrganEditor, 0, "r", true, {}},
        {kContextAlgorithmWindows, 0, "r", true, {}},
        {kContextSetupEditor, 0, "r", true, {}},
        {kContextEffectChainWindow, 0, "cpwrud", true, {}},
        {0, 0, "cpwrud", true, {}},
        {kContextProgramPage, 0, "udx", true, {}},
        {kContextMainWindow, 0, "ud", true, {}},
        {kContextLayerPage, 0, "ud", true, {}},
    };
    OpenLayerPage page;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.context) + " mode " + std::to_string(c.mode) + " " + c.letters);
        windows.calls.clear();
        editState().ZR5_Mode = c.mode;
        // Attached for this case alone. If it stayed attached, a later case that expects a closed
        // page could open the rename window.
        if (c.layerPageOpen) changeHub().attach<CommandModule::LayerPageWindow>(&page);
        for (const char* l = c.letters; *l != '\0'; ++l) EXPECT_TRUE(FRM_Function(c.context, std::string(1, *l)));
        if (c.layerPageOpen) changeHub().detach<CommandModule::LayerPageWindow>(&page);
        EXPECT_EQ(windows.calls, c.calls);
    }
    // The sent messages are not cleared between cases, so this one check covers the whole table.
    EXPECT_TRUE(sent.messages.empty());
    // An empty letter counts as success and not as an unknown command.
    EXPECT_TRUE(FRM_Function(kContextMainWindow, "").ok());
}

TEST_F(EditCommandsTest, WriteProgramProposesOneForNoProgramAndNothingInSongMode) {
    editState().ZR5_Mode = 2;
    Write_Program();
    EXPECT_TRUE(windows.calls.empty());
    // Setup mode does not stop this command: called directly, it still proposes the program. Mode
    // 2 is the one that blocks it.
    editState().ZR5_Mode = 1;
    editState().CUR_Prg[kChannel] = 0;
    Write_Program();
    // The proposal changes the current program number itself and not just the number shown in the
    // dialog.
    EXPECT_EQ(editState().CUR_Prg[kChannel], 1);
    EXPECT_EQ(windows.calls, std::vector<std::string>{"WritePRG 1 2 " + programName() + " 4"});
}

// Ids below 1 and kinds other than programs and setups do nothing, whatever the operation.
TEST_F(EditCommandsTest, TheStoredObjectCommandIgnoresIdsBelowOneAndOtherKinds) {
    store.Program.write(test_seam::key, 1).CopyFrom(sim::ProgramMemory(sim::sampleProgram(6, 1)).bytes());
    // Both buffers are filled first, so that a paste wrongly let through would have something to
    // paste and would show up below.
    Copy_Module::Copy_Program_Fun(0, 1, true);
    editingState().Copy_Setup = {"Setup record"};
    const std::vector<std::string> buffer = editingState().Copy_Program;
    // The first four pairs have a known kind with an id below 1. The last has a valid id, and
    // program 1 exists, so there it is the kind alone that must stop the command.
    for (const auto& [kind, id] : std::vector<std::pair<int, int>>{{138, 0}, {155, 0}, {138, -1}, {155, -5}, {13, 1}}) {
        for (const int op : {1, 2, 3, 4}) EXPECT_TRUE(Editor_ROM_Functions(kind, op, id)) << kind << " " << op << " " << id;
    }
    EXPECT_TRUE(windows.calls.empty());
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(editingState().Copy_Program, buffer);
}

// On line with the progress window there, copies read the object afresh; off line, or without the
// window, they take the editor's own objects at once.
TEST_F(EditCommandsTest, CopiesReadAfreshOnLineAndTakeTheOwnObjectsOffLine) {
    // The stored program 1300 is made from another sample than the program in edit, so the buffer
    // shows which of the two a copy took.
    store.Program.write(test_seam::key, 1300).CopyFrom(sim::ProgramMemory(sim::sampleProgram(7, 2)).bytes());
    store.Setup.write(test_seam::key, 7).CopyFrom(sim::SetupMemory(sim::sampleSetup(8, 1)).bytes());
    setup_in_edit_fixture::fill(editState().ZR5SET, "Stage", {setup_in_edit_fixture::zone(1), setup_in_edit_fixture::zone(2)});
    // Zones are counted from zero, so this is the zone named "Zone 2".
    editState().CUR_Zone = 1;
    RecordingProgress progress;
    ScopedView<TransferWindowViews> window(&progress);
    editState().offline = true;  // on line
    editState().ZR5_Mode = 0;
    ASSERT_TRUE(FRM_Function(kContextMainWindow, "c"));
    editState().ZR5_Mode = 1;
    ASSERT_TRUE(FRM_Function(kContextMainWindow, "c"));
    ASSERT_TRUE(FRM_Function(kContextProgramPage, "c"));
    ASSERT_TRUE(FRM_Function(kContextSetupEditor, "c"));
    // Main window copies name a stored object by its id, 1300 or 7, in the last place. Page copies
    // name what is in edit, so their id is 0 and the channel 3 or the zone 1 stands in the middle.
    EXPECT_EQ(progress.calls, (std::vector<std::string>{"ShowRecR 2008 -1 0 0 1300", "ShowRecR 2009 -1 0 0 7",
                                                        "ShowRecR 1201 205 3 0 0", "ShowRecR 1012 2006 0 1 0"}));
    // Asking for the transfer must not fill the buffer early from the editor's older copy.
    EXPECT_TRUE(editingState().Copy_Program.empty());

    // The flag reads the opposite way to its name: false is off line, and the progress window
    // stays attached to show that it is not used.
    editState().offline = false;
    editState().ZR5_Mode = 0;
    ASSERT_TRUE(FRM_Function(kContextMainWindow, "c"));
    ASSERT_EQ(editingState().Copy_Program.size(), 1u);
    const std::string& entry = editingState().Copy_Program[0];
    const std::string name = store.Program(1300).Name();
    // An entry opens with the name padded with blanks to 20 characters, then one character for the
    // category at index 20. The program record follows.
    EXPECT_EQ(entry.substr(0, 21), name + std::string(20 - name.size(), ' ') + char(store.Program(1300).CatM()));
    ObjProgramClass readBack;
    // Reading the record back and comparing the bytes proves that the copy lost nothing, which the
    // header alone could not show.
    ASSERT_TRUE(readBack.U_Format_PRG(Copy_Module::ProgramRecordText(entry)));
    EXPECT_EQ(readBack.DATA, store.Program(1300).DATA);

    editState().ZR5_Mode = 1;
    ASSERT_TRUE(FRM_Function(kContextMainWindow, "c"));
    ASSERT_EQ(editingState().Copy_Setup.size(), 1u);
    ObjSetupClass setupBack;
    ASSERT_TRUE(setupBack.U_Format_STP(Copy_Module::SetupRecordText(editingState().Copy_Setup[0])));
    EXPECT_EQ(setupBack.DATA, store.Setup(7).DATA);

    // The program page copy replaces the buffer: its only entry is the channel's program in edit.
    ASSERT_TRUE(FRM_Function(kContextProgramPage, "c"));
    // The main window copy above had already left one entry, so a size of 1 here means replaced
    // and not appended.
    ASSERT_EQ(editingState().Copy_Program.size(), 1u);
    EXPECT_EQ(editingState().Copy_Program[0].substr(0, programName().size()), programName());

    ASSERT_TRUE(FRM_Function(kContextSetupEditor, "c"));
    EXPECT_EQ(ZR5_File_Module::U_Format_DATA(editingState().Copy_Zone), setup_in_edit_fixture::zone(2).toString());
    EXPECT_EQ(editingState().Copy_Zone.substr(0, 6), "Zone 2");
    // Still the four calls made on line: none of the off line copies went to the progress window.
    EXPECT_EQ(progress.calls.size(), 4u);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(EditCommandsTest, PasteWithAnEmptyBufferDoesNothingAnywhere) {
    store.Program.write(test_seam::key, 1300).CopyFrom(sim::ProgramMemory(sim::sampleProgram(7, 2)).bytes());
    // Taken by value, so it keeps the bytes as they were before the pastes.
    const platform::ByteBuffer before = store.Program(1300).DATA;
    // On line, where a paste that went ahead could also send something, which the check on sent
    // messages would catch.
    editState().offline = true;
    for (const int context : {1, 100, 101, 102, 103, 200}) {
        for (const int mode : {0, 1}) {
            editState().ZR5_Mode = mode;
            EXPECT_TRUE(FRM_Function(context, "p")) << context;
        }
    }
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(store.Program(1300).DATA, before);
}

TEST_F(EditCommandsTest, ProgramInfoSelectsProgramOneFirstThenReopensTheWindow) {
    store.Program.write(test_seam::key, 1).CopyFrom(sim::ProgramMemory(sim::sampleProgram(6, 1)).bytes());
    editState().offline = true;
    // Zero means that no program is chosen yet, which together with the first call leads to
    // program 1.
    editState().CUR_Prg[kChannel] = 0;
    EXPECT_TRUE(Program_Info());
    // Once this flag is set the selection is not repeated. That is why the second call below,
    // again with id 0, neither sends anything nor opens a window.
    EXPECT_TRUE(editState().Loaded_PN);
    EXPECT_FALSE(sent.messages.empty()) << "program 1 is selected on the instrument";
    EXPECT_EQ(windows.calls, std::vector<std::string>{"VinfoP 1"});

    // Both records are emptied so that the later checks see the second and third calls alone.
    sent.messages.clear();
    windows.calls.clear();
    editState().CUR_Prg[kChannel] = 0;
    EXPECT_TRUE(Program_Info());
    EXPECT_TRUE(windows.calls.empty()) << "no window for program id 0";

    editState().CUR_Prg[kChannel] = 1030;
    // With the window already open, the command has to close it before opening it for the new
    // program, and the order of the two calls is checked.
    windows.infoOpen = true;
    EXPECT_TRUE(Program_Info());
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"VinfoP close", "VinfoP 1030"}));
    EXPECT_TRUE(sent.messages.empty()) << "program 1 is selected only once";
}

// Off line: a layer copied and pasted over another replaces it, and the layer count stays.
TEST_F(EditCommandsTest, LayerCopyAndPasteReplaceTheCurrentLayer) {
    editState().offline = false;
    editState().CUR_LAYER = 0;
    // A copy of the bytes, so that the comparison after the paste does not depend on what layer 0
    // holds by then.
    const platform::ByteBuffer source = program().LAY_X[0]->MLbL;
    ASSERT_TRUE(FRM_Function(kContextLayerPage, "c"));
    // Layers count from zero, so this is the last of the three. A paste that appended instead
    // would raise the count to 4.
    editState().CUR_LAYER = 2;
    ASSERT_TRUE(FRM_Function(kContextLayerPage, "p"));
    EXPECT_EQ(program().LAY_X[2]->MLbL, source);
    EXPECT_EQ(program().ProgramLayerNo, 3);
    EXPECT_TRUE(sent.messages.empty());
}

// A zone copied from a zone on MIDI channel 7 and pasted over one on channel 3 plays on channel 3.
TEST_F(EditCommandsTest, APastedZoneKeepsTheChannelOfTheZoneItReplaces) {
    editState().offline = false;
    platform::ByteBuffer copied = setup_in_edit_fixture::zone(4);
    // Byte 3 of a zone holds its MIDI channel.
    copied.setU8(3, 7);
    setup_in_edit_fixture::fill(editState().ZR5SET, "Stage", {copied, setup_in_edit_fixture::zone(5)});
    editState().CUR_Zone = 0;
    ASSERT_TRUE(FRM_Function(kContextSetupEditor, "c"));
    editState().CUR_Zone = 1;
    // Sets byte 3 of zone 1, the paste target, after the copy was taken. The buffer holds channel
    // 7 and the target channel 3, so the result shows which one won.
    test_support::setupSeed(1, 3) = 3;
    ASSERT_TRUE(FRM_Function(kContextSetupEditor, "p"));
    const platform::ByteBuffer& pasted = editState().ZR5SET.DAT_Z[1];
    EXPECT_EQ(pasted.u8(3), 3);
    // With the channel byte changed from 7 to 3 the source must equal the pasted zone, which
    // proves that all other bytes came from the copy.
    copied.setU8(3, 3);
    EXPECT_EQ(pasted, copied);
}

// The algorithm copy reads nothing from the instrument; its paste sends the algorithm section only.
TEST_F(EditCommandsTest, AlgorithmCopyReadsNothingAndPasteSendsOnlyTheAlgorithm) {
    editState().offline = true;
    editState().CUR_LAYER = 1;
    ASSERT_TRUE(FRM_Function(kContextAlgorithmWindows, "c"));
    EXPECT_TRUE(sent.messages.empty());
    // Searching backwards from position 0 can match at the start alone, so this checks that the
    // record begins with the marker.
    ASSERT_EQ(editingState().Copy_Alg.rfind("Alg**Data>0000", 0), 0u) << editingState().Copy_Alg;
    ASSERT_NE(editingState().Copy_Alg.find("AlgFnData>"), std::string::npos);

    // Another layer than the one copied, so the paste has a different target.
    editState().CUR_LAYER = 2;
    ASSERT_TRUE(FRM_Function(kContextAlgorithmWindows, "p"));
    // A single message shows that the rest of the layer is not sent along; byte 4 of it names the
    // section.
    ASSERT_EQ(sent.messages.size(), 1u);
    EXPECT_EQ(sent.messages[0].u8(4), 5) << "the algorithm section";

    // Text without the record markers makes the paste fail and send nothing, whereas an empty
    // buffer counts as success with nothing to do.
    editingState().Copy_Alg = "no record";
    sent.messages.clear();
    EXPECT_FALSE(FRM_Function(kContextAlgorithmWindows, "p"));
    EXPECT_TRUE(sent.messages.empty());
}

}  // namespace
}  // namespace spool_test
