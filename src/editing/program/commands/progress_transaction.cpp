/*
 * Runs one transfer for an operation code and then the work that depends on the data received.
 * ShowRecR looks the code up in a table, claims the matching engine, keeps the arguments in the
 * window's fields and starts the request. When the close timer fires, Actions checks the final
 * state: after a success runStep uses the kept fields to finish the operation, otherwise the
 * reason is reported. The fields must therefore stay unchanged from the start to the completion.
 * Spool mode uses the same window only to show and cancel the send spool.
 */
#include "editing/program/commands/progress_transaction.h"

#include <array>
#include <cstddef>

#include "codec/object_kinds.h"
#include "codec/tagged_records.h"
#include "editing/core/instrument/read_back_problem.h"
#include "editing/core/state/copy_buffers.h"
#include "editing/core/state/editing_state.h"
#include "editing/core/views/deferred_step_targets.h"
#include "editing/layer/layer_deletion.h"
#include "editing/layer/layer_edit_menu.h"
#include "editing/layer/layer_paste.h"
#include "editing/program/commands/stored_object_commands.h"
#include "midi/protocol/exchange/windows/transfer_windows.h"
#include "midi/transfer/spool/send_spool.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "model/objects/store/stored_program.h"

namespace ProgressTransaction {

namespace {

using ObjectKinds::kKindAlgorithm;
using ObjectKinds::kKindEffectChain;
using ObjectKinds::kKindIntonation;
using ObjectKinds::kKindProgram;
using ObjectKinds::kKindSetup;
using ObjectKinds::kKindShiftPattern;
using ObjectKinds::kKindSong;
using ObjectKinds::kKindVelocityPattern;

// Handed to the base class as the period of the close timer, whose firing leads to Actions.
constexpr int kClosePeriodMs = 20;

// Operation codes.
constexpr int kRemoveLayer = 340;
constexpr int kRemoveZone = 341;
using Win_Manage_Module::kCopyLayer;
constexpr int kDuplicateLayer = 4011;
using Win_Manage_Module::kCopyZone;
constexpr int kCopyChain = 1200;
constexpr int kReceiveSetup = 4010;
using Win_Manage_Module::kCopyStoredProgram;
using Win_Manage_Module::kCopyStoredSetup;

// The engine flag decides which columns count. Engine rows use x and y: copying layer 5 of channel
// 2 calls StartRec with 2 and 5, while copying the program in edit of channel 2 calls it with 0
// and 2. Object rows ignore x and y and request objectKind with PrNo. A new code that needs work
// after the transfer also needs a case in runStep.
constexpr std::array kOperations{
    Operation{kRemoveLayer, "Removing Layer...", true, Arg::Zero, Arg::Channel, 0},
    Operation{kRemoveZone, "Removing Zone...", true, Arg::Zero, Arg::Zero, 0},
    Operation{kCopyLayer, "Copying Layer...", true, Arg::Channel, Arg::Layer, 0},
    Operation{kDuplicateLayer, "Duplicating Layer...", true, Arg::Channel, Arg::Layer, 0},
    Operation{kCopyZone, "Copying Zone...", true, Arg::Channel, Arg::Layer, 0},
    Operation{Win_Manage_Module::kCopyProgramInEdit, "Copying Program..", true, Arg::Zero, Arg::Channel, 0},
    Operation{kCopyChain, "Copying FX Chain...", true, Arg::Channel, Arg::Layer, 0},
    Operation{kReceiveSetup, "Receiving Setup...", true, Arg::Zero, Arg::Zero, 0},
    Operation{506, "Receiving Program...", false, Arg::Zero, Arg::Zero, kKindProgram},
    Operation{kCopyStoredProgram, "Receiving Program...", false, Arg::Zero, Arg::Zero, kKindProgram},
    Operation{kAddStoredProgramToLibrary, "Receiving Program...", false, Arg::Zero, Arg::Zero, kKindProgram},
    Operation{TransferWindows::kReadBackProgram, "Receiving Program...", false, Arg::Zero, Arg::Zero, kKindProgram, true},
    Operation{508, "Receiving Setup...", false, Arg::Zero, Arg::Zero, kKindSetup},
    Operation{TransferWindows::kReadBackSetup, "Receiving Setup...", false, Arg::Zero, Arg::Zero, kKindSetup, true},
    Operation{kCopyStoredSetup, "Receiving Setup...", false, Arg::Zero, Arg::Zero, kKindSetup},
    Operation{501, "Receiving FX Chain...", false, Arg::Zero, Arg::Zero, kKindEffectChain},
    Operation{509, "Receiving FX Song...", false, Arg::Zero, Arg::Zero, kKindSong},
    Operation{503, "", false, Arg::Zero, Arg::Zero, kKindIntonation},
    Operation{505, "", false, Arg::Zero, Arg::Zero, kKindVelocityPattern},
    Operation{504, "", false, Arg::Zero, Arg::Zero, kKindShiftPattern},
    Operation{500, "", false, Arg::Zero, Arg::Zero, kKindAlgorithm},
};

// Null for a channel outside 0..15 or one without a program; the completion steps then do nothing.
ZR5ProgClass* programInEdit(int channel) {
    if (channel < 0 || channel >= ObjectKinds::kChannels) return nullptr;
    return editState().ZR5EDIT[static_cast<std::size_t>(channel)].get();
}

// Null when the program is missing, the layer is outside 0..31 or the program has no such layer.
// The object stays owned by the program.
const LayerIntClass* layerInEdit(int channel, int layer) {
    const ZR5ProgClass* program = programInEdit(channel);
    if (program == nullptr || layer < 0 || layer >= ObjectKinds::kLayers) return nullptr;
    return program->LAY_X[static_cast<std::size_t>(layer)].get();
}

platform::Outcome copyLayer(int channel, int layer) {
    const LayerIntClass* object = layerInEdit(channel, layer);
    // A layer without data counts as nothing to copy: the step answers success and the copy buffer
    // keeps its contents.
    if (object == nullptr || object->MLbL.empty()) return {};
    Copy_Module::Copy_Layer_Fun(object->Layer_Name, object->Block(layer));
    return {};
}

// The layer goes through the duplicate buffer and comes back as a new last layer.
platform::Outcome duplicateLayer(int channel, int layer) {
    const LayerIntClass* object = layerInEdit(channel, layer);
    if (object == nullptr || object->MLbL.empty()) return {};
    Copy_Module::Duplicate_Layer_Fun(object->Layer_Name, object->Block(layer));
    // Must follow Duplicate_Layer_Fun, which fills the buffer read here. Duplicating has a buffer
    // of its own, so the layer held for Paste is not replaced.
    const std::string data = ZR5_File_Module::U_Format_DATA(editingState().Duplicate_Layer);
    return Paste_Module_Layer::Insert_Layer(channel, platform::ByteBuffer::fromString(data));
}

// Runs after the transaction has succeeded and works on the editor's copy of the program;
// DeleteLayer's problem becomes the step's answer.
platform::Outcome removeLayer(int channel, int layer) {
    ZR5ProgClass* program = programInEdit(channel);
    if (program == nullptr) return {};
    return Paste_Module_Layer::DeleteLayer(*program, channel, layer);
}

// A stored program that holds data goes to the library under its main category; an empty one
// adds nothing.
platform::Outcome addStoredProgramToLibrary(int id) {
    const ZR5Class* store = editState().ZR5OBJ;
    // contains() comes before the access by id, so an id the store does not hold is never looked
    // up.
    if (store == nullptr || !store->Program.contains(id) || !store->Program(id).OK()) return {};
    const ObjProgramClass& program = store->Program(id);
    auto* library = DeferredSteps::programLibrary();
    // The library is reached through a registered target that may not be there yet. That is
    // reported as a problem, unlike an empty program, because the user's request would otherwise
    // be lost silently.
    if (library == nullptr) return platform::Outcome::failed(DeferredSteps::NotThereYet("The program library"));
    return library->Add_Program_To_Lib(program, program.CatM());
}

}  // namespace

// The first row with the code wins, so codes must be unique in the table. The pointer refers to
// the constant table and stays valid.
const Operation* FindOperation(int code) {
    for (const Operation& operation : kOperations) {
        if (operation.code == code) return &operation;
    }
    return nullptr;
}

Window::Window(TransactionWindows::WindowView& view) : WindowTransaction(view, kClosePeriodMs) {}

int Window::arg(Arg a) const {
    switch (a) {
    case Arg::Channel: return ChanX;
    case Arg::Layer: return LayerX;
    case Arg::Zero: return 0;
    }
    // Reached only by a value outside the enumeration, since the switch covers its three names.
    return 0;
}

platform::Outcome Window::ShowRecR(int functionX, int recType, int chanX, int layerX, int prNo) {
    const Operation* operation = FindOperation(functionX);
    if (operation == nullptr) return platform::Outcome::failed("Unknown transfer " + std::to_string(functionX) + ".");
    // The engine is claimed before any field is written. A refused call thus leaves FunctionX and
    // the other arguments of a running operation intact for its completion step.
    platform::Outcome begun = operation->engine ? BeginEngine() : BeginObject();
    if (!begun) return begun;
    FunctionX = functionX;
    RecType = recType;
    ChanX = chanX;
    LayerX = layerX;
    PrNo = prNo;
    BarVisible = false;
    // Rows with an empty caption leave the present text alone; the test for "-" further down then
    // supplies the general text.
    if (*operation->caption != '\0') SetText(operation->caption);
    if (operation->engine) {
        StartRec(RecType, arg(operation->x), arg(operation->y));
    } else {
        RequestOne(operation->objectKind, PrNo);
    }
    if (Status() == "-") SetText(kNoCaption);
    return {};
}

void Window::OpenSpool(int maximum) {
    // Cancelled() reads this flag to decide whether the send spool has to be stopped.
    spoolMode_ = true;
    Follow();  // Escape or a press on the status line cancels the spool
    BarVisible = true;
    SetMaximum(maximum);
    SetValue(0);
}

// The timer has no caller to answer to, so the outcome is kept for StepOutcome().
void Window::TimerFired() { stepOutcome_ = Actions(); }

platform::Outcome Window::Actions() {
    if (state() != TransactionWindows::State::Succeeded) {
        // The step never runs; the window closes and says why on the notice channel.
        Completing();
        const Operation* operation = FindOperation(FunctionX);
        if (operation != nullptr && operation->readBack) {
            // The longer text is built from the current Status() and set before the outcome below
            // reads Status() again; the other order would report the bare reason without saying
            // that the object is stored.
            SetText(ReadBack::StoredButNotReadText(operation->objectKind, PrNo, Status()));
        }
        return End(platform::Outcome::failed(Status()));
    }
    Completing();
    return End(runStep(true));
}

// A zone removal always ends, so that the setup editor asks for its data again.
void Window::Cancelled() {
    if (spoolMode_) Write_Module::CurrentSpool().Cancel();
    // For a zone removal LayerX carries the zone number. The false tells End_Remove_Zone that the
    // transaction did not succeed; its answer is dropped because this function returns nothing.
    if (FunctionX == kRemoveZone) (void)Paste_Module_Layer::End_Remove_Zone(LayerX, false);
}

// Uses the fields kept by ShowRecR, whose meaning depends on the code: LayerX is a zone for the
// zone operations, and PrNo is the id for stored objects.
platform::Outcome Window::runStep(bool succeeded) {
    switch (FunctionX) {
    case kRemoveLayer: return removeLayer(ChanX, LayerX);
    case kRemoveZone: return Paste_Module_Layer::End_Remove_Zone(LayerX, succeeded);
    case kCopyLayer: return copyLayer(ChanX, LayerX);
    case kDuplicateLayer: return duplicateLayer(ChanX, LayerX);
    case kCopyZone: Copy_Module::Copy_Zone_Fun(LayerX); return {};
    case Win_Manage_Module::kCopyProgramInEdit: Copy_Module::Copy_Program_Fun(ChanX, 0, true); return {};
    case kCopyChain: return Copy_Module::Copy_FXChain_Fun(ChanX, 0, true);
    // A stored program is named by its id in the second argument with channel 0; the program in
    // edit above is named by its channel with id 0.
    case kCopyStoredProgram: Copy_Module::Copy_Program_Fun(0, PrNo, true); return {};
    case kCopyStoredSetup: Copy_Module::Copy_Setup_Fun(PrNo, true); return {};
    case kAddStoredProgramToLibrary: return addStoredProgramToLibrary(PrNo);
    default: return {};  // a plain receive: the engine has stored the object
    }
}

}  // namespace ProgressTransaction
