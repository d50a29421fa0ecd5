/*
 * Removes one layer by building a second program without it and sending that, so the given program
 * is not written while the new one is built. DeleteLayer asks check first; buildWithout then
 * copies the program, repairs the layers' references in scratch objects, puts the changed layers
 * back and only then moves the later blocks down. A failure in these steps returns before Send is
 * reached.
 */
#include "editing/layer/layer_deletion.h"

#include <array>
#include <string>

#include "codec/object_kinds.h"
#include "midi/transfer/sections/program_in_edit_sends.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/parameters/layer_parameter_description.h"
#include "platform/data/array_index.h"

// Holds the keys to the layers' values and the program's blocks (model/core/value_write_keys.h): the
// program without a layer built, the scratch layers' references repaired.
class value_writers::LayerDeletion {
public:
    static value_write_keys::LayerValues key() { return {}; }
    static value_write_keys::ProgramBlocks blockKey() { return {}; }
};

namespace Paste_Module_Layer {

namespace {

constexpr int kAlgAltInput = 301;
using layer_parameters::kLayerFxMode;
using layer_parameters::kUseFxFromLayer;
constexpr int kNoLayer = 127;          // "None"
constexpr int kOwnEffects = 1;         // "Layer-Specific FX"
constexpr int kAnotherLayersFx = 2;    // "Use Another Layer FX"
constexpr int kLastLayerIndex = ObjectKinds::kLayers - 1;

using Scratch = std::array<LayerIntClass, ObjectKinds::kLayers>;

std::string layerText(int layer) { return "Layer " + std::to_string(layer + 1); }

using platform::at;

platform::Outcome check(const ZR5ProgClass& program, int channel, int layer) {
    const int count = program.ProgramLayerNo;
    if (channel < 0 || channel > 15) {
        return platform::Outcome::failed("MIDI channel " + std::to_string(channel + 1) + " does not exist!");
    }
    // A count of 0 is refused here as well, since even layer 0 then lies above count - 1. On a
    // program with one layer, a wrong number is reported as missing before the test for the only
    // layer.
    if (layer < 0 || layer > count - 1) return platform::Outcome::failed(layerText(layer) + " does not exist!");
    if (count == 1) return platform::Outcome::failed(layerText(layer) + " cannot be removed!");
    // Scratch has kLayers places and is indexed by every layer below the count, so a larger count
    // would run past its end.
    if (count > ObjectKinds::kLayers) {
        return platform::Outcome::failed("The program counts " + std::to_string(count) + " layers (at most " +
                                         std::to_string(ObjectKinds::kLayers) + "); no layer was removed.");
    }
    // Compares addresses, so a copy with equal content is refused. The channel indexes ZR5EDIT
    // here, which is why its range is tested first.
    if (editState().ZR5EDIT[at(channel)].get() != &program) {
        return platform::Outcome::failed("Only a layer of the program in edit can be removed.");
    }
    return {};
}

// The alternative input of a layer after layer `removed` is gone.
int movedAltInput(int value, int removed) {
    if (value == removed) return kNoLayer;
    // With layer 3 removed, 7 becomes 6 and 31 becomes 30, while 2, 32 and 127 stay; 3 itself was
    // answered above.
    if (value > removed && value <= kLastLayerIndex) return value - 1;
    return value;
}

// Repairs the references of the scratch layers; answers which layers changed.
std::array<bool, ObjectKinds::kLayers> repairReferences(Scratch& scratch, int count, int removed) {
    std::array<bool, ObjectKinds::kLayers> changed{};
    for (int i = 0; i < count; ++i) {
        int& input = scratch[at(i)].DAT_L.write(value_writers::LayerDeletion::key())[kAlgAltInput];
        const int moved = movedAltInput(input, removed);
        if (moved != input) {
            input = moved;
            changed[at(i)] = true;
        }
    }
    for (int i = 0; i < count; ++i) {
        auto& values = scratch[at(i)].DAT_L.write(value_writers::LayerDeletion::key());
        if (values[kLayerFxMode] != kAnotherLayersFx) continue;
        // With layer 2 removed, a layer that takes its effects from 2 gets mode 1 and source 0,
        // one that takes them from 5 now names 4, and one that names 1 keeps it.
        if (values[kUseFxFromLayer] == removed) {
            values[kLayerFxMode] = kOwnEffects;
            values[kUseFxFromLayer] = 0;
        } else if (values[kUseFxFromLayer] > removed) {
            --values[kUseFxFromLayer];
        }
        changed[at(i)] = true;
    }
    return changed;
}

// The program without the layer, built in `result` from `program`.
platform::Outcome buildWithout(const ZR5ProgClass& program, int removed, ZR5ProgClass& result) {
    // The common block carries every common value the program took (SetCommonElement writes it there).
    result.CopyFrom_ZR5ProgClass(value_writers::LayerDeletion::blockKey(), program);
    result.SetCategory(value_writers::LayerDeletion::blockKey(), program.ProgramCatM);
    result.SetSubCategory(value_writers::LayerDeletion::blockKey(), program.ProgramCatS);
    const int count = program.ProgramLayerNo;
    Scratch scratch;
    // The removed layer is loaded too, so an index into scratch and changed is the layer's number
    // before the removal.
    for (int i = 0; i < count; ++i) scratch[at(i)].SETLayer(value_writers::LayerDeletion::key(), i, program.LayerBlock(i));
    const auto changed = repairReferences(scratch, count, removed);
    platform::Outcome outcome;
    // Must run before the blocks move down, while j still means the same layer in scratch and in
    // result. Layers not marked as changed keep the block that result already has.
    for (int j = 0; j < count; ++j) {
        if (changed[at(j)]) outcome += result.Set_Layer(value_writers::LayerDeletion::blockKey(), j, scratch[at(j)].Collect_Layer(j));
    }
    // Going upwards, each block is read before it is overwritten: of 5 layers with 1 removed, 2
    // goes to 1, 3 to 2 and 4 to 3. For the last layer the loop does not run, and the lower count
    // alone drops it.
    for (int i = removed; i < count - 1; ++i) {
        const platform::ByteBuffer next = result.LayerBlock(i + 1);
        outcome += result.Set_Layer(value_writers::LayerDeletion::blockKey(), i, next);
    }
    result.SetLayerCount(value_writers::LayerDeletion::blockKey(), count - 1);
    result.CollectCommon();
    return outcome;
}

}  // namespace

platform::Outcome DeleteLayer(ZR5ProgClass& program, int channel, int layer) {
    // Comes before check, so an organ-mode program answers success even for a channel or layer
    // that check would refuse.
    if (program.QH7on) return {};
    if (platform::Outcome valid = check(program, channel, layer); !valid) return valid;
    ZR5ProgClass result;
    // The new program is local, so a failed build is simply dropped and nothing half built is
    // sent.
    if (platform::Outcome built = buildWithout(program, layer, result); !built) return built;
    return ProgramInEditSends::Send(result, channel, 0, true);
}

}  // namespace Paste_Module_Layer
