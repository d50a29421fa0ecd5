/*
 * Runs a named step once a read has ended well. ShowMe takes over the transfer engine, records the
 * step and its channel and starts the read; later the timer calls Actions, which ends the window
 * with the failure or with the outcome of runStep. The steps find their data in the shared edit
 * state and their targets through the change hub, the deferred step targets or the file module.
 */
#include "editing/program/commands/wait_transaction.h"

#include <cstddef>
#include <optional>

#include "codec/object_kinds.h"
#include "editing/core/views/deferred_step_targets.h"
#include "editing/program/commands/progress_transaction.h"
#include "editing/layer/layer_dispatch.h"
#include "files/data_folder/single_object_files.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "model/core/change_hub.h"
#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/stored_program.h"
#include "params/tables/layer/layer_visibility_rules.h"

namespace WaitTransaction {

namespace {

constexpr int kClosePeriodMs = 200;

struct Caption {
    int recType;
    const char* text;
};

// What the status line says the window waits for, by the record type it reads; the engine writes
// nothing there for these reads, so the caption stays until the window closes.
constexpr Caption kCaptions[] = {
    {RequestTransaction::kWholeProgram, "Receiving Program..."},
    {RequestTransaction::kEditChainBase, "Receiving FX Chain..."},
};

// A record type without an entry in the table gets kNoCaption.
std::string captionOf(int recType) {
    for (const Caption& caption : kCaptions)
        if (caption.recType == recType) return caption.text;
    return ProgressTransaction::kNoCaption;
}

ZR5ProgClass* programInEdit(int channel) {
    if (channel < 0 || channel >= ObjectKinds::kChannels) return nullptr;
    return editState().ZR5EDIT[static_cast<std::size_t>(channel)].get();
}

// Strips spaces only, at both ends: for "  Hall  " the first other character is at 2 and the last
// at 5, so 5 - 2 + 1 = 4 characters remain. Text of spaces alone must return early, because substr
// throws when it starts at npos.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The layer mixer, while open, rebuilds each column that shows an effect parameter of the layer.
void rebuildMixerColumns(int channel) {
    for (int column = 0; column < Layer_Module::kMixerColumns; ++column) {
        // A column may have no parameter; it is tested before being read, and such a column is
        // skipped.
        const std::optional<int> parameter = Layer_Module::MixerColumnParameter(column);
        if (parameter && New_ProgramModule::isLayerFxParameter(*parameter)) {
            changeHub().notify({Subject::LayerMixerColumn, channel, column, *parameter});
        }
    }
}

platform::Outcome saveChainAs() {
    EditState& state = editState();
    // Checked before the chain is fetched by its number; without a current chain nothing is saved
    // and no problem is answered.
    if (!state.ZR5Chain.contains(state.Cur_Chain)) return {};
    const FXChainClass& chain = state.ZR5Chain(state.Cur_Chain);
    return ZR5_File_Module::Save_Single_FXChain(&chain, 0, 0, true, trimmed(chain.ChainName())).outcome;
}

platform::Outcome loadToProgramLoader(int channel) {
    const ZR5ProgClass* program = programInEdit(channel);
    if (program == nullptr) return {};
    auto* loader = changeHub().view<DeferredSteps::ProgramLoaderImport>();
    // A missing loader is answered as a problem the user can see, while a missing program in edit
    // above ends quietly.
    if (loader == nullptr) return platform::Outcome::failed(DeferredSteps::NotThereYet("The program loader"));
    return loader->ReceivePrgEdit(*program);
}

}  // namespace

platform::Outcome AddEditProgramToLibrary(int channel) {
    const ZR5ProgClass* edit = programInEdit(channel);
    if (edit == nullptr) return {};
    ObjProgramClass program;
    program.Constructor();
    // Converted before the library is looked up, so a conversion problem is the one answered when
    // both fail.
    if (platform::Outcome converted = program.Convert(*edit); !converted) return converted;
    auto* library = DeferredSteps::programLibrary();
    if (library == nullptr) return platform::Outcome::failed(DeferredSteps::NotThereYet("The program library"));
    return library->Add_Program_To_Lib(program, program.CatM());
}

Window::Window(TransactionWindows::WindowView& view) : WindowTransaction(view, kClosePeriodMs) {}

platform::Outcome Window::ShowMe(const std::string& name, int code, int channel, int layer, int number, int, int) {
    // Comes first so that a refusal leaves the fields, and with them any step already recorded, as
    // they were.
    if (platform::Outcome begun = BeginEngine(); !begun) return begun;
    RecType = code;
    PrNo = number;
    ChanX = channel;
    LayerX = layer;
    FunctionX = name;
    SetText(captionOf(RecType));
    // Started last, because the step run after the read depends on FunctionX and ChanX.
    StartRec(RecType, 0, ChanX);
    return {};
}

void Window::TimerFired() { stepOutcome_ = Actions(); }

platform::Outcome Window::Actions() {
    // The status text becomes the reason for the failure, and runStep is not reached.
    if (!Completing()) return End(platform::Outcome::failed(Status()));
    // The step has finished before End is called, since its outcome is End's argument.
    return End(runStep());
}

// Names are compared exactly, including case; an unknown name runs nothing and ends without a
// problem.
platform::Outcome Window::runStep() {
    if (FunctionX == kAddLib) return AddEditProgramToLibrary(ChanX);
    if (FunctionX == kLayerMixer) {
        rebuildMixerColumns(ChanX);
        return {};
    }
    if (FunctionX == kSaveChainAs) return saveChainAs();
    if (FunctionX == kLoadToProgramLoader) return loadToProgramLoader(ChanX);
    return {};
}

}  // namespace WaitTransaction
