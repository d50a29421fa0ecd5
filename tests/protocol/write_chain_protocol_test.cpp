// Writing the effect chain in edit against the simulated instrument: the store is answered, the
// chain is read back 244 ms later, and 200 ms after the read-back the chain counts as saved and
// its id goes into the slot the editor was opened for (into none when that is unknown); a refused
// store leaves the chain unsaved, the slot unchanged and the dialog open with the reason; a store
// taken whose read-back fails is a write done, and the dialog stays open saying so; after Cancel
// nothing more happens.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editing/effects/effect_chain_editor_sends.h"
#include "editors/effects/write/write_chain_dialog_model.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "params/control/parameter_domains.h"
#include "params/tables/value_tables/program/program_common_table.h"
#include "protocol/protocol_fixture.h"

namespace protocol_test {
namespace write_chain {

using WriteChainDialog::Model;
using WriteChainDialog::Result;

constexpr int kChain = 34;  // the program's insert chain
constexpr int kId = 40;

struct RecordingView : WriteChainDialog::View {
    void SetStatusText(const std::string& text) override { status = text; }
    void SetBarMaximum(int) override {}
    void SetBarValue(int) override {}
    void CloseWindow() override { ++closed; }
    std::string status;
    int closed = 0;
};

class RecordingCommonPage : public ParameterDomains::DomainPage {
public:
    void ValueChanged(const ParameterDomains::ParameterEvent& e) override { edits.push_back({e.channel, e.index, e.value}); }
    std::vector<std::vector<int>> edits;
};

class WriteChainProtocolTest : public ProtocolTest {
protected:
    void SetUp() override {
        ProtocolTest::SetUp();
        editState().ZR5OBJ = store.get();
        editState().offline = true;
        editState().CUR_CHANNEL = 2;
        editState().Cur_Chain = kChain;
        FX_Module::FXCHANGED() = true;
        New_ProgramModule::Initialize_STSCOM_zr5();
        ParameterDomains::attachPage(&common, ParameterDomains::kProgramCommon);
    }
    void TearDown() override {
        model.reset();
        ParameterDomains::detachPage(&common, ParameterDomains::kProgramCommon);
        editState().ZR5OBJ = nullptr;
        ProtocolTest::TearDown();
    }
    // The chain in edit the instrument holds, and (when `stored`) the chain object it then keeps
    // under the id, as its store leaves it.
    void instrumentHolds(bool chainInEdit, bool stored) {
        if (chainInEdit) instrument().store.sections[{13, 0, 0, 0, kChain}] = sim::Bytes(bytesOf("base"));
        if (stored) instrument().store.objects[{sim::kKindEffectChain, kId}] = sim::StoredObject{"Big Hall", chainBody()};
    }
    static platform::ByteBuffer bytesOf(const std::string& text) { return platform::ByteBuffer::fromString(text); }
    static platform::ByteBuffer chainBody() {
        platform::ByteBuffer body = bytesOf("Big Hall");
        body.resize(300);  // long enough to be a chain
        return body;
    }
    Model& write(const std::optional<WriteChainDialog::SlotContext>& slot) {
        model = std::make_unique<Model>(view);
        model->ShowMe(kId, WriteChainDialog::kKindWriteChainInEdit, 0, "Big Hall", slot);
        model->WriteB_Action();
        deliver();
        return *model;
    }
    // The request delay, the read-back and the close delay.
    void runWrite() {
        clock.advance(WriteChainDialog::kRequestDelayMs);
        deliver();
        clock.advance(1);
        deliver();
        clock.advance(WriteChainDialog::kCloseDelayMs);
        deliver();
    }

    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
    RecordingCommonPage common;
    RecordingView view;
    std::unique_ptr<Model> model;
};

TEST_F(WriteChainProtocolTest, AWriteCountsAsSavedOnlyOnceReadBackAndGoesIntoTheEditorsSlot) {
    instrumentHolds(true, true);
    Model& m = write(WriteChainDialog::SlotFor(503, 2, 0));
    EXPECT_TRUE(FX_Module::FXCHANGED()) << "not yet read back";
    clock.advance(WriteChainDialog::kRequestDelayMs);
    deliver();
    EXPECT_TRUE(FX_Module::FXCHANGED()) << "the read-back runs";
    clock.advance(1);
    deliver();
    clock.advance(WriteChainDialog::kCloseDelayMs);
    deliver();
    EXPECT_FALSE(FX_Module::FXCHANGED());
    EXPECT_EQ(m.result(), (Result{Result::Ended::Written, kId}));
    EXPECT_EQ(view.closed, 1);
    EXPECT_EQ(common.edits, (std::vector<std::vector<int>>{{2, 84, kId}}));
    EXPECT_EQ(editState().Cur_FXChain, kId);
    ASSERT_TRUE(store->FXXChain[kId].OK());
    Model later(view);
    later.ShowMe(1, WriteChainDialog::kKindWriteChainInEdit, 0, "", std::nullopt);
    EXPECT_EQ(later.BankList[kId - 1].name, store->FXXChain[kId].Name());
    EXPECT_FALSE(later.BankList[kId - 1].name.empty());
}

TEST_F(WriteChainProtocolTest, AnEditorOpenedForNoKnownSlotPutsTheIdNowhere) {
    instrumentHolds(true, true);
    EXPECT_EQ(WriteChainDialog::SlotFor(999, 2, 0), std::nullopt);
    Model& m = write(WriteChainDialog::SlotFor(999, 2, 0));
    runWrite();
    EXPECT_EQ(m.result().ended, Result::Ended::Written);
    EXPECT_TRUE(common.edits.empty());
}

// The store refused is no write; a store taken is one even when reading it back fails, and the
// dialog tells that the chain is stored, why it was not read, and what to do.
TEST_F(WriteChainProtocolTest, ARefusedStoreLeavesTheChainUnsavedAndAFailedReadBackTellsTheChainStored) {
    const std::string storedButNotRead = "The FX Chain is stored on the instrument under ID# 40, but reading it back failed: "
                                         "Object ID# 40 was not read: the instrument holds no such object. Receive it again to see it here "
                                         "(MIDI > Receive Data > FX Chains).";
    struct Case {
        const char* name;
        bool chainInEdit;
        bool stored;
        bool readBackAsked;
        bool written;
    } const cases[] = {
        {"the store is refused", false, false, false, false},
        {"the read-back finds nothing", true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        instrument().store.sections.clear();
        instrument().store.objects.clear();
        instrumentHolds(c.chainInEdit, c.stored);
        instrument().received.clear();
        view = RecordingView{};
        common.edits.clear();
        FX_Module::FXCHANGED() = true;
        Model& m = write(WriteChainDialog::SlotFor(503, 2, 0));
        runWrite();
        EXPECT_EQ(FX_Module::FXCHANGED(), !c.written);
        EXPECT_EQ(m.result().ended, c.written ? Result::Ended::Written : Result::Ended::Cancelled);
        EXPECT_EQ(view.closed, 0);
        EXPECT_FALSE(m.Writing()) << "Write is held";
        EXPECT_FALSE(view.status.empty());
        EXPECT_NE(view.status, WriteChainDialog::kReceiving);
        if (c.written) {
            EXPECT_EQ(view.status, storedButNotRead);
            EXPECT_EQ(common.edits, (std::vector<std::vector<int>>{{2, 84, kId}})) << "the stored id goes into the slot";
        } else {
            EXPECT_EQ(view.status.find("stored on the instrument"), std::string::npos) << view.status;
            EXPECT_TRUE(common.edits.empty());
        }
        bool asked = false;
        for (const sim::Bytes& message : instrument().received) asked = asked || (message.size() > 4 && sim::at(message, 4) == 0x5A);
        EXPECT_EQ(asked, c.readBackAsked);
        m.CancelB_Action();
        EXPECT_EQ(view.closed, 1);
        EXPECT_EQ(m.result().ended, c.written ? Result::Ended::Written : Result::Ended::Cancelled) << "after closing";
    }
}

TEST_F(WriteChainProtocolTest, AfterCancelTheReadBackTouchesNothingOfTheDialog) {
    instrumentHolds(true, true);
    Model& m = write(WriteChainDialog::SlotFor(503, 2, 0));
    clock.advance(WriteChainDialog::kRequestDelayMs);
    m.CancelB_Action();  // the read-back was asked for and its answers are on their way
    EXPECT_EQ(view.closed, 1);
    model.reset();       // the dialog is gone
    deliver();
    clock.advance(1000);
    deliver();
    EXPECT_TRUE(FX_Module::FXCHANGED());
    EXPECT_TRUE(common.edits.empty());
    EXPECT_EQ(transport().I_O_I.StatLab, nullptr);
    EXPECT_EQ(transport().I_O_I.TimerTM, nullptr);
}

}  // namespace write_chain
}  // namespace protocol_test
