// Algorithms received from the instrument: the algorithm of a layer of a channel's program in
// edit, and stored algorithms read one by one or in a bank scan.

#include <string>

#include "codec/midi_codec.h"
#include "codec/object_kinds.h"
#include "codec/sysex_frame.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "midi/protocol/receivers/fifo_receivers.h"
#include "midi/protocol/views/algorithm_views.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/dsp_modulation_tables.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "params/dsp/dsp_function_captions.h"

using platform::ByteBuffer;
using platform::Outcome;

// Holds the keys to the program in edit's blocks and to its layers' values (model/core/value_write_keys.h).
class value_writers::AlgorithmReceive {
public:
    static value_write_keys::ProgramBlocks key() { return {}; }
    static value_write_keys::LayerValues layerKey() { return {}; }
    static value_write_keys::StoredObjects storeKey() { return {}; }
};

namespace AlgorithmViews {

// Returns a shared default View when none is attached, so the caller gets a usable reference
// either way.
View& view() {
    static View closed;
    if (auto* attached = changeHub().view<View>()) return *attached;
    return closed;
}

// The layer a change names, of a channel's program in edit, or nullptr.
LayerIntClass* layerOf(const Change& c) {
    if (c.channel < 0 || c.channel >= ObjectKinds::kChannels || c.layer < 0 || c.layer >= ZR5ProgClass::kLayerSlots) {
        return nullptr;
    }
    // The bounds test above must come first, because both numbers are used as indexes here and in
    // the next line.
    ZR5ProgClass* program = editState().ZR5EDIT[static_cast<std::size_t>(c.channel)].get();
    return program ? program->LAY_X[static_cast<std::size_t>(c.layer)].get() : nullptr;
}

}  // namespace AlgorithmViews

// The handlers hold the view by reference, so the view must outlive the subscriptions returned
// here. Each one asks whether its window is open before it draws, since a change can arrive while
// that window is closed.
AlgorithmListening Listen(AlgorithmView& view) {
    ChangeHub& hub = changeHub();
    return {hub.subscribe({Subject::AlgorithmPreview},
                          [&view](const Change& c) {
                              LayerIntClass* layer = AlgorithmViews::layerOf(c);
                              if (layer && view.WriteAlgOpen()) view.WriteAlgSetAlg(layer->MakeAlg(value_writers::AlgorithmReceive::layerKey()));
                          }),
            hub.subscribe({Subject::AlgorithmLayerShown},
                          [&view](const Change& c) {
                              LayerIntClass* layer = AlgorithmViews::layerOf(c);
                              if (layer && view.AlgWindowOpen()) view.AlgWindowShowLayer(*layer);
                          }),
            hub.subscribe({Subject::AlgorithmPageShown},
                          [&view](const Change& c) {
                              // This handler passes on the bare numbers instead of a layer object,
                              // so layerOf does not check them here.
                              if (view.LayerPageOpen()) view.LayerPageShowAlgorithm(c.channel, c.layer);
                          }),
            hub.subscribe({Subject::AlgorithmGridShown}, [&view](const Change&) {
                if (view.AlgWindowOpen()) view.AlgGridRedraw();
            })};
}

namespace {


// The layer object of a layer of a channel's program in edit, or nullptr.
LayerIntClass* editLayer(int channel, int layer) {
    if (channel < 0 || channel >= ObjectKinds::kChannels) return nullptr;
    if (layer < 0 || layer >= ZR5ProgClass::kLayerSlots) return nullptr;
    ZR5ProgClass* program = editState().ZR5EDIT[static_cast<std::size_t>(channel)].get();
    if (!program) return nullptr;
    return program->LAY_X[static_cast<std::size_t>(layer)].get();
}

// Copies four fields only. The rest of AlgCnt stays as the caller left it, which is why
// Receive_Edit_Alg resets the model first.
void copyIntoDrawingModel(const LayerIntClass& layer) {
    Alg_Fun_Module::AlgControl& model = editState().AlgCnt;
    model.NoIns = layer.NoIns;
    model.NoOuts = layer.NoOuts;
    model.ConnectIN = layer.ConnectIN;
    model.AlgTypeNo = layer.AlgType;
}

}  // namespace

