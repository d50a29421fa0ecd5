// The Edit commands against the simulated instrument: a stored program or setup copied and pasted
// over another id (only once the user agrees), a program copied from one channel's page and pasted
// on another's; off line nothing leaves and the editor's copy changes; a refused transfer leaves
// the store as it was and says why.

#include <memory>
#include <string>

#include "editing/core/state/copy_buffers.h"
#include "editing/core/state/edit_context.h"
#include "editing/core/state/editing_state.h"
#include "editing/program/commands/edit_commands.h"
#include "midi/protocol/exchange/object_messages.h"
#include "midi/transfer/spool/send_spool.h"
#include "midi/transport.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/objects/store/stored_program.h"
#include "model/setup/stored_setup.h"
#include "protocol_fixture.h"
#include "support/fakes/bank_grids.h"
#include "support/fakes/spool_progress.h"
#include "support/write_seam.h"

namespace protocol_test {
namespace {

using platform::ByteBuffer;
using Win_Manage_Module::FRM_Function;
using Win_Manage_Module::kContextMainWindow;
using Win_Manage_Module::kContextProgramPage;

constexpr int kYes = 1;
constexpr int kCancel = 0;

// A sample program as the instrument keeps one: its common block begins with the stamp, which a
// program read back from a copied record of a program in edit takes again.
sim::ProgramMemory stampedSample(int seed, int layers) {
    ObjProgramClass program;
    program.CopyFrom(sim::ProgramMemory(sim::sampleProgram(seed, layers)).bytes());
    program.Stamp_Version();
    return *sim::ProgramMemory::fromBytes(program.DATA);
}

class EditCommandsProtocolTest : public ProtocolTest {
protected:
    void SetUp() override {
        ProtocolTest::SetUp();
        editState().offline = true;  // on line
        changeHub().attach<SpoolProgress>(&progress);
        store = std::make_unique<ZR5Class>();
        editState().ZR5OBJ = store.get();
        store->Program.write(test_seam::key, 20).CopyFrom(source.bytes());
        store->Program.write(test_seam::key, 1300).CopyFrom(target.bytes());
    }
    void TearDown() override {
        editState().ZR5OBJ = nullptr;
        ProtocolTest::TearDown();
    }

    // The main window in program mode with program `id` current on channel 3.
    static void programMode(int id) {
        editState().ZR5_Mode = 0;
        editState().CUR_CHANNEL = 3;
        editState().CUR_Prg[3] = id;
    }

    void copyProgram20() {
        programMode(20);
        ASSERT_EQ(FRM_Function(kContextMainWindow, "c").text(), "");
        programMode(1300);
    }

    const sim::StoredObject* held(int kind, int id) { return instrument().store.object(kind, id); }

