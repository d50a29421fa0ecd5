// The writes of the range fault table that read back what they wrote: the program in edit and the
// Multi in edit stored under an id from their write dialogs, which then read the stored object back
// through the progress window, and the effect chain in edit stored from its write dialog, which
// reads it back itself. Each is two objects one after the other: the store, then the read.

#include "editing/effects/effect_chain_editor_sends.h"
#include "editing/program/commands/progress_transaction.h"
#include "editors/effects/write/write_chain_dialog_model.h"
#include "midi/protocol/exchange/windows/transfer_windows.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "editing/program/commands/stored_object_commands.h"
#include "params/tables/value_tables/program/program_common_table.h"
#include "protocol/fault_table_ranges.h"
#include "support/instrument_objects.h"
#include "support/instrument_samples.h"
#include "support/stored_chain_bytes.h"
#include "ui/write/write_program_model.h"
#include "ui/write/write_setup_model.h"
#include "support/write_seam.h"

namespace protocol_test::range_faults {

namespace {

using sim::MessageKind;

constexpr int kProgramId = 1100;
constexpr int kMultiId = 1030;
constexpr int kChainId = 40;
constexpr int kChannel = 0;
constexpr int kChain = 34;  // the program's insert chain

// A window's view that shows what it says in the bench's window.
class BenchWindow : public WriteChainDialog::View {
public:
    explicit BenchWindow(RecordingRangeView& view) : view_(view) {}
    void SetStatusText(const std::string& text) override { view_.SetStatus(text); }
    void SetBarMaximum(int) override {}
    void SetBarValue(int) override {}
    void CloseWindow() override { view_.CloseWindow(); }

private:
    RecordingRangeView& view_;
};

// The progress window the write dialogs open for the read-back, showing in the bench's window.
class ReadBackWindows : public TransferWindows::View {
public:
    explicit ReadBackWindows(RecordingRangeView& view) : shown_(view) { changeHub().attach<TransferWindows::View>(this); }
    ~ReadBackWindows() override { changeHub().detach<TransferWindows::View>(this); }
    ReadBackWindows(const ReadBackWindows&) = delete;
    ReadBackWindows& operator=(const ReadBackWindows&) = delete;
    void ShowRecR(int code, int kind, int a, int b, int c) override {
        window = std::make_unique<ProgressTransaction::Window>(shown_);
        (void)window->ShowRecR(code, kind, a, b, c);
    }
    bool reading() const { return window && window->state() == TransactionWindows::State::Waiting; }
    std::unique_ptr<ProgressTransaction::Window> window;

private:
    BenchWindow shown_;
};

// A write dialog's model, kept with the read-back windows while the transfer runs.
template <class Model>
struct Written {
    explicit Written(RangeBench& b) : readBack(b.view) {}
    ReadBackWindows readBack;
    int closes = 0;
    Model model{closing(closes)};

