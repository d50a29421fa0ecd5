// Parameters of a stored program read and written by number, straight in its bytes: the common
// parameters by the places and encodings of their description (its common block starts at
// kCommonAt), the organ-mode parameters by their own write rules.

#include <algorithm>
#include <optional>

#include "model/objects/programs_in_edit/program_common_block.h"
#include "model/objects/store/stored_program.h"
#include "model/parameters/lfo_rate_coding.h"
#include "model/parameters/organ_parameter_description.h"
#include "model/parameters/program_common_description.h"

namespace {

namespace pc = program_common_parameters;

enum class Rule {
    Plain,        // the byte, 0..255
    Signed,       // -128..127, two's complement
    NoneAble,     // 255 is none (-1); any negative value writes it
    Word,         // two bytes, high first, 0..65535
    Field,        // bits first..first + width - 1; a one-bit field is set by any value but 0; others kept
    InvertedBit,  // the bit, set while the value is not 1
    Switch2,      // write none-able on the whole byte, read bit 0
    OutGain,      // sign byte, then the value byte (signed)
    MinRate,      // an LFO's minimum rate, -4..-1 as 185..188
    TypeBits,     // bits 2..7 from the value, bits 0..1 kept; read bit 2
    LayerCount,   // moved only by layer insertion and deletion
};

// The rule of each encoding of the common block; none for the version bytes, which are not read
// by number.
std::optional<Rule> ruleOf(pc::Encoding e) {
    switch (e) {
        case pc::Encoding::Unsigned:
        case pc::Encoding::Member: return Rule::Plain;
        case pc::Encoding::Signed: return Rule::Signed;
        case pc::Encoding::NoneAble: return Rule::NoneAble;
        case pc::Encoding::LowBitOfByte: return Rule::Switch2;
        case pc::Encoding::Word16: return Rule::Word;
        case pc::Encoding::OutGain: return Rule::OutGain;
        case pc::Encoding::LfoMinRate: return Rule::MinRate;
        case pc::Encoding::Field: return Rule::Field;
        case pc::Encoding::InvertedField: return Rule::InvertedBit;
        case pc::Encoding::LayerCount: return Rule::LayerCount;
        case pc::Encoding::Version: return std::nullopt;
    }
    return std::nullopt;
}

// The second send's unit switch is written over bits 2 to 7 of its byte.
constexpr int kTypeBitsNumber = pc::kAux2Type;
// "Mono Sample XFade" is not read or written by number.
constexpr int kUnknownByNumber = pc::kMonoSampleXFade;

constexpr std::size_t kShortestReadable = 152;

struct Place {
    std::size_t byte;  // the first byte of DATA: the high byte of a word, the sign byte of Out Gain
    Rule rule;
    int bit;    // the field's first bit
    int width;  // the field's width in bits
};

std::optional<Place> placeOf(int number) {
    if (number == pc::kLayerCountSecondNumber) number = pc::kLayerCount;
    const pc::ProgramCommonParameter* p = number == kUnknownByNumber ? nullptr : pc::find(number);
    if (!p || !p->block.exists()) return std::nullopt;
    const std::optional<Rule> rule = number == kTypeBitsNumber ? Rule::TypeBits : ruleOf(p->block.encoding);
    if (!rule) return std::nullopt;
    const int first = *rule == Rule::OutGain ? p->block.secondByte : p->block.byte;
    return Place{ObjProgramClass::kCommonAt + static_cast<std::size_t>(first), *rule, p->block.firstBit,
                 p->block.width()};
}

int signedByte(int byte) { return byte >= 128 ? byte - 256 : byte; }
int asSignedByte(int value) {
    value = std::clamp(value, -128, 127);
    return value < 0 ? value + 256 : value;
}
int noneAble(int value) { return value < 0 ? 255 : std::min(value, 254); }
int withBit(int byte, int bit, bool on) { return on ? (byte | (1 << bit)) : (byte & ~(1 << bit)); }
int withField(int byte, const Place& place, int value) {
    if (place.width == 1) return withBit(byte, place.bit, value != 0);
    const int most = (1 << place.width) - 1;
    return (byte & ~(most << place.bit)) | (std::clamp(value, 0, most) << place.bit);
}

}  // namespace

void ObjProgramClass::PAR_SET_Common(int number, int value) {
    const std::optional<Place> place = placeOf(number);
    if (!place) return;
    const std::size_t at = place->byte;
    const std::size_t lastByte = place->rule == Rule::Word || place->rule == Rule::OutGain ? at + 1 : at;
    if (lastByte >= DATA.size()) return;
    const int byte = DATA.u8(at);
    switch (place->rule) {
    case Rule::Plain: setByte(at, std::clamp(value, 0, 255)); break;
    case Rule::Signed: setByte(at, asSignedByte(value)); break;
    case Rule::MinRate: setByte(at, lfo_rate_coding::encodeCommonMinRate(value)); break;
    case Rule::NoneAble:
    case Rule::Switch2: setByte(at, noneAble(value)); break;
    case Rule::Word: setWord(at, std::clamp(value, 0, 65535)); break;
    case Rule::Field: setByte(at, withField(byte, *place, value)); break;
    case Rule::InvertedBit: setByte(at, withBit(byte, place->bit, value != 1)); break;
    case Rule::OutGain:
        setByte(at, value < 0 ? 255 : 0);
        setByte(at + 1, asSignedByte(value));
        break;
    case Rule::TypeBits: setByte(at, (byte & 0x03) + 4 * std::clamp(value, 0, 63)); break;
    case Rule::LayerCount: break;  // the count says how many layer blocks follow: never written alone
    }
}

int ObjProgramClass::PAR_GET_Common(int number) const {
    if (DATA.size() < kShortestReadable) return 0;
    const std::optional<Place> place = placeOf(number);
    if (!place) return 0;
    const std::size_t at = place->byte;
    const int byte = byteAt(at);
    switch (place->rule) {
    case Rule::Plain:
    case Rule::LayerCount: return byte;
    case Rule::Signed: return signedByte(byte);
    case Rule::MinRate: return lfo_rate_coding::decodeCommonMinRate(byte);
    case Rule::NoneAble: return byte == 255 ? -1 : byte;
    case Rule::Word: return wordAt(at);
    case Rule::Field: return (byte >> place->bit) & ((1 << place->width) - 1);
    case Rule::InvertedBit: return ((byte >> place->bit) & 1) == 0 ? 1 : 0;
    case Rule::Switch2: return byte & 1;
    case Rule::OutGain: return signedByte(byteAt(at + 1));
    case Rule::TypeBits: return (byte >> 2) & 1;
    }
    return 0;
}

int ObjProgramClass::PAR_SET_QH7(int n, int value) {
    // The same coding as the organ block of the program in edit, so that the stored block keeps
    // every edit the instrument is sent (held to what a byte of the organ section holds).
    constexpr parameter_facts::Range kByte = organ_parameters::kSectionByteValues;
    const ProgramCommonBlock::OrganEdit edit = ProgramCommonBlock::OrganCoding(n, std::clamp(value, kByte.min, kByte.max));
    if (n < 0 || static_cast<std::size_t>(n) >= kQH7Length) return edit.sent;
    setByte(kQH7At + static_cast<std::size_t>(n), edit.stored);
    return edit.sent;
}

int ObjProgramClass::PAR_GET_QH7(int n) const {
    if (n < 0 || static_cast<std::size_t>(n) >= kQH7Length) return 0;
    return byteAt(kQH7At + static_cast<std::size_t>(n));
}
