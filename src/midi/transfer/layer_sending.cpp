#include "midi/transfer/layer_sending.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "midi/transfer/layer_addresses.h"
#include "midi/protocol/nrpn_encoder.h"
#include "midi/transfer/transfer_state.h"
#include "model/layer_map.h"
#include "model/layer_object.h"
#include "model/layer_parameter_description.h"
#include "model/program_banks.h"
#include "model/edit_state.h"

namespace NRPN_Module {

namespace {

constexpr int kNone = -1;
constexpr int kOwnNumber = -2;  // a group whose members keep their own (shared) address
constexpr int kFlagKeptByte = 12;  // the flag group keeps its bits from this block byte

// One field of a folded byte: parameter D(parameter) at bits shift .. shift + width - 1; an
// inverted field goes out as (all ones - value), so "on" is the bit clear.
struct Field {
    int parameter = kNone;
    int shift = 0;
    int width = 0;
    bool inverted = false;
};

// Where the bits that a group keeps from the stored layer come from.
enum class Kept {
    Nothing,
    MappedByte,  // the stored byte of parameter `keptWhere` (its layer-map offset)
    FixedByte,   // the stored byte at offset `keptWhere`
};

// A group of layer parameters that share one stored byte and go out as one value. `keptMask`
// names the stored bits the group keeps; the bits its own fields fill are cleared from it.
struct FoldGroup {
    std::array<int, 6> members;
    int addressOf;
    Kept kept;
    int keptWhere;
    int keptMask;
    std::array<Field, 6> fields;
};

constexpr FoldGroup kFoldGroups[] = {
    // Hi Velocity, Low Velocity: the low velocity above the high one, the high one inverted.
    {{10, 11, kNone, kNone, kNone, kNone}, 10, Kept::MappedByte, 10, 0xC0,
     {{{11, 3, 3, false}, {10, 0, 3, true}}}},
    // The flag group: PB Mode, Enable Sense, Opaque, XFade Sense, Stereo, Layer Trigger.
    {{6, 12, 13, 18, 21, 85}, 6, Kept::FixedByte, kFlagKeptByte, 0xC0,
     {{{12, 0, 2, false}, {18, 2, 1, false}, {21, 3, 1, false}, {85, 4, 1, false}, {6, 5, 1, false},
       {13, 7, 1, false}}}},
    // The pedal group: the three pedal switches go out inverted.
    {{22, 23, 24, 25, 26, 27}, 22, Kept::MappedByte, 22, 0xC0,
     {{{25, 0, 1, false}, {22, 1, 1, true}, {23, 2, 1, true}, {24, 3, 1, true}, {26, 4, 1, false},
       {27, 5, 1, false}}}},
    // Playback Mode: bits 1 and 2; bit 0 and bits 3 to 7 kept.
    {{8, kNone, kNone, kNone, kNone, kNone}, 8, Kept::MappedByte, 8, 0xF9, {{{8, 1, 2, false}}}},
    // Pan Mode: bits 5 to 7.
    {{320, kNone, kNone, kNone, kNone, kNone}, 320, Kept::Nothing, 0, 0, {{{320, 5, 3, false}}}},
    // The envelope loops and their extents (0 to 31) fill the whole byte.
    {{42, 43, kNone, kNone, kNone, kNone}, kOwnNumber, Kept::MappedByte, 42, 0xC0,
     {{{42, 0, 3, false}, {43, 3, 5, false}}}},
    {{58, 59, kNone, kNone, kNone, kNone}, kOwnNumber, Kept::MappedByte, 58, 0xC0,
     {{{58, 0, 3, false}, {59, 3, 5, false}}}},
    {{74, 75, kNone, kNone, kNone, kNone}, kOwnNumber, Kept::MappedByte, 74, 0xC0,
     {{{74, 0, 3, false}, {75, 3, 5, false}}}},
    // Aux sends with their pre/post switch above.
    {{278, 292, kNone, kNone, kNone, kNone}, 278, Kept::Nothing, 0, 0, {{{278, 0, 7, false}, {292, 7, 1, false}}}},
    {{279, 293, kNone, kNone, kNone, kNone}, 279, Kept::Nothing, 0, 0, {{{279, 0, 7, false}, {293, 7, 1, false}}}},
    // The aux types (dB or %) of the layer.
    {{275, 290, 291, kNone, kNone, kNone}, 275, Kept::Nothing, 0, 0,
     {{{275, 0, 1, false}, {290, 1, 1, false}, {291, 2, 1, false}}}},
};

// Parameters sent with the edit buffer's value instead of the argument.
constexpr int kFromEditBuffer[] = {layer_parameters::kXPose, layer_parameters::kPitchCoarse};

// Parameters whose values above 127 go out as value - 256: the envelope control sources and DSP
// block parameters 4, 6 and 9 of the four blocks.
constexpr int kWrapsToNegative[] = {136, 137, 138, 139, 168, 170, 173, 190, 192, 195,
                                    234, 236, 239, 256, 258, 261};

using layer_parameters::kAltMethod;  // choice 1 goes out as 32

template <typename Range>
bool contains(const Range& range, int n) {
    return std::find(std::begin(range), std::end(range), n) != std::end(range);
}

int storedByte(const LayerIntClass& layer, int offset) {
    if (offset < 0 || static_cast<std::size_t>(offset) >= layer.MLbL.size()) return 0;
    return layer.MLbL.u8(static_cast<std::size_t>(offset));
}

int valueOf(const LayerIntClass& layer, int parameter) {
    return layer.DAT_L[static_cast<std::size_t>(parameter)];
}

int keptBits(const LayerIntClass& layer, const FoldGroup& group) {
    int fieldBits = 0;
    for (const Field& f : group.fields) {
        if (f.parameter != kNone) fieldBits |= ((1 << f.width) - 1) << f.shift;
    }
    const int mask = group.keptMask & ~fieldBits;
    switch (group.kept) {
        case Kept::MappedByte:
            return storedByte(layer, editState().LMN[static_cast<std::size_t>(group.keptWhere)]) & mask;
        case Kept::FixedByte:
            return storedByte(layer, group.keptWhere) & mask;
        case Kept::Nothing:
            break;
    }
    return 0;
}

int foldedValue(const LayerIntClass& layer, const FoldGroup& group) {
    int value = keptBits(layer, group);
    for (const Field& f : group.fields) {
        if (f.parameter == kNone) continue;
        const int allOnes = (1 << f.width) - 1;
        const int own = std::clamp(valueOf(layer, f.parameter), 0, allOnes);
        value += (f.inverted ? allOnes - own : own) << f.shift;
    }
    return value;
}

const FoldGroup* groupOf(int n) {
    for (const FoldGroup& group : kFoldGroups) {
        if (contains(group.members, n)) return &group;
    }
    return nullptr;
}

}  // namespace

LayerFold FoldLayerValue(const LayerIntClass& layer, int n, int v) {
    if (const FoldGroup* group = groupOf(n)) {
        return {foldedValue(layer, *group), group->addressOf == kOwnNumber ? n : group->addressOf};
    }
    if (contains(kFromEditBuffer, n)) return {valueOf(layer, n), n};
    if (n == kAltMethod) return {v == 1 ? 32 : v, n};
    if (contains(kWrapsToNegative, n) && v > 127) return {v - 256, n};
    return {v, n};
}

bool WrapsToNegative(int n) { return contains(kWrapsToNegative, n); }

bool Send_NRPN_Layer(int channel, int layer, int n, int v) {
    if (!transferState().LayerSetNRPN) Set_Layer_NRPN();
    if (channel < 0 || channel > 15 || layer < 0 || layer >= LayerIntClass::kLayerCount) return false;
    if (n < 0 || n > kLayerTableLast) return false;
    const auto& program = editState().ZR5EDIT[static_cast<std::size_t>(channel)];
    if (!program) return false;
    const LayerIntClass& edited = *program->LAY_X[static_cast<std::size_t>(layer)];
    const LayerFold fold = FoldLayerValue(edited, n, v);
    if (!HasLayerAddress(fold.addressOf)) return false;
    const auto a = static_cast<std::size_t>(fold.addressOf);
    const ValueParts parts = SplitValue(fold.value);
    Send_NRPN(channel, kLayerObject, layer, transferState().NR_LAY_S[a], transferState().NR_LAY_I[a], transferState().NR_LAY_P[a], parts.high, parts.low);
    return true;
}

}  // namespace NRPN_Module