    static typename Model::Hooks closing(int& closes) {
        typename Model::Hooks hooks;
        hooks.close = [&closes] { ++closes; };
        return hooks;
    }
};

template <class Model>
bool writeRuns(RangeBench& b) {
    const auto* w = static_cast<const Written<Model>*>(b.window.get());
    return w->model.writing || w->readBack.reading();
}

std::string writtenName(int id) { return "Written " + std::to_string(id); }

RangeTransfer programWrite() {
    RangeTransfer t{"WriteProgramReadBack", Direction::WriteReadBack, {kProgramId}, {kProgramId}, {kProgramId},
                    {MessageKind::StoreCommand, MessageKind::ObjectOpen},
                    [](RangeBench& b) {
                        auto w = std::make_shared<Written<WritePRG::Model>>(b);
                        b.window = w;
                        w->model.ShowMe(kProgramId, Win_Manage_Module::kWriteProgramToInstrument, writtenName(kProgramId), 0);
                        w->model.WriteB_Action();
                    },
                    writeRuns<WritePRG::Model>};
    t.late = {MessageKind::SectionRequest, MessageKind::StoreCommand, MessageKind::ObjectOpen, MessageKind::ObjectRead};
    t.prepare = [](RangeBench& b) {
        editState().CUR_CHANNEL = kChannel;
        b.instrument.store.editPrograms[kChannel] = sim::ProgramMemory(sim::sampleProgram(instrumentSeed(kProgramId), 2));
    };
    return t;
}

RangeTransfer multiWrite() {
    MovedKind multis{sim::kKindSetup, [](ZR5Class& store, int id) -> platform::ByteBuffer& { return store.Setup.write(test_seam::key, id).DATA; },
                     [](int seed) { return sim::slice(sim::SetupMemory(sim::sampleSetup(seed, 2)).bytes(), sim::kNameLength); }};
    RangeTransfer t{"WriteMultiReadBack", Direction::WriteReadBack, {kMultiId}, {kMultiId}, {kMultiId},
                    {MessageKind::StoreCommand, MessageKind::ObjectOpen},
                    [](RangeBench& b) {
                        auto w = std::make_shared<Written<WriteSTP::Model>>(b);
                        b.window = w;
                        w->model.ShowMe(kMultiId, Win_Manage_Module::kWriteSetupToInstrument, writtenName(kMultiId), 0);
                        w->model.WriteB_Action();
                    },
                    writeRuns<WriteSTP::Model>, multis};
    t.late = {MessageKind::SectionRequest, MessageKind::StoreCommand, MessageKind::ObjectOpen, MessageKind::ObjectRead};
    t.prepare = [](RangeBench& b) {
        editState().CUR_SetNo = kMultiId;  // the dialog writes the Multi in edit under its own id
        b.instrument.store.editSetup = sim::SetupMemory(sim::sampleSetup(instrumentSeed(kMultiId), 2));
    };
    return t;
}

// The effect chain write dialog, which reads the stored chain back into its own window.
struct ChainDialog {
    explicit ChainDialog(RangeBench& b) : window(b.view) {}
    BenchWindow window;
    WriteChainDialog::Model model{window};
};

RangeTransfer chainWrite() {
    MovedKind chains{sim::kKindEffectChain,
                     [](ZR5Class& store, int id) -> platform::ByteBuffer& { return store.FXXChain.write(test_seam::key, id).DATA; },
                     [](int seed) {
                         return sim::slice(test_support::storedChain("", {{.preset = seed % 100 + 1, .algorithm = seed}}),
                                           sim::kNameLength);
                     }};
    RangeTransfer t{"WriteChainReadBack", Direction::WriteReadBack, {kChainId}, {kChainId}, {kChainId},
                    {MessageKind::StoreCommand, MessageKind::ObjectOpen},
                    [](RangeBench& b) {
                        auto d = std::make_shared<ChainDialog>(b);
                        b.window = d;
                        FX_Module::FXCHANGED() = true;
                        d->model.ShowMe(kChainId, WriteChainDialog::kKindWriteChainInEdit, 0, writtenName(kChainId),
                                        WriteChainDialog::SlotFor(503, kChannel, 0));
                        d->model.WriteB_Action();
                    },
                    [](RangeBench& b) {
                        const auto* d = static_cast<const ChainDialog*>(b.window.get());
                        return d->model.Writing() || d->model.state() == TransactionWindows::State::Waiting;
                    },
                    chains};
    t.late = {MessageKind::StoreCommand, MessageKind::ObjectOpen, MessageKind::ObjectRead};
    t.prepare = [chains](RangeBench& b) {
        editState().CUR_CHANNEL = kChannel;
        editState().Cur_Chain = kChain;
        New_ProgramModule::Initialize_STSCOM_zr5();
        b.instrument.store.sections[{13, 0, 0, 0, kChain}] = sim::Bytes(platform::ByteBuffer::fromString("base"));
        // The simulated instrument keeps what a chain store stores apart from the objects it answers
        // a read with: the chain it answers the read-back with is held already.
        b.instrument.store.objects[{sim::kKindEffectChain, kChainId}] =
            sim::StoredObject{writtenName(kChainId), chains.body(instrumentSeed(kChainId))};
    };
    return t;
}

}  // namespace

std::vector<RangeTransfer> rangeWriteTransfers() { return {programWrite(), multiWrite(), chainWrite()}; }

}  // namespace protocol_test::range_faults
