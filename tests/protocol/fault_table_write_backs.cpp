// The write of the fault table that reads back what it wrote: the effect chain in edit stored under
// an id, then read back from the instrument into the object store. The fault falls on the store
// command's answer or on the read-back. A store the instrument took is a write done even when the
// read-back fails: it ends written, with the read-back's problem told.

#include <memory>

#include "editing/effects/effect_chain_editor_sends.h"
#include "editors/effects/write/write_chain_dialog_model.h"
#include "midi/ports/midi_send.h"
#include "model/objects/edit_state.h"
#include "params/tables/value_tables/program/program_common_table.h"
#include "protocol/fault_table.h"

namespace protocol_test::fault_table {
namespace write_backs {
namespace {

using platform::ByteBuffer;
using sim::MessageKind;

constexpr int kChannel = 2;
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

// The dialog of the running write, with its window.
struct Dialog {
    RecordingView view;
    WriteChainDialog::Model model{view};
};

std::string chainName(int v) { return "Chain " + std::to_string(v); }

std::optional<Ending> dialogEnding(const Dialog& d) {
    const bool written = d.model.result().ended == WriteChainDialog::Result::Ended::Written;
    if (d.view.closed > 0) return Ending{written, d.view.status};
    if (d.model.Writing() || d.model.state() == TransactionWindows::State::Waiting) return std::nullopt;
    return Ending{written, d.view.status};  // open: written with a failed read-back, or failed
}

// Whether the dialog, open after a write, tells that the chain is stored and only its read-back failed.
bool toldStoredButNotRead(const Ending& end) {
    return end.text.find("is stored on the instrument under ID# " + std::to_string(kId)) != std::string::npos &&
           end.text.find("reading it back failed") != std::string::npos && end.text.find("Receive it again") != std::string::npos;
}

Transfer chainWrite(const std::string& name, MessageKind faulted, Family family) {
    return {name, faulted, family,
            [](Bench& b) {
                editState().CUR_CHANNEL = kChannel;
                editState().Cur_Chain = kChain;
                New_ProgramModule::Initialize_STSCOM_zr5();
                b.instrument.store.sections[{13, 0, 0, 0, kChain}] = sim::Bytes(ByteBuffer::fromString("base"));
                b.versions[0] = b.store.FXXChain(kId).DATA;
            },
            [](Bench& b, int v) {
                ByteBuffer body = ByteBuffer::fromString(chainName(v));
                body.resize(300);
                b.instrument.store.objects[{sim::kKindEffectChain, kId}] = sim::StoredObject{chainName(v), body};
            },
            [](Bench& b) {
                FX_Module::FXCHANGED() = true;
                b.neighbour = b.store.FXXChain(kId).DATA;  // what the store held before
                b.running.reset();
                auto dialog = std::make_shared<Dialog>();
                b.running = dialog;
                dialog->model.ShowMe(kId, WriteChainDialog::kKindWriteChainInEdit, 0, chainName(b.version),
                                     WriteChainDialog::SlotFor(503, kChannel, 0));
                dialog->model.WriteB_Action();
            },
            [](Bench& b) {
                const auto* dialog = static_cast<const Dialog*>(b.running.get());
                return dialog ? dialogEnding(*dialog) : std::nullopt;
            },
            [faulted](Bench& b, const Ending& end, int, int v) -> std::string {
                const ObjFXChainClass& held = b.store.FXXChain(kId);
                // A fault on the read-back leaves the store command answered: the chain is stored.
                if (!end.succeeded && faulted == MessageKind::ObjectRead) return "the instrument took the store, but the write failed: " + end.text;
                if (end.succeeded) {
                    if (FX_Module::FXCHANGED()) return "told written, but the chain still counts as changed";
                    if (held.Name().rfind(chainName(v), 0) == 0) return "";
                    if (!toldStoredButNotRead(end)) return "told written, but the store holds no version " + std::to_string(v);
                    return held.DATA == b.neighbour ? "" : "the store's chain changed though its read-back failed";
                }
                if (!FX_Module::FXCHANGED()) return "the write failed, but the chain counts as saved";
                // A read-back that arrived whole brings the instrument's own chain under the id.
                const bool readBack = held.Name().rfind(chainName(v), 0) == 0;
                return held.DATA == b.neighbour || readBack ? "" : "the store's chain changed though the write failed";
            }};
}

}  // namespace
}  // namespace write_backs

std::vector<Transfer> writeBackTransfers() {
    using namespace write_backs;
    return {chainWrite("WriteChainStore", MessageKind::StoreCommand, Family::DumpFrame),
            chainWrite("WriteChainReadBack", MessageKind::ObjectRead, Family::ObjectMessage)};
}

}  // namespace protocol_test::fault_table
