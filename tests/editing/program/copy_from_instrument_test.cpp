// Copies that read the object from the instrument first, through the progress window, against the
// simulated instrument: the request each operation sends, the copy buffer filled from the reply (not
// from the editor's older copy), and a fetch that fails leaving every buffer as it was.

#include <memory>
#include <string>
#include <vector>

#include "codec/tagged_records.h"
#include "editing/core/state/copy_buffers.h"
#include "editing/core/state/editing_state.h"
#include "editing/program/commands/progress_transaction.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "model/objects/store/stored_program.h"
#include "model/setup/setup_in_edit.h"
#include "model/setup/stored_setup.h"
#include "protocol/protocol_fixture.h"
#include "support/fakes/recording_window_view.h"
#include "support/instrument_objects.h"
#include "support/instrument_samples.h"
#include "support/setup_in_edit_fixture.h"
#include "support/write_seam.h"

namespace copy_from_instrument_test {
namespace {

using platform::ByteBuffer;
using sim::Fault;
using sim::FaultAction;
using sim::MessageKind;

constexpr int kCopyChannel = 4;
constexpr int kStoredSetup = 130;

std::string nulField(const std::string& name) { return name + std::string(20 - name.size(), '\0'); }

class CopyFromInstrument : public protocol_test::ProtocolTest {
protected:
    void SetUp() override {
        ProtocolTest::SetUp();
        editState().ZR5OBJ = store.get();
        editState().offline = true;  // on line
        // The editor holds an older copy of the program; the instrument's layer 1 has changed since.
        ObjProgramClass older;
        older.CopyFrom(sim::ProgramMemory(sim::sampleProgram(31, 3)).bytes());
        ASSERT_TRUE(editProgram(kCopyChannel).CopyFrom_Obj(test_seam::key, older));
        sim::ProgramMemory current(sim::sampleProgram(31, 3));
        ASSERT_TRUE(current.setLayer(1, sim::ProgramMemory(sim::sampleProgram(47, 2)).layer(1)));
        instrument().store.editPrograms[kCopyChannel] = current;
        // The same for the setup in edit's zone 1.
        setup_in_edit_fixture::fill(editState().ZR5SET, "Stage",
                                    {setup_in_edit_fixture::zone(1), setup_in_edit_fixture::zone(2)});
        instrument().store.editSetup = sim::SetupMemory(sim::sampleSetup(8, 2));
        instrument().store.putSetup(kStoredSetup, sim::SetupMemory(sim::sampleSetup(6, 2)));
        progress = std::make_unique<ProgressTransaction::Window>(view);
    }
    void TearDown() override {
        progress.reset();
        editState().ZR5OBJ = nullptr;
        ProtocolTest::TearDown();
    }
    void settle() {
        for (int round = 0; round < 3; ++round) {
            deliver();
            clock.advance(RequestTransaction::kAnswerTimeoutMs);
        }
        deliver();
    }
    const sim::ProgramMemory& instrumentProgram() { return instrument().store.editPrograms[kCopyChannel]; }

    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
    test_support::RecordingWindowView view;
    std::unique_ptr<ProgressTransaction::Window> progress;
};

// Layer copy (1011, read 206), layer duplicate (4011, read 206) and zone copy (1012, read 2006):
// the one request each sends (domain, id, mode, section, instance) and the record of the block
// that arrived.
TEST_F(CopyFromInstrument, EachCopyAsksForItsObjectAndTakesTheReply) {
    ASSERT_TRUE(progress->ShowRecR(1011, 206, kCopyChannel, 1, 0));
    EXPECT_EQ(view.texts.front(), "Copying Layer...");
    settle();
    EXPECT_EQ(protocol_test::requestsReceived(instrument()), std::vector<std::string>{"2 0 4 1 1"});
    const LayerIntClass& layer = *editProgram(kCopyChannel).LAY_X[1];
    EXPECT_EQ(layer.MLbL, instrumentProgram().layer(1));
    EXPECT_EQ(editingState().Copy_Layer,
              nulField(layer.Layer_Name.get().substr(0, 20)) + "D_a_t_a-->" + instrumentProgram().layer(1).toString() + "<--D_a_t_a");

    instrument().received.clear();
    progress = std::make_unique<ProgressTransaction::Window>(view);
    ASSERT_TRUE(progress->ShowRecR(4011, 206, kCopyChannel, 1, 0));
    settle();
    EXPECT_EQ(protocol_test::requestsReceived(instrument()).front(), "2 0 4 1 1") << "the layer, not the program";
    EXPECT_EQ(editingState().Duplicate_Layer, editingState().Copy_Layer);
    ASSERT_EQ(editProgram(kCopyChannel).ProgramLayerNo, 4);
    EXPECT_EQ(editProgram(kCopyChannel).LAY_X[3]->MLbL, instrumentProgram().layer(1)) << "appended as layer 4";

    instrument().received.clear();
    progress = std::make_unique<ProgressTransaction::Window>(view);
    ASSERT_TRUE(progress->ShowRecR(1012, 2006, 0, 1, 0));
    settle();
    EXPECT_EQ(protocol_test::requestsReceived(instrument()), std::vector<std::string>{"11 0 0 2 1"});
    EXPECT_EQ(editingState().Copy_Zone, nulField("Zone 2") + "D_a_t_a-->" +
                                            instrument().store.editSetup.zone(1).toString() + "<--D_a_t_a");
}

// A stored setup is read back first (2009); the record then holds what the instrument sent.
TEST_F(CopyFromInstrument, AStoredSetupIsReadBackBeforeItIsCopied) {
    ASSERT_TRUE(progress->ShowRecR(2009, -1, 0, 0, kStoredSetup));
    settle();
    ASSERT_EQ(editingState().Copy_Setup.size(), 1u);
    const ByteBuffer& taken = store->Setup(kStoredSetup).DATA;
    const ByteBuffer held = instrument().store.setup(kStoredSetup)->bytes();
    ASSERT_EQ(taken.size(), held.size());
    EXPECT_EQ(taken.mid(20, taken.size() - 20), held.mid(20, held.size() - 20)) << "the store took the reply";
    ObjSetupClass back;
    ASSERT_TRUE(back.U_Format_STP(Copy_Module::SetupRecordText(editingState().Copy_Setup[0])));
    EXPECT_EQ(back.DATA, taken);
    EXPECT_EQ(editingState().Copy_Setup[0].substr(0, 20), "Multi 6" + std::string(13, ' '));
}

// No answer, or a refusal: the window closes, its reason goes to the Notices window and no buffer
// changes.
TEST_F(CopyFromInstrument, AFetchThatFailsLeavesTheBuffersAsTheyWere) {
    struct Case {
        const char* what;
        int code, kind, b, c, id;
        Fault fault;
        MessageKind on;
    } const cases[] = {
        {"layer copy, no answer", 1011, 206, kCopyChannel, 1, 0, Fault{FaultAction::Drop, 2, -1, 0, -1}, MessageKind::SectionRequest},
        {"layer duplicate, refused", 4011, 206, kCopyChannel, 1, 0, Fault{FaultAction::Refuse, 0x21}, MessageKind::SectionRequest},
        {"zone copy, no answer", 1012, 2006, 0, 1, 0, Fault{FaultAction::Drop, 2, -1, 0, -1}, MessageKind::SectionRequest},
        {"program copy, no answer", 1201, 205, 0, kCopyChannel, 0, Fault{FaultAction::Drop, 2, -1, 0, -1}, MessageKind::SectionRequest},
        // A refused read of an object whose info came is asked once more: refused every time.
        {"stored setup, refused", 2009, -1, 0, 0, kStoredSetup, Fault{FaultAction::Refuse, 2, -1, 0, -1}, MessageKind::ObjectRead},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditingState& buffers = editingState();
        buffers.Copy_Layer = buffers.Duplicate_Layer = buffers.Copy_Zone = "earlier";
        buffers.Copy_Program = {"earlier program"};
        buffers.Copy_Setup = {"earlier setup"};
        const int layers = editProgram(kCopyChannel).ProgramLayerNo;
        instrument().faults.clear();
        instrument().faults.set(c.on, c.fault);
        progress = std::make_unique<ProgressTransaction::Window>(view);
        ASSERT_TRUE(progress->ShowRecR(c.code, c.kind, c.b, c.c, c.id));
        settle();
        clock.advance(1000);  // the close timer the end armed
        EXPECT_EQ(progress->state(), TransactionWindows::State::Closed);
        ASSERT_EQ(notices.log.notices().size(), 1u) << "why, in words";
        EXPECT_FALSE(notices.log.notices()[0].text.empty());
        notices.log.clear();
        EXPECT_EQ(buffers.Copy_Layer, "earlier");
        EXPECT_EQ(buffers.Duplicate_Layer, "earlier");
        EXPECT_EQ(buffers.Copy_Zone, "earlier");
        EXPECT_EQ(buffers.Copy_Program, std::vector<std::string>{"earlier program"});
        EXPECT_EQ(buffers.Copy_Setup, std::vector<std::string>{"earlier setup"});
        EXPECT_EQ(editProgram(kCopyChannel).ProgramLayerNo, layers) << "nothing duplicated";
        progress->Cancel();
        settle();
    }
}

}  // namespace
}  // namespace copy_from_instrument_test
