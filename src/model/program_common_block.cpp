#include "model/program_common_block.h"

#include "model/organ_parameter_description.h"
#include "model/program_in_edit.h"
#include "model/program_sections.h"

namespace ProgramCommonBlock {

namespace {

using platform::ByteBuffer;

// ---- common block: one expanded element per byte (or byte pair) ------------------------------

enum class Coding {
    Unsigned,        // element := byte; byte := value
    Signed,          // element := byte as two's complement; byte := value (+256 when negative)
    NegativeAs255,   // element := byte (255 stays 255); byte := 255 when the value is negative
    Bit0WholeByte,   // element := bit 0; byte := the value (255 when negative), all bits
    SignByteOf,      // not expanded; byte := 255 when the element is negative, else 0
    Pair,            // element := 256 * byte + next byte; byte := value div 256, next := the rest
};

struct ByteRow {
    int firstByte;
    int lastByte;
    int firstElement;  // element of firstByte; the next bytes take the next elements
    Coding coding;
};

constexpr ByteRow kByteRows[] = {
    {7, 7, 8, Coding::Pair},                 // "Song"
    {37, 37, 37, Coding::Signed},            // "Pitch Bend Range Up"
    {38, 38, 38, Coding::Unsigned},          // "Portamento Rate"
    {40, 51, 40, Coding::NegativeAs255},     // "Drum Remap", controller numbers, "Mod Wh", "Breath"
    {52, 52, 52, Coding::Bit0WholeByte},     // "Switch 2"
    {53, 53, 53, Coding::Signed},            // "Pitch Bend Range Dn"
    {54, 54, 55, Coding::SignByteOf},        // sign byte of "Out Gain"
    {55, 55, 55, Coding::Signed},            // "Out Gain"
    {57, 57, 57, Coding::Unsigned},          // "Out Pan Mode"
    {58, 58, 58, Coding::Signed},            // "Out Pan"
    {61, 79, 61, Coding::Unsigned},          // trigger, mode, times, rates, phase, shape, ...
    {90, 91, 90, Coding::Unsigned},          // "Mod:"
};

// ---- common block: effect ids (16-bit, high byte first), kept in CMN_E and a named field ------

struct EffectIdRow {
    int byte;  // high byte; the low byte follows
    int element;
    int ZR5ProgClass::*field;
};

constexpr EffectIdRow kEffectIdRows[] = {
    {84, 84, &ZR5ProgClass::ID_Insert},  // "Insert FX"
    {96, 96, &ZR5ProgClass::ID_Aux1},    // "Aux 1"
    {108, 108, &ZR5ProgClass::ID_Aux2},  // "Aux 2"
};

// ---- common block: bytes that hold several elements as bit fields -----------------------------

struct BitField {
    int byte;
    int shift;
    int width;
    int element;
    bool inverted;  // one-bit switch that is on while its bit is clear
};

constexpr BitField kBitFields[] = {
    {36, 0, 1, 102, false},  // "Monophonic"
    {36, 1, 1, 104, false},  // "Portamento"
    {36, 2, 1, 100, false},  // "Globals"
    {36, 3, 1, 105, true},   // "Attack"
    {36, 4, 1, 103, true},   // "Legato Play"
    {36, 7, 1, 199, false},  // "Mono Sample XFade"
    {83, 0, 1, 83, false},   // "Insert Output Main/Sub"
    {83, 1, 1, 176, false},  // "Type"
    {83, 2, 1, 177, false},  // "Type"
    {86, 0, 7, 86, false},   // "Send"
    {86, 7, 1, 186, false},  // "Aux 1 Outpu Pre/Post"
    {87, 0, 7, 87, false},   // "Send"
    {87, 7, 1, 187, false},  // "Aux 2 Outpu Pre/Post"
    {95, 0, 1, 95, false},   // "Aux 1 Output Main/Sub"
    {107, 0, 1, 107, false}, // "Aux 2 Output Main/Sub"
};

// The bit-field bytes, with the bits that no element holds and that the collection keeps.
struct BitByte {
    int byte;
    int keptBits;
};

constexpr BitByte kBitBytes[] = {
    {36, 0x60},  // bits 5 and 6 are carried unchanged
    {83, 0x00},  // bits 3 to 7 become 0
    {86, 0x00},
    {87, 0x00},
    {95, 0xFE},
    {107, 0xFE},
};

// ---- common block: bytes that are named fields of the program ----------------------------------

struct NamedByte {
    int byte;
    int ZR5ProgClass::*field;
    bool collected;  // written back by the collection
};

constexpr NamedByte kNamedBytes[] = {
    {5, &ZR5ProgClass::ProgramCatM, true},
    {6, &ZR5ProgClass::ProgramCatS, true},
    {31, &ZR5ProgClass::P_VersionMj, false},
    {32, &ZR5ProgClass::P_VersionMn, false},
    {35, &ZR5ProgClass::ProgramLayerNo, true},
};

constexpr int kGlobalsElement = 100;

// ---- byte access that stays inside the block ---------------------------------------------------

int byteAt(const ByteBuffer& block, int offset) {
    return static_cast<std::size_t>(offset) < block.size() ? block.u8(static_cast<std::size_t>(offset)) : 0;
}

void setByte(ByteBuffer& block, int offset, int value) {
    if (static_cast<std::size_t>(offset) < block.size()) {
        block.setU8(static_cast<std::size_t>(offset), static_cast<std::uint8_t>(value & 0xFF));
    }
}

int asSigned(int byte) { return byte > 127 ? byte - 256 : byte; }

// ---- expansion ---------------------------------------------------------------------------------

void expandByteRow(const ByteRow& row, const ByteBuffer& c, std::array<int, 201>& e) {
    for (int b = row.firstByte; b <= row.lastByte; ++b) {
        int& element = e[static_cast<std::size_t>(row.firstElement + (b - row.firstByte))];
        const int byte = byteAt(c, b);
        switch (row.coding) {
            case Coding::Unsigned:
            case Coding::NegativeAs255: element = byte; break;
            case Coding::Signed: element = asSigned(byte); break;
            case Coding::Bit0WholeByte: element = byte % 2; break;
            case Coding::SignByteOf: break;
            case Coding::Pair: element = 256 * byte + byteAt(c, b + 1); break;
        }
    }
}

void expandBitField(const BitField& f, const ByteBuffer& c, std::array<int, 201>& e) {
    const int bits = (byteAt(c, f.byte) >> f.shift) & ((1 << f.width) - 1);
    e[static_cast<std::size_t>(f.element)] = f.inverted ? (bits == 0 ? 1 : 0) : bits;
}

// ---- collection --------------------------------------------------------------------------------

void collectPair(ByteBuffer& c, int byte, int value) {
    setByte(c, byte, value / 256);
    setByte(c, byte + 1, value);  // value - 256 * (value div 256) keeps the same low 8 bits
}

void collectByteRow(const ByteRow& row, const std::array<int, 201>& e, ByteBuffer& c) {
    for (int b = row.firstByte; b <= row.lastByte; ++b) {
        const int value = e[static_cast<std::size_t>(row.firstElement + (b - row.firstByte))];
        switch (row.coding) {
            case Coding::Unsigned:
            case Coding::Signed: setByte(c, b, value); break;  // low 8 bits: +256 when negative
            case Coding::NegativeAs255:
            case Coding::Bit0WholeByte: setByte(c, b, value < 0 ? 255 : value); break;
            case Coding::SignByteOf: setByte(c, b, value < 0 ? 255 : 0); break;
            case Coding::Pair: collectPair(c, b, value); break;
        }
    }
}

// Composes a bit-field byte as the sum of its kept bits and of each element moved to its place,
// so an element outside its field's range spills into the neighbouring bits.
void collectBitByte(const BitByte& bb, const std::array<int, 201>& e, ByteBuffer& c) {
    int sum = byteAt(c, bb.byte) & bb.keptBits;
    for (const BitField& f : kBitFields) {
        if (f.byte != bb.byte) continue;
        const int value = e[static_cast<std::size_t>(f.element)];
        sum += (f.inverted ? (value != 1 ? 1 : 0) : value) * (1 << f.shift);
    }
    setByte(c, bb.byte, sum);
}

}  // namespace

OrganEdit OrganCoding(int n, int v) {
    using organ_parameters::Encoding;
    const organ_parameters::OrganParameter* p = organ_parameters::find(n);
    const Encoding encoding = p != nullptr ? p->encoding : Encoding::None;
    if (encoding == Encoding::InvertedSwitch) {  // on while the byte is 0
        const std::uint8_t b = v == 0 ? 255 : 0;
        return {b, b};
    }
    if (encoding == Encoding::Switch || encoding == Encoding::KeyClickSwitch) {
        const std::uint8_t b = v == 1 ? 255 : 0;
        return {b, b};
    }
    return {static_cast<std::uint8_t>(v & 0xFF), v};
}

}  // namespace ProgramCommonBlock

