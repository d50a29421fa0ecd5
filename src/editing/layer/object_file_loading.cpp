/*
 * Turns the text of a chain, algorithm or layer file into sends to the edit buffer. Each of the
 * three loaders opens its file, decodes it, runs its checks and returns a failed result at the
 * first problem, so store writes and sends come only after the last check. A chain goes out from a
 * local model. An algorithm first puts its block values into the parameter store, then sends its
 * section and the layer. A layer file is unpacked and sent as one block.
 */
#include "editing/layer/object_file_loading.h"

#include <utility>

#include "codec/midi_codec.h"
#include "codec/object_kinds.h"
#include "editing/layer/dsp_dispatch.h"
#include "editing/layer/dsp_values_in_store.h"
#include "files/data_folder/algorithm_files.h"
#include "files/data_folder/single_object_files.h"
#include "files/opening/effect_chain_check.h"
#include "midi/transfer/objects/effect_chain_sending.h"
#include "midi/transfer/spool/edit_buffer_sends.h"
#include "model/core/change_hub.h"
#include "model/core/value_write_keys.h"
#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/objects/programs_in_edit/dsp_modulation_tables.h"
#include "model/parameters/layer_parameter_description.h"
#include "model/parameters/parameter_store.h"

// A chain read from a file, before it is sent (model/core/value_write_keys.h).
class value_writers::ChainFileLoading {
public:
    static value_write_keys::ChainsInEdit key() { return {}; }
};

namespace ZR5_File_Module {

namespace {

using platform::ByteBuffer;

// Packed text shorter than this counts as no layer, which also catches an empty result before the
// packed check and the unpacking run.
constexpr std::size_t kLeastLayerPayload = 100;
constexpr int kSignedSlots = ModToVP_module::kFunctionSlot;  // slots 0 to 13 hold signed bytes

// The upper bounds are exclusive: channel 15 and layer 31 pass, channel 16 and layer 32 do not.
// The loaders ask this before opening a file, so no dialog appears for a layer that cannot exist.
bool fitsLayer(int channel, int layer) {
    return channel >= 0 && channel < ObjectKinds::kChannels && layer >= 0 && layer < ObjectKinds::kLayers;
}

FileResult noLayer(int channel, int layer) {
    return refused("There is no layer " + std::to_string(layer) + " on channel " + std::to_string(channel) + ".");
}

// The file's bytes are unsigned, so 128 to 255 stand for negative values in the signed slots: 250
// in slot 3 becomes 250 - 256 = -6, while 100 stays 100. From kFunctionSlot on, 250 stays 250.
int slotValue(int byte, int slot) { return slot < kSignedSlots && byte >= 128 ? byte - 256 : byte; }

// The file's DSP block values go into the layer's block table as the store takes a value that is
// no edit (written through the DSP description and announced, sent by nothing: the layer goes out
// whole after), each block's function first. Slots 11 and 12 hold no value.
void takeSources(int channel, int layer, const std::array<const ModSources*, 4>& sources) {
    parameter_store::ParameterStore& store = parameter_store::parameterStore();
    for (std::size_t box = 0; box < sources.size(); ++box) {
        const auto take = [&](int slot) {
            const int element = layer_parameters::dspElement(static_cast<int>(box), slot);
            (void)store.take(Alg_Fun_Module::DspKey(channel, layer, element), slotValue((*sources[box])[static_cast<std::size_t>(slot)], slot));
        };
        // Taken ahead of the loop, which skips this slot so that the function is not taken a
        // second time.
        take(ModToVP_module::kFunctionSlot);
        for (int slot = 0; slot < kModSlots; ++slot)
            if (slot != ModToVP_module::kFunctionSlot && ModToVP_module::isValueSlot(slot)) take(slot);
    }
}

FileResult sent(platform::Outcome outcome) {
    // Read before the move below, which hands the outcome over to the result.
    const bool done = outcome.ok();
    return {done, std::move(outcome)};
}

// The layer page is told not to ask for its layer while the dialog is open.
OpenedText openLayerFile(bool withDialog, const std::string& name) {
    // An empty name counts as a dialog too, so the page is held off in both cases.
    const bool dialog = withDialog || name.empty();
    if (dialog) changeHub().notify({Subject::LayerPageNoDump, kAny, kAny, kAny, 1});
    OpenedText opened = openFile(kLayerFile, withDialog, name);
    // Announced before anyone looks at the result, so a cancelled dialog releases the layer page
    // as well.
    if (dialog) changeHub().notify({Subject::LayerPageNoDump, kAny, kAny, kAny, 0});
    return opened;
}

}  // namespace

FileResult LoadTo_Single_FXChain_Edit(int number, bool withDialog, const std::string& name) {
    OpenedText opened = openFile(kChainFile, withDialog, name);
    if (!opened.text) return {false, std::move(opened.outcome)};
    FXChainClass chain;
    Taken read = chain.U_Format_FXC(value_writers::ChainFileLoading::key(), *opened.text);
    if (!read) return {false, std::move(read.problems)};
    // The check answers in text: empty means that nothing is missing, and anything else becomes
    // the refusal.
    const std::string missing = Check_Obj_Module::Check_FXChain(&chain);
    if (!missing.empty()) return refused(missing);
    return sent(FXChainSending::Send_FX(chain, 0, number, true));
}

FileResult LoadTo_Single_Alg_Edit(int channel, int layer, bool withDialog, const std::string& name) {
    if (!fitsLayer(channel, layer)) return noLayer(channel, layer);
    OpenedText opened = openFile(kAlgFile, withDialog, name);
    if (!opened.text) return {false, std::move(opened.outcome)};
    ByteBuffer section;
    ModSources a{}, b{}, c{}, d{};
    U_Format_ZR5_AlgFun(*opened.text, section, a, b, c, d);
    // A file without a section is still loaded: the check is skipped and the empty buffer goes on
    // to Send_Edit_Alg.
    if (!section.empty()) {
        platform::Outcome fits = checkAlgSection(section);
        if (!fits) return {false, std::move(fits)};
    }
    // The order of the four sources gives the block numbers 0 to 3. The values must be in the
    // layer's table before the sends, because the layer send below gets an empty buffer and
    // nothing from the file.
    takeSources(channel, layer, {&a, &b, &c, &d});
    Sent_Module::Send_Edit_Alg(channel, layer, section, 1, true);
    return sent(Sent_Module::Send_Edit_Layer(channel, layer, ByteBuffer(), 5));
}

FileResult LoadTo_Single_Layer_Edit(int channel, int layer, bool withDialog, const std::string& name) {
    if (!fitsLayer(channel, layer)) return noLayer(channel, layer);
    OpenedText opened = openLayerFile(withDialog, name);
    if (!opened.text) return {false, std::move(opened.outcome)};
    const std::string packed = U_Format_ZR5_Layer(*opened.text, -1);
    if (packed.size() < kLeastLayerPayload) return refused("The file holds no layer.");
    // The packed form is checked before Data_Unpack works on it, and the unpacked block once more
    // before it is sent.
    if (platform::Outcome whole = checkLayerPacked(ByteBuffer::fromString(packed)); !whole) return {false, std::move(whole)};
    const ByteBuffer block = MIDI_codec_Module::Data_Unpack(ByteBuffer::fromString(packed));
    platform::Outcome fits = checkLayerBlock(block);
    if (!fits) return {false, std::move(fits)};
    return sent(Sent_Module::Send_Edit_Layer(channel, layer, block, 1));
}

}  // namespace ZR5_File_Module
