// The simulated instrument's reading of parameter changes: the controller messages that carry the
// address and the value, the program-common, organ-mode, setup base and setup effects parameters
// whose changes it keeps, the layer parameters (at the places the program's layer description gives
// them), and the organ drawbars its parameter-table entries play.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "model/parameters/layer_parameter_description.h"
#include "support/simulated_instrument.h"

namespace sim {

namespace {

constexpr int kObjectController = 110;
constexpr int kSubController = 111;
constexpr int kFirstController = 112;
constexpr int kSecondController = 113;
constexpr int kThirdController = 114;
constexpr int kHighController = 118;
constexpr int kLowController = 119;
constexpr int kValueOffset = 8192;

constexpr int kProgramCommonObject = 1;
constexpr int kLayerObject = 2;  // sub-object: the layer
constexpr int kOrganObject = 3;
constexpr int kSetupBaseObject = 4;
constexpr int kZoneObject = 5;   // sub-object: the zone of the setup in edit
constexpr int kSetupEffectsObject = 6;
constexpr int kMasterEffectsObject = 15;

// A parameter the instrument models: address, the byte of its block that holds the value (a
// signed value as its two's complement) and the bits of that byte it takes; with signBefore the
// byte before holds the value's sign (FF when negative, else 0).
struct ModelledParameter {
    int first, second, third;
    std::size_t byte;
    int shift = 0;
    int mask = 0xFF;
    bool signBefore = false;
};
// The program-common parameters; the byte is one of the common block's.
constexpr ModelledParameter kCommonParameters[] = {
    {1, 0, 3, 37},         // pitch-bend range up
    {1, 0, 4, 38},         // portamento rate
    {1, 0, 24, 36, 0, 1},  // monophonic: bit 0 of the play-mode byte
    {1, 0, 25, 36, 1, 1},  // portamento: bit 1
    {1, 0, 20, 55, 0, 0xFF, true},  // output gain, in dB: signed, its sign in byte 54
    {4, 0, 1, 72},         // the program-global LFO's minimum rate: its low 8 bits (-4 as 252)
};

// The organ-mode parameters; the byte is one of the organ section's.
constexpr ModelledParameter kOrganParameters[] = {
    {0, 0, 24, 25},  // upper volume, in dB (signed)
};

// The setup base parameters; the byte is one of the base block's.
constexpr ModelledParameter kSetupBaseParameters[] = {
    {1, 0, 2, 5},  // the ribbon's centre
};

// The setup effects parameters; the byte is one of the effects block's.
constexpr ModelledParameter kSetupEffectsParameters[] = {
    {0, 0, 2, 167},  // the aux 1 override
};

// Object 11 (sub-object: the layer), address (0, 0, 7): store the layer's algorithm in edit under
// the id the value gives. Algorithms are kept as sections: the layer's in edit under domain 5,
// mode the channel, segment 1, instance the layer; a stored one under its id, mode 32, segment 0.
constexpr int kAlgorithmObject = 11;
constexpr int kStoreAlgorithmThird = 7;
constexpr int kAlgorithmDomain = 5;
constexpr int kModeStored = 32;

// The program-common address of a parameter-table entry's value (9, entry, 1), and the organ
// drawbars the entries play: entry, organ-block byte. The block holds a drawbar upside down.
constexpr int kEntryFirst = 9;
constexpr int kEntryValueField = 1;
constexpr int kDrawbarTop = 127;
struct PlayedDrawbar {
    int entry;
    std::size_t byte;
};
constexpr PlayedDrawbar kPlayedDrawbars[] = {{1, 72}, {3, 73},  {5, 74},  {6, 75}, {7, 76},
                                              {8, 77}, {9, 78}, {10, 79}, {11, 80}};

// The parameter table: a 4-byte header, then 4 bytes an entry (subsystem, control, value, MIDI
// controller). An entry's value change is kept in its value byte, as a reading of the table shows it.
constexpr std::size_t kTableHeaderBytes = 4;
constexpr std::size_t kTableEntryBytes = 4;
constexpr std::size_t kEntryValueByte = 2;

void keepEntryValue(ProgramMemory& program, int entry, int value) {
    Bytes table = program.table();
    const std::size_t at = kTableHeaderBytes + kTableEntryBytes * static_cast<std::size_t>(entry) + kEntryValueByte;
    if (entry < 0 || at >= table.size()) return;
    table.setU8(at, static_cast<std::uint8_t>(value));
    (void)program.setTable(table);
}

// The layer parameter a change's address names alone, in a byte, a field or a word of the layer,
// as the program's layer description places it; none for an address that names none, several (a
// folded group) or one whose value the layer codes otherwise.
std::optional<layer_parameters::BytePlace> layerPlace(const ParameterChange& change) {
    using layer_parameters::Encoding;
    const layer_parameters::Address address{change.first, change.second, change.third};
    std::optional<layer_parameters::BytePlace> found;
    int named = 0;
    for (const layer_parameters::LayerParameter& p : layer_parameters::kLayerParameters) {
        if (!(p.address == address) || !p.block.exists()) continue;
        found = p.block;
        ++named;
    }
    if (named != 1) return std::nullopt;
    switch (found->encoding) {
    case Encoding::Unsigned:
    case Encoding::Signed:
    case Encoding::Field:
    case Encoding::InvertedField:
    case Encoding::Word16:
    case Encoding::AlgId:
    case Encoding::OutGain: return found;
    default: return std::nullopt;
    }
}

// The layer with the value put where the description places it.
Bytes withLayerValue(Bytes layer, const layer_parameters::BytePlace& place, int value) {
    using layer_parameters::Encoding;
    const auto byte = static_cast<std::size_t>(place.byte);
    if (place.encoding == Encoding::Word16 || place.encoding == Encoding::AlgId) {
        layer.setU8(byte, static_cast<std::uint8_t>((value >> 8) & 0xFF));
        layer.setU8(static_cast<std::size_t>(place.lowByte), static_cast<std::uint8_t>(value & 0xFF));
        return layer;
    }
    const int width = place.lastBit - place.firstBit + 1;
    const int mask = (1 << width) - 1;
    const int bits = place.encoding == Encoding::InvertedField ? mask - (value & mask) : value & mask;
    const int kept = layer.u8(byte) & ~(mask << place.firstBit);
    layer.setU8(byte, static_cast<std::uint8_t>(kept | bits << place.firstBit));
    if (place.encoding == Encoding::OutGain) layer.setU8(byte - 1, value < 0 ? 0xFF : 0x00);
    return layer;
}

// The modelled parameter at the address of a change, if any.
template <std::size_t N>
const ModelledParameter* modelled(const ModelledParameter (&table)[N], const ParameterChange& change) {
    for (const ModelledParameter& p : table)
        if (p.first == change.first && p.second == change.second && p.third == change.third) return &p;
    return nullptr;
}

// The block with the parameter's bits replaced by the value's.
Bytes withValue(Bytes block, const ModelledParameter& p, int value) {
    const int kept = block.u8(p.byte) & ~(p.mask << p.shift);
    block.setU8(p.byte, static_cast<std::uint8_t>(kept | (value & p.mask) << p.shift));
    if (p.signBefore) block.setU8(p.byte - 1, value < 0 ? 0xFF : 0x00);
    return block;
}

}  // namespace

bool SimulatedInstrument::isController(const Bytes& message) {
    return message.size() == 3 && (at(message, 0) & 0xF0) == 0xB0;
}

void SimulatedInstrument::takeController(const Bytes& message) {
    const int channel = at(message, 0) & 0x0F;
    const int value = at(message, 2);
    ParameterChange& change = pendingChange_[static_cast<std::size_t>(channel)];
    change.channel = channel;
    switch (at(message, 1)) {
    case kObjectController: change.object = value; break;
    case kSubController: change.sub = value; break;
    case kFirstController: change.first = value; break;
    case kSecondController: change.second = value; break;
    case kThirdController: change.third = value; break;
    case kHighController: pendingHigh_[static_cast<std::size_t>(channel)] = value; break;
    case kLowController:
        change.value = pendingHigh_[static_cast<std::size_t>(channel)] * 128 + value - kValueOffset;
        parameterChanges.push_back(change);
        applyParameterChange(change);
        break;
    default: break;
    }
}

void SimulatedInstrument::applyParameterChange(const ParameterChange& change) {
    if (change.object == kZoneObject) return applyZoneChange(change);
    if (applyBoxParameterChange(change)) return;
    if (change.object == kMasterEffectsObject) return applyMasterEffectsChange(change);
    if (change.object == kSetupBaseObject) {
        if (const ModelledParameter* p = modelled(kSetupBaseParameters, change))
            (void)store.editSetup.setBase(withValue(store.editSetup.base(), *p, change.value));
        return;
    }
    if (change.object == kSetupEffectsObject) {
        if (const ModelledParameter* p = modelled(kSetupEffectsParameters, change))
            (void)store.editSetup.setEffects(withValue(store.editSetup.effects(), *p, change.value));
        return;
    }
    ProgramMemory& program = store.editPrograms[static_cast<std::size_t>(change.channel)];
    if (change.object == kProgramCommonObject && change.first == kEntryFirst && change.third == kEntryValueField) {
        keepEntryValue(program, change.second, change.value);
        for (const PlayedDrawbar& d : kPlayedDrawbars) {
            if (d.entry != change.second) continue;
            Bytes organ = program.organ();
            organ.setU8(d.byte, static_cast<std::uint8_t>(kDrawbarTop - change.value));
            (void)program.setOrgan(organ);
        }
        return;
    }
    if (change.object == kProgramCommonObject && change.sub == 0) {
        if (const ModelledParameter* p = modelled(kCommonParameters, change))
            (void)program.setCommon(withValue(program.common(), *p, change.value));
        return;
    }
    if (change.object == kOrganObject && change.sub == 0) {
        if (const ModelledParameter* p = modelled(kOrganParameters, change))
            (void)program.setOrgan(withValue(program.organ(), *p, change.value));
        return;
    }
    if (change.object == kAlgorithmObject && change.first == 0 && change.second == 0 &&
        change.third == kStoreAlgorithmThird) {
        const auto edited = store.sections.find({kAlgorithmDomain, 0, change.channel, 1, change.sub});
        if (edited != store.sections.end() && change.value > 0)
            store.sections[{kAlgorithmDomain, change.value, kModeStored, 0, 0}] = edited->second;
        return;
    }
    // A layer the program does not have takes nothing.
    if (change.object != kLayerObject || change.sub >= program.layerCount()) return;
    if (const std::optional<layer_parameters::BytePlace> place = layerPlace(change))
        (void)program.setLayer(change.sub, withLayerValue(program.layer(change.sub), *place, change.value));
}

}  // namespace sim