using namespace ProgramCommonBlock;

void ZR5ProgClass::SetCommonEXP() {
    const ByteBuffer& c = DAT_C;
    for (const NamedByte& nb : kNamedBytes) this->*nb.field = byteAt(c, nb.byte);
    for (const EffectIdRow& row : kEffectIdRows) {
        const int id = 256 * byteAt(c, row.byte) + byteAt(c, row.byte + 1);
        this->*row.field = id;
        CMN_E[static_cast<std::size_t>(row.element)] = id;
    }
    QH7on = byteAt(c, kOrganMarkerByte) == kOrganMarker;
    for (const ByteRow& row : kByteRows) expandByteRow(row, c, CMN_E);
    for (const BitField& f : kBitFields) expandBitField(f, c, CMN_E);
    GlobalsON = CMN_E[kGlobalsElement] != 0;
}

void ZR5ProgClass::CollectCommon() {
    ByteBuffer& c = DAT_C;
    for (const NamedByte& nb : kNamedBytes) {
        if (nb.collected) setByte(c, nb.byte, this->*nb.field);
    }
    for (const EffectIdRow& row : kEffectIdRows) {
        this->*row.field = CMN_E[static_cast<std::size_t>(row.element)];
        collectPair(c, row.byte, this->*row.field);
    }
    for (const ByteRow& row : kByteRows) collectByteRow(row, CMN_E, c);
    for (const BitByte& bb : kBitBytes) collectBitByte(bb, CMN_E, c);
}