    const sim::ProgramMemory source = stampedSample(31, 2);
    const sim::ProgramMemory target{sim::sampleProgram(32, 3)};
    test_support::RecordingSpoolProgress progress;
    test_support::CountingBankGrids grids;
    std::unique_ptr<ZR5Class> store;
};

TEST_F(EditCommandsProtocolTest, AStoredProgramIsCopiedAndPastedOverAnotherId) {
    copyProgram20();
    dialogs.questionAnswers = {kYes};
    ASSERT_EQ(FRM_Function(kContextMainWindow, "p").text(), "");
    deliver();

    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_NE(dialogs.questions[0].find("ID# 1300"), std::string::npos) << dialogs.questions[0];
    EXPECT_EQ(progress.ended(), "close") << progress.lastStatus();
    const auto held = instrument().store.program(1300);
    ASSERT_TRUE(held.has_value());
    EXPECT_EQ(held->name(), source.name());
    EXPECT_EQ(held->common(), source.common());
    ASSERT_EQ(held->layerCount(), 2);
    for (int k = 0; k < 2; ++k) EXPECT_EQ(held->layer(k), source.layer(k)) << "layer " << k;
    // The store follows what the instrument now holds, and the program grid is repainted.
    EXPECT_EQ(store->Program(1300).DATA, held->bytes());
    EXPECT_GE(grids.programs(), 1);
}

// Pasting over a stored program asks first; on "Cancel" nothing changes and nothing is sent.
TEST_F(EditCommandsProtocolTest, APasteTheUserDeclinesChangesNothing) {
    copyProgram20();
    const std::size_t receivedBefore = instrument().received.size();
    dialogs.questionAnswers = {kCancel};
    ASSERT_EQ(FRM_Function(kContextMainWindow, "p").text(), "");
    deliver();

    EXPECT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(instrument().received.size(), receivedBefore);
    EXPECT_EQ(store->Program(1300).DATA, target.bytes());
}

TEST_F(EditCommandsProtocolTest, ARefusedPasteLeavesTheStoreAsItWasAndSaysWhy) {
    copyProgram20();
    instrument().faults.set(sim::MessageKind::ObjectSave, {sim::FaultAction::Refuse, sim::kNackNoMemToProcess, -1, 0, 1});
    dialogs.questionAnswers = {kYes};
    ASSERT_EQ(FRM_Function(kContextMainWindow, "p").text(), "");
    deliver();
    clock.advance(60000);
    deliver();

    EXPECT_EQ(progress.ended(), "close");
    EXPECT_NE(progress.lastStatus(), "");
    EXPECT_TRUE(notices.log.countOf(Write_Module::kSpoolStoppedText + progress.lastStatus()));
    EXPECT_EQ(store->Program(1300).DATA, target.bytes());
}

TEST_F(EditCommandsProtocolTest, OffLineAPasteChangesTheStoreAndSendsNothing) {
    editState().offline = false;
    copyProgram20();
    grids.forget();
    dialogs.questionAnswers = {kYes};
    ASSERT_EQ(FRM_Function(kContextMainWindow, "p").text(), "");
    deliver();

    EXPECT_TRUE(instrument().received.empty());
    EXPECT_EQ(sim::ProgramMemory::fromBytes(store->Program(1300).DATA)->common(), source.common());
    EXPECT_EQ(store->Program(1300).Name().substr(0, source.name().size()), source.name());
    EXPECT_EQ(grids.programIds.ids(), std::vector<int>{1300}) << "the pasted program, announced by the store";
}

TEST_F(EditCommandsProtocolTest, AStoredSetupIsCopiedAndPastedOverAnotherId) {
    const sim::SetupMemory setup(sim::sampleSetup(33, 2));
    store->Setup.write(test_seam::key, 5).CopyFrom(setup.bytes());
    store->Setup.write(test_seam::key, 130).CopyFrom(sim::SetupMemory(sim::sampleSetup(34, 1)).bytes());
    editState().ZR5_Mode = 1;
    editState().CUR_SetNo = 5;
    ASSERT_EQ(FRM_Function(kContextMainWindow, "c").text(), "");
    editState().CUR_SetNo = 130;
    dialogs.questionAnswers = {kYes};
    ASSERT_EQ(FRM_Function(kContextMainWindow, "p").text(), "");
    deliver();

    EXPECT_EQ(progress.ended(), "close") << progress.lastStatus();
    const auto held = instrument().store.setup(130);
    ASSERT_TRUE(held.has_value());
    EXPECT_EQ(held->bytes(), setup.bytes());
    EXPECT_EQ(store->Setup(130).DATA, setup.bytes());
}

// Copy on channel 5's program page, paste on channel 2's: channel 2's edit buffer gets the program.
TEST_F(EditCommandsProtocolTest, AProgramCopiedOnOneChannelIsPastedOnAnother) {
    ASSERT_TRUE(editProgram(5).CopyFrom_Obj(test_seam::key, store->Program(20)));
    editState().CUR_CHANNEL = 5;
    ASSERT_EQ(FRM_Function(kContextProgramPage, "c").text(), "");
    ASSERT_EQ(editingState().Copy_Program.size(), 1u);
    editState().CUR_CHANNEL = 2;
    ASSERT_EQ(FRM_Function(kContextProgramPage, "p").text(), "");
    deliver();

    EXPECT_EQ(progress.ended(), "close") << progress.lastStatus();
    const sim::ProgramMemory& held = instrument().store.editPrograms[2];
    EXPECT_EQ(held.common(), source.common());
    ASSERT_EQ(held.layerCount(), 2);
    for (int k = 0; k < 2; ++k) EXPECT_EQ(held.layer(k), source.layer(k)) << "layer " << k;
    EXPECT_EQ(editProgram(2).DAT_C, source.common());
}

}  // namespace
}  // namespace protocol_test