// Both checks come before the first write, so a missing layer or a short block leaves the program
// in edit and the drawing model as they were. After that the order matters: the layer is unpacked,
// the drawing model is filled from it, and only then are the windows told, so that they read the
// new algorithm.
Outcome FIFOReceivers::Receive_Edit_Alg(int channel, int layer, const ByteBuffer& data) {
    LayerIntClass* target = editLayer(channel, layer);
    if (!target) {
        return Outcome::failed("No layer " + std::to_string(layer + 1) + " in edit on channel " +
                               std::to_string(channel + 1) + " for the received algorithm");
    }
    const ByteBuffer unpacked = MIDI_codec_Module::Data_Unpack(data);
    // The size is tested after unpacking, since the packed text has a different length. A block
    // longer than kAlgorithmSize passes.
    if (unpacked.size() < static_cast<std::size_t>(LayerIntClass::kAlgorithmSize)) {
        return Outcome::failed("Damaged algorithm received: " + std::to_string(unpacked.size()) + " of " +
                               std::to_string(LayerIntClass::kAlgorithmSize) + " bytes");
    }
    // The program takes the section still packed, while UnPackAlg below takes the unpacked bytes.
    // The pointer needs no test here: editLayer has already found a layer in this program.
    editState().ZR5EDIT[static_cast<std::size_t>(channel)]->SetAlgData(value_writers::AlgorithmReceive::key(), layer, data);
    editState().AlgCnt = Alg_Fun_Module::AlgControl{};
    target->UnPackAlg(value_writers::AlgorithmReceive::layerKey(), unpacked);
    copyIntoDrawingModel(*target);

    changeHub().notify({Subject::AlgorithmPreview, channel, layer});
    using namespace ModToVP_module;
    Alg_Fun_Module::ALGTYPECONFIG(Mod_A_Box(channel, layer, kFunctionSlot), Mod_B_Box(channel, layer, kFunctionSlot),
                                  Mod_C_Box(channel, layer, kFunctionSlot), Mod_D_Box(channel, layer, kFunctionSlot));
    // The preview above is announced for whichever layer was received. The layer display also
    // needs the layer to be the current one, and the page display needs the channel to be current
    // as well.
    const bool currentLayer = layer == editState().CUR_LAYER;
    if (currentLayer) changeHub().notify({Subject::AlgorithmLayerShown, channel, layer});
    if (currentLayer && channel == editState().CUR_CHANNEL) changeHub().notify({Subject::AlgorithmPageShown, channel, layer});
    return {};
}

// A stored algorithm of the wrong length is handed to SendAgain and nothing is stored. Otherwise
// RecType decides: a scan stores it and asks for the next, a single read stores it, applies it to
// the target layer and ends. With another RecType the data is ignored.
void FIFOReceivers::ReceiveROM_Alg(const ByteBuffer& message, int id, int domain, int segment, int instance, int status) {
    if (message.size() != kAlgorithmReplyLength) {
        SendAgain(id, domain, segment, instance, status, static_cast<int>(message.size()),
                  static_cast<int>(kAlgorithmReplyLength));
        return;
    }
    CheckSize = 0;
    // Ids run from 1 to the last algorithm id. The test stands before Receive_ROM_Alg because that
    // method writes to the store at this id without checking it.
    if (!editState().ZR5OBJ || id < 1 || id > ZR5Class::lastIdOf(ObjectKinds::Kind::Alg)) {
        return FailTransaction(RequestTransaction::OutOfRangeText("algorithm id", id));
    }
    const ByteBuffer data = DumpFrame::SectionText(message);
    if (RecType == RequestTransaction::kAlgorithmScan) {
        if (PBAR) PBAR->SetValue(id);
        const std::string line = "Received: " + Receive_ROM_Alg(id, data, false);
        if (STAT) STAT->SetText(line);
        if (id == ZR5Class::lastIdOf(ObjectKinds::Kind::Alg)) return CompleteTransaction();  // nothing further to ask
        // Each reply triggers the next request, so one algorithm is asked for at a time: the reply
        // for id 5 asks for id 6, and the last id completes the transaction above.
        Ask(DumpReq_Module::ASK_ALG(id + 1, 0, 0));
    } else if (RecType == RequestTransaction::kStoredAlgorithm) {
        (void)Receive_ROM_Alg(id, data, true);  // applying answers no line
        FON = false;
        CompleteTransaction();
    }
}

// The store is written in both cases. With apply false the result is the caller's status text,
// such as "Algorithm 5"; with apply true it is empty.
std::string FIFOReceivers::Receive_ROM_Alg(int id, const ByteBuffer& data, bool apply) {
    editState().ZR5OBJ->Alg.write(value_writers::AlgorithmReceive::storeKey(), id).Import_Old(data);
    if (!apply) return "Algorithm " + std::to_string(id);
    // The algorithm goes to the layer it was asked for, even when the user has moved on since.
    if (Outcome applied = Receive_Edit_Alg(AlgTargetChannel, AlgTargetLayer, data); !applied) {
        // A refusal by the layer is only reported: the algorithm stays in the store, the grid is
        // still told to redraw, and the caller still completes the transaction.
        ReportProblem(applied.text());
    }
    changeHub().notify({Subject::AlgorithmGridShown});
    return "";
}