void ZR5ProgClass::CopyFrom_Common(const std::string& name, const ByteBuffer& block) {
    pName = name.substr(0, name.find('\0'));
    DAT_C = block;
    SetCommonEXP();
}

platform::Outcome ZR5ProgClass::Unpack_Common(const ByteBuffer& section) {
    using namespace ProgramSections;
    const std::string field = section.str(0, std::min(section.size(), kNameFieldLength));
    const ByteBuffer block = section.size() > kNameFieldLength
                                 ? UnpackPayload(section.mid(kNameFieldLength, section.size() - kNameFieldLength))
                                 : ByteBuffer();
    if (platform::Outcome taken = LongEnough(block, kCommonBlockLength, "program common section"); !taken) {
        return taken;
    }
    pName = field.substr(0, field.find('\0'));
    DAT_C = block;
    SetCommonEXP();
    return {};
}

ByteBuffer ZR5ProgClass::PackCommon() const {
    using namespace ProgramSections;
    std::string field = pName.substr(0, std::min(pName.size(), kSentNameLength));
    // The name travels as plain bytes inside SysEx: printable ASCII and NUL padding only.
    for (char& ch : field) {
        if (ch != '\0' && (ch < 0x20 || ch > 0x7E)) ch = '?';
    }
    field.resize(kNameFieldLength, '\0');
    ByteBuffer payload = ByteBuffer::fromString(field);
    payload.append(PackPayload(DAT_C));
    return payload;
}

platform::Outcome ZR5ProgClass::Unpack_QH7(const ByteBuffer& section) {
    using namespace ProgramSections;
    ByteBuffer block = UnpackPayload(section);
    if (platform::Outcome taken = LongEnough(block, kOrganBlockLength, "organ-mode section"); !taken) return taken;
    DAT_K = std::move(block);
    return {};
}

ByteBuffer ZR5ProgClass::PackQH7() const { return ProgramSections::PackPayload(DAT_K); }

int ZR5ProgClass::SetQH7(int n, int v) {
    const OrganEdit edit = OrganCoding(n, v);
    if (n >= 0 && static_cast<std::size_t>(n) < DAT_K.size()) {
        DAT_K.setU8(static_cast<std::size_t>(n), edit.stored);
    }
    return edit.sent;
}
