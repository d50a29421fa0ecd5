// The File and Edit menus of the program common page and of the organ-mode editor: their entries,
// and the copies and pastes of whole programs and of common sections they run.

#include <string>
#include <utility>
#include <vector>

#include "editing/core/state/copy_buffers.h"
#include "editing/core/state/editing_state.h"
#include "editing/program/commands/program_page_menus.h"
#include "midi/send_spool_fixture.h"
#include "midi/transfer/spool/send_spool.h"
#include "midi/transport.h"
#include "model/core/change_hub.h"
#include "model/core/window_openers.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "model/objects/store/stored_program.h"
#include "support/instrument_objects.h"
#include "support/instrument_samples.h"
#include "support/write_seam.h"

namespace spool_test {
namespace {

using namespace Program_Menu_Module;

constexpr int kChannel = 3;
constexpr int kOther = 9;

using Entries = std::vector<std::pair<std::string, int>>;

Entries entries(const std::vector<platform::MenuItem>& menu) {
    Entries result;
    for (const auto& item : menu) result.emplace_back(item.text, item.tag);
    return result;
}

struct RecordingTargets : WindowOpeners {
    void ProgramLoader_ShowMeX(int, int) override {}
    void ProgramLoader_SaveProgram(int id, int channel) override { add("save", id, channel); }
    void ProgramLoader_LoadProgram(int id, int channel) override { add("load", id, channel); }
    void SetupLoader_ShowMeX(int) override {}
    void SetupLoader_SaveSetup(int) override {}
    void SetupLoader_LoadSetup(int) override {}
    void AddToProgramLibrary(int) override {}
    void RenameProgram(int) override {}
    void RenameSetup(int) override {}
    void AddToLibrary(int channel) override { add("addlib", channel, 0); }
    void add(const std::string& what, int a, int b) {
        calls.push_back(what + " " + std::to_string(a) + " " + std::to_string(b));
    }
    std::vector<std::string> calls;
};

class ProgramPageMenusTest : public SpoolTest {
protected:
    void SetUp() override {
        SpoolTest::SetUp();
        editState().offline = false;  // off line
        editState().CUR_CHANNEL = kChannel;
        editingState().Copy_Program.clear();
        editingState().Copy_ProgCom.clear();
    }
    void TearDown() override {
        editingState().Copy_Program.clear();
        editingState().Copy_ProgCom.clear();
        editState().ZR5OBJ = nullptr;
        SpoolTest::TearDown();
    }
    ZR5ProgClass& program(int channel = kChannel) { return *editState().ZR5EDIT[static_cast<std::size_t>(channel)]; }
    // A program as the instrument sends one: its common block begins with its stamp, which a
    // copied program's record sets again when it is read.
    void load(int channel, int seed, int layers, bool organ = false) {
        ObjProgramClass stored;
        stored.CopyFrom(sim::ProgramMemory(sim::sampleProgram(seed, layers, organ)).bytes());
        stored.Stamp_Version();
        ASSERT_TRUE(program(channel).CopyFrom_Obj(test_seam::key, stored));
    }
    RecordingTargets targets;
    ScopedView<WindowOpeners> windowsView{&targets};
};

TEST_F(ProgramPageMenusTest, FileMenusNameTheProgramTrimmed) {
    load(kChannel, 4, 2);
    program().Rename(test_seam::key, "  Piano ");
    EXPECT_EQ(entries(ProgComFileItems(kChannel)), (Entries{{"Save Program : Piano As...", kSaveProgram},
                                                            {"Load Program ", kLoadProgram},
                                                            {"-", 0},
                                                            {"Initial Program ", kInitialProgram}}));
    EXPECT_EQ(entries(ProgComQh7FileItems(kChannel)),
              (Entries{{"Save QH7 Program: Piano", kSaveProgram}, {"Load QH7 Program ", kLoadProgram}}));

    editState().CUR_Prg[kChannel] = 1025;
    dialogs.menuAnswers = {kSaveProgram, kLoadProgram, std::nullopt};
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(PopProgComFile(kChannel, 0, 0));
    EXPECT_EQ(targets.calls, (std::vector<std::string>{"save 1025 3", "load 1025 3"}));
}

// Empty buffers turn the paste entries blank; an ordinary program is offered to the program page
// only, an organ-mode program to both editors.
TEST_F(ProgramPageMenusTest, EditMenusOfferWhatTheBuffersHold) {
    EXPECT_EQ(entries(ProgComEditItems()), (Entries{{"Copy Program", kCopyProgram},
                                                    {"", 0},
                                                    {"-", 0},
                                                    {"Copy Program Common", kCopyCommon},
                                                    {"", 0},
                                                    {"Add to Program Library", kAddToLibrary}}));
    EXPECT_EQ(entries(ProgComQh7EditItems()),
              (Entries{{"Copy QH7 Program", kCopyProgram}, {"", 0}, {"Add to Program Library", kAddToLibrary}}));

    load(kOther, 6, 2);
    program(kOther).Rename(test_seam::key, "Grand");
    ASSERT_TRUE(HandlerEdit(kOther, kCopyProgram));
    ASSERT_TRUE(HandlerEdit(kOther, kCopyCommon));
    const auto edit = entries(ProgComEditItems());
    EXPECT_EQ(edit[1], (std::pair<std::string, int>{"Paste Grand", kPasteProgram})) << "cut at the first NUL";
    EXPECT_EQ(edit[4], (std::pair<std::string, int>{"Paste 'Grand' Common", kPasteCommon}));
    EXPECT_EQ(entries(ProgComQh7EditItems())[1], (std::pair<std::string, int>{"", 0}));

    load(kOther, 7, 1, true);
    program(kOther).Rename(test_seam::key, "Drawbars");
    ASSERT_TRUE(HandlerEdit(kOther, kCopyProgram));
    EXPECT_EQ(entries(ProgComQh7EditItems())[1], (std::pair<std::string, int>{"Paste Drawbars", kPasteProgram}));

    dialogs.menuAnswers = {kAddToLibrary};
    ASSERT_TRUE(PopProgComQh7Edit(kChannel, 0, 0));
    EXPECT_EQ(targets.calls, std::vector<std::string>{"addlib 3 0"});
}

// A paste used to replace the send spool, dropping a transfer half way. It is refused now.
TEST_F(ProgramPageMenusTest, APasteWhileATransferRunsIsRefusedAndTheTransferGoesOn) {
    load(kOther, 6, 2);
    ASSERT_TRUE(HandlerEdit(kOther, kCopyProgram));
    editState().offline = true;  // on line
    ASSERT_TRUE(PasteProgram(kChannel));
    ASSERT_TRUE(transport().SendSpoolON);
    const auto running = transport().SendSpool;
    const std::size_t sentBefore = sent.messages.size();
    dialogs.menuAnswers = {kPasteProgram};
    EXPECT_EQ(PopProgComEdit(kChannel, 0, 0).text(), Write_Module::kSpoolBusyText);
    EXPECT_EQ(transport().SendSpool, running);
    EXPECT_EQ(sent.messages.size(), sentBefore);
}

TEST_F(ProgramPageMenusTest, PasteOffLineTakesTheWholeProgramAndSendsNothing) {
    load(kOther, 6, 4);
    ASSERT_TRUE(HandlerEdit(kOther, kCopyProgram));
    load(kChannel, 2, 1);
    ASSERT_TRUE(HandlerEdit(kChannel, kPasteProgram));
    EXPECT_EQ(program().ProgramLayerNo, 4);
    EXPECT_EQ(program().ProgramName(), program(kOther).ProgramName());
    EXPECT_EQ(program().DAT_C, program(kOther).DAT_C);
    EXPECT_TRUE(sent.messages.empty());
}

// Paste Common onto a 3-layer program from an 8-layer one keeps the target's 3 layers and its name
// and takes every other common parameter from the buffer.
TEST_F(ProgramPageMenusTest, PasteCommonKeepsTheTargetsNameAndLayerCount) {
    load(kOther, 8, 8);
    program(kOther).Rename(test_seam::key, "Source");
    ASSERT_TRUE(HandlerEdit(kOther, kCopyCommon));
    load(kChannel, 2, 3);
    program().Rename(test_seam::key, "Target");
    const platform::ByteBuffer layer0 = program().LAY_X[0]->MLbL;
    ASSERT_TRUE(PasteEditProg(kChannel));
    EXPECT_EQ(program().ProgramName(), "Target");
    EXPECT_EQ(program().ProgramLayerNo, 3);
    EXPECT_EQ(program().LAY_X[0]->MLbL, layer0);
    ZR5ProgClass expected;
    ASSERT_TRUE(expected.Unpack_Common(test_seam::key, program(kOther).PackCommon()));
    expected.SetLayerCount(test_seam::key, 3);
    expected.CollectCommon();
    EXPECT_EQ(program().DAT_C, expected.DAT_C);
    EXPECT_NE(program().DAT_C, program(kOther).DAT_C);
    EXPECT_TRUE(sent.messages.empty());

    editingState().Copy_ProgCom.clear();
    const platform::ByteBuffer before = program().DAT_C;
    ASSERT_TRUE(PasteEditProg(kChannel));
    EXPECT_EQ(program().DAT_C, before);
}

TEST_F(ProgramPageMenusTest, InitialProgramSelectsStoredProgram999OnTheCurrentChannel) {
    ZR5Class store;
    store.Program.write(test_seam::key, kInitialProgramId).CopyFrom(sim::ProgramMemory(sim::sampleProgram(11, 2)).bytes());
    editState().ZR5OBJ = &store;
    dialogs.menuAnswers = {kInitialProgram};
    ASSERT_TRUE(PopProgComFile(kOther, 0, 0));
    EXPECT_EQ(program().ProgramName(), store.Program(kInitialProgramId).Name());
    EXPECT_EQ(program().ProgramLayerNo, 2);
}

}  // namespace
}  // namespace spool_test
