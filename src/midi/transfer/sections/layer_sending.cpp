#include "midi/transfer/sections/layer_sending.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "midi/protocol/exchange/nrpn_encoder.h"
#include "midi/transfer/spool/layer_addresses.h"
#include "midi/transfer/spool/transfer_state.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_map.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/parameters/layer_parameter_description.h"
#include "params/dsp/dsp_block_parameters.h"

namespace NRPN_Module {

namespace {

constexpr int kNone = -1;
constexpr int kOwnNumber = -2;  // a group whose members keep their own (shared) address
constexpr int kFlagKeptByte = 12;  // the flag group keeps its bits from this block byte

// One field of a folded byte: a parameter's bits in the byte as the layer block holds them
// (its description's place); an inverted field goes out as (all ones - value), so "on" is the bit
// clear.
struct Field {
    int parameter = kNone;
    int shift = 0;
    int width = 0;
    bool inverted = false;
};

constexpr Field field(int parameter) {
    const layer_parameters::BytePlace& place = layer_parameters::at(parameter).block;
    return {parameter, place.firstBit, place.lastBit - place.firstBit + 1,
            place.encoding == layer_parameters::Encoding::InvertedField};
}

// Where the bits that a group keeps from the stored layer come from.
enum class Kept {
    Nothing,
    MappedByte,  // the stored byte of parameter `keptWhere` (its layer-map offset)
    FixedByte,   // the stored byte at offset `keptWhere`
};

// A group of layer parameters that share one stored byte and go out as one value, each member in
// its own bits. `keptMask` names the stored bits the group keeps; the bits its own fields fill are
// cleared from it.
struct FoldGroup {
    int addressOf;
    Kept kept;
    int keptWhere;
    int keptMask;
    std::array<Field, 6> fields;
};

constexpr FoldGroup kFoldGroups[] = {
    // Hi Velocity, Low Velocity: the low velocity above the high one, the high one inverted.
    {10, Kept::MappedByte, 10, 0xC0, {{field(11), field(10)}}},
    // The flag group: PB Mode, Enable Sense, Opaque, XFade Sense, Stereo, Layer Trigger.
    {6, Kept::FixedByte, kFlagKeptByte, 0xC0,
     {{field(12), field(18), field(21), field(85), field(6), field(13)}}},
    // The pedal group: the three pedal switches go out inverted.
    {22, Kept::MappedByte, 22, 0xC0,
     {{field(25), field(22), field(23), field(24), field(26), field(27)}}},
    // Playback Mode: bits 1 and 2; bit 0 and bits 3 to 7 kept.
    {8, Kept::MappedByte, 8, 0xF9, {{field(8)}}},
    // Pan Mode: bits 5 and 6.
    {320, Kept::Nothing, 0, 0, {{field(320)}}},
    // The envelope loops and their extents (0 to 31) fill the whole byte.
    {kOwnNumber, Kept::MappedByte, 42, 0xC0, {{field(42), field(43)}}},
    {kOwnNumber, Kept::MappedByte, 58, 0xC0, {{field(58), field(59)}}},
    {kOwnNumber, Kept::MappedByte, 74, 0xC0, {{field(74), field(75)}}},
    // Aux sends with their pre/post switch above.
    {278, Kept::Nothing, 0, 0, {{field(278), field(292)}}},
    {279, Kept::Nothing, 0, 0, {{field(279), field(293)}}},
    // The aux types (dB or %) of the layer.
    {275, Kept::Nothing, 0, 0, {{field(275), field(290), field(291)}}},
};

// Parameters sent with the edit buffer's value instead of the argument.
constexpr int kFromEditBuffer[] = {layer_parameters::kXPose, layer_parameters::kPitchCoarse};

using layer_parameters::kAltMethod;  // choice 1 goes out as 32

template <typename Range>
constexpr bool contains(const Range& range, int n) {
    return std::find(std::begin(range), std::end(range), n) != std::end(range);
}

// Parameters whose values above 127 go out as value - 256: the envelope control sources and the
// source slots of the four DSP blocks.
constexpr bool wrapsToNegative(int n) {
    if (contains(layer_parameters::kEnvelopeControlSources, n)) return true;
    for (const layer_parameters::DspBlockSends& block : layer_parameters::kDspBlockSends) {
        const int slot = n - block.firstValue;
        if (slot >= 0 && slot < layer_parameters::kDspValueSlots && Alg_Fun_Module::dspBlockParameter(slot).source) return true;
    }
    return false;
}

int storedByte(const LayerIntClass& layer, int offset) {
    if (offset < 0 || static_cast<std::size_t>(offset) >= layer.MLbL.size()) return 0;
    return layer.MLbL.get().u8(static_cast<std::size_t>(offset));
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

constexpr int foldGroupIndexOf(int n) {
    for (std::size_t g = 0; g < std::size(kFoldGroups); ++g) {
        for (const Field& f : kFoldGroups[g].fields) {
            if (f.parameter != kNone && f.parameter == n) return static_cast<int>(g);
        }
    }
    return kNone;
}

// How the edit of a parameter is folded into what is sent.
enum class FoldKind : std::uint8_t { AsGiven, FromEditBuffer, AltMethod, WrapsToNegative, Grouped };

struct FoldEntry {
    FoldKind fold = FoldKind::AsGiven;
    std::int8_t group = kNone;  // its index in kFoldGroups, for FoldKind::Grouped
};

constexpr FoldEntry foldEntryOf(int n) {
    if (const int group = foldGroupIndexOf(n); group != kNone)
        return {FoldKind::Grouped, static_cast<std::int8_t>(group)};
    if (contains(kFromEditBuffer, n)) return {FoldKind::FromEditBuffer};
    if (n == kAltMethod) return {FoldKind::AltMethod};
    if (wrapsToNegative(n)) return {FoldKind::WrapsToNegative};
    return {};
}

// The fold of every parameter of the layer table, looked up by number: an edit reads one entry,
// not the group tables.
constexpr auto kFoldEntries = [] {
    std::array<FoldEntry, kLayerTableLast + 1> folds{};
    for (int n = 0; n <= kLayerTableLast; ++n) folds[static_cast<std::size_t>(n)] = foldEntryOf(n);
    return folds;
}();

FoldEntry lookUpFoldEntry(int n) {
    return n >= 0 && n <= kLayerTableLast ? kFoldEntries[static_cast<std::size_t>(n)] : foldEntryOf(n);
}

}  // namespace

LayerFold FoldLayerValue(const LayerIntClass& layer, int n, int v) {
    const FoldEntry of = lookUpFoldEntry(n);
    switch (of.fold) {
        case FoldKind::Grouped: {
            const FoldGroup& group = kFoldGroups[static_cast<std::size_t>(of.group)];
            return {foldedValue(layer, group), group.addressOf == kOwnNumber ? n : group.addressOf};
        }
        case FoldKind::FromEditBuffer: return {valueOf(layer, n), n};
        case FoldKind::AltMethod: return {v == 1 ? 32 : v, n};
        case FoldKind::WrapsToNegative: return {v > 127 ? v - 256 : v, n};
        case FoldKind::AsGiven: break;
    }
    return {v, n};
}

bool WrapsToNegative(int n) { return wrapsToNegative(n); }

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
