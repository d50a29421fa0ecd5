// Parameters of a stored program read and written by number, straight in its bytes: the common
// parameters by a table of rules, the organ-mode parameters by their own write rules.

#include <algorithm>
#include <optional>

#include "model/program_common_block.h"
#include "model/stored_program.h"

namespace {

enum class Rule {
    Plain,        // the byte, 0..255
    Signed,       // -128..127, two's complement
    NoneAble,     // 255 is none (-1); any negative value writes it
    Word,         // two bytes, high first, 0..65535
    Bit,          // bit k, 0 or 1
    InvertedBit,  // bit k, set while the value is 0
    LowSeven,     // bits 0..6, 0..127; bit 7 kept
    TopBit,       // bit 7, 0 or 1; bits 0..6 kept
    Switch2,      // write none-able on the whole byte, read bit 0
    OutGain,      // sign byte, then the value byte (signed)
    TypeBits,     // bits 2..7 from the value, bits 0..1 kept; read bit 2
    LayerCount,   // moved only by layer insertion and deletion
};

struct CommonRow {
    int first;  // the numbers first..last
    int last;
    int byte;   // byte of DATA of `first`; a range moves with its number
    Rule rule;
    int bit = 0;
};

constexpr CommonRow kCommonRows[] = {
    {5, 5, 30, Rule::Plain},        {6, 6, 31, Rule::Plain},        {8, 8, 32, Rule::Word},
    {35, 35, 60, Rule::LayerCount}, {37, 37, 62, Rule::Signed},     {38, 38, 63, Rule::Plain},
    {40, 40, 65, Rule::NoneAble},   {41, 49, 66, Rule::NoneAble},   {50, 50, 75, Rule::NoneAble},
    {51, 51, 76, Rule::NoneAble},   {52, 52, 77, Rule::Switch2},    {53, 53, 78, Rule::Signed},
    {55, 55, 79, Rule::OutGain},    {57, 57, 82, Rule::Plain},      {58, 58, 83, Rule::Signed},
    {61, 79, 86, Rule::Plain},      {83, 83, 108, Rule::Bit, 0},    {84, 84, 109, Rule::Word},
    {86, 86, 111, Rule::LowSeven},  {87, 87, 112, Rule::LowSeven},  {90, 90, 115, Rule::Plain},
    {91, 91, 116, Rule::Plain},     {95, 95, 120, Rule::Bit, 0},    {96, 96, 121, Rule::Word},
    {100, 100, 61, Rule::Bit, 2},   {102, 102, 61, Rule::Bit, 0},   {103, 103, 61, Rule::InvertedBit, 4},
    {104, 104, 61, Rule::Bit, 1},   {105, 105, 61, Rule::InvertedBit, 3}, {107, 107, 132, Rule::Bit, 0},
    {108, 108, 133, Rule::Word},    {176, 176, 108, Rule::Bit, 1},  {177, 177, 108, Rule::TypeBits},
    {186, 186, 111, Rule::TopBit},  {187, 187, 112, Rule::TopBit},  {765, 765, 60, Rule::LayerCount},
};

constexpr std::size_t kShortestReadable = 152;

struct Place {
    std::size_t byte;
    Rule rule;
    int bit;
};

std::optional<Place> placeOf(int number) {
    for (const CommonRow& row : kCommonRows) {
        if (number >= row.first && number <= row.last) {
            return Place{static_cast<std::size_t>(row.byte + number - row.first), row.rule, row.bit};
        }
    }
    return std::nullopt;
}

int signedByte(int byte) { return byte >= 128 ? byte - 256 : byte; }
int asSignedByte(int value) {
    value = std::clamp(value, -128, 127);
    return value < 0 ? value + 256 : value;
}
int noneAble(int value) { return value < 0 ? 255 : std::min(value, 254); }
int withBit(int byte, int bit, bool on) { return on ? (byte | (1 << bit)) : (byte & ~(1 << bit)); }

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
    case Rule::NoneAble:
    case Rule::Switch2: setByte(at, noneAble(value)); break;
    case Rule::Word: setWord(at, std::clamp(value, 0, 65535)); break;
    case Rule::Bit: setByte(at, withBit(byte, place->bit, value != 0)); break;
    case Rule::InvertedBit: setByte(at, withBit(byte, place->bit, value != 1)); break;
    case Rule::LowSeven: setByte(at, (byte & 0x80) | std::clamp(value, 0, 127)); break;
    case Rule::TopBit: setByte(at, withBit(byte, 7, value != 0)); break;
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
    case Rule::NoneAble: return byte == 255 ? -1 : byte;
    case Rule::Word: return wordAt(at);
    case Rule::Bit: return (byte >> place->bit) & 1;
    case Rule::InvertedBit: return ((byte >> place->bit) & 1) == 0 ? 1 : 0;
    case Rule::LowSeven: return byte % 128;
    case Rule::TopBit: return byte / 128;
    case Rule::Switch2: return byte & 1;
    case Rule::OutGain: return signedByte(byteAt(at + 1));
    case Rule::TypeBits: return (byte >> 2) & 1;
    }
    return 0;
}

int ObjProgramClass::PAR_SET_QH7(int n, int value) {
    // The same coding as the organ block of the program in edit, so that the stored block keeps
    // every edit the instrument is sent (a byte holds -128..255).
    const ProgramCommonBlock::OrganEdit edit = ProgramCommonBlock::OrganCoding(n, std::clamp(value, -128, 255));
    if (n < 0 || static_cast<std::size_t>(n) >= kQH7Length) return edit.sent;
    setByte(kQH7At + static_cast<std::size_t>(n), edit.stored);
    return edit.sent;
}

int ObjProgramClass::PAR_GET_QH7(int n) const {
    if (n < 0 || static_cast<std::size_t>(n) >= kQH7Length) return 0;
    return byteAt(kQH7At + static_cast<std::size_t>(n));
}
