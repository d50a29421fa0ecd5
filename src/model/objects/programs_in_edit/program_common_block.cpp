/*
 * Translates between the bytes of a program's common block and the integers the editors use,
 * driven by one table of parameter places. SetCommonEXP reads the block into CMN_E and the named
 * fields, CollectCommon writes them back, and SetCommonElement changes both sides for a single
 * edit. Bit fields share bytes, so they are written a whole byte at a time through ComposedByte.
 * Received sections are unpacked and checked for length before the program changes; a common
 * section is then expanded at once so that block and values agree. Organ-mode edits go straight
 * into the organ block's bytes.
 */
#include "model/objects/programs_in_edit/program_common_block.h"

#include <memory>
#include <string>
#include <utility>

#include "codec/object_kinds.h"
#include "model/core/name_fields.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/parameters/lfo_rate_coding.h"
#include "model/parameters/organ_parameter_description.h"
#include "model/parameters/program_common_description.h"
#include "model/parameters/program_sections.h"

namespace ProgramCommonBlock {

namespace {

using platform::ByteBuffer;
namespace pc = program_common_parameters;
using pc::Encoding;

// The named fields of the program that hold a row's value, besides CMN_E for the effect ids.
struct MemberRow {
    int number;
    int ZR5ProgClass::*field;
};


// CMN_E is passed to ComposedByte as a CommonValues, so the two sizes, written down separately,
// must stay equal.
static_assert(std::tuple_size_v<CommonValues> == ZR5ProgClass::kCommonElements);

constexpr bool isBitField(Encoding e) { return e == Encoding::Field || e == Encoding::InvertedField; }

// ---- byte access that stays inside the block ---------------------------------------------------

int byteAt(const ByteBuffer& block, int offset) {
    // A negative offset turns into a huge unsigned number and fails the same test, so it reads 0
    // like a byte past the end.
    return static_cast<std::size_t>(offset) < block.size() ? block.u8(static_cast<std::size_t>(offset)) : 0;
}

void setByte(ByteBuffer& block, int offset, int value) {
    if (static_cast<std::size_t>(offset) < block.size()) {
        block.setU8(static_cast<std::size_t>(offset), static_cast<std::uint8_t>(value & 0xFF));
    }
}

// Two's complement by hand: 127 stays 127, 128 becomes -128 and 250 becomes -6.
int asSigned(int byte) { return byte > 127 ? byte - 256 : byte; }

// ---- expansion ---------------------------------------------------------------------------------

// The value a row's place holds.
int expandedValue(const pc::BytePlace& b, const ByteBuffer& c) {
    const int byte = byteAt(c, b.byte);
    switch (b.encoding) {
        case Encoding::Signed:
        case Encoding::OutGain: return asSigned(byte);
        case Encoding::LfoMinRate: return lfo_rate_coding::decodeCommonMinRate(byte);
        case Encoding::LowBitOfByte: return byte % 2;
        // Bytes 1 and 44 give 256 + 44 = 300.
        case Encoding::Word16: return 256 * byte + byteAt(c, b.secondByte);
        // Shifts the field down to bit 0 and masks off its neighbours: byte 180 with first bit 4
        // and width 2 gives 11 & 3 = 3.
        case Encoding::Field: return (byte >> b.firstBit) & ((1 << b.width()) - 1);
        case Encoding::InvertedField: return ((byte >> b.firstBit) & 1) == 0 ? 1 : 0;
        default: return byte;  // Unsigned, NoneAble (255 stays 255), the members
    }
}

// ---- collection --------------------------------------------------------------------------------

void collectPair(ByteBuffer& c, int byte, int value) {
    setByte(c, byte, value / 256);
    setByte(c, byte + 1, value);  // value - 256 * (value div 256) keeps the same low 8 bits
}

void collectValue(const pc::BytePlace& b, int value, ByteBuffer& c) {
    switch (b.encoding) {
        case Encoding::Unsigned:
        case Encoding::Signed:
        case Encoding::Member:
        case Encoding::LayerCount: setByte(c, b.byte, value); break;  // low 8 bits: +256 when negative
        case Encoding::NoneAble:
        // A negative value is stored as 255, which a NoneAble row expands to 255, not back to the
        // negative number.
        case Encoding::LowBitOfByte: setByte(c, b.byte, value < 0 ? 255 : value); break;
        case Encoding::LfoMinRate: setByte(c, b.byte, lfo_rate_coding::encodeCommonMinRate(value)); break;
        case Encoding::OutGain:
            // The second byte carries only the sign: -6 is stored as 255 here and 250 below, and
            // expansion needs just the 250.
            setByte(c, b.secondByte, value < 0 ? 255 : 0);
            setByte(c, b.byte, value);
            break;
        case Encoding::Word16: collectPair(c, b.byte, value); break;
        case Encoding::Version:
        case Encoding::Field:
        case Encoding::InvertedField: break;  // read only; bit fields go with their byte
    }
}

}  // namespace

// One pass gathers in held the bits that belong to a parameter and in sum the values moved to
// those bits. With one four-bit field at bit 0 holding 5 and a block byte of 160, held is 15, the
// kept part is 160 and the result 165. The result can pass 255 when a value is too big for its
// field; setByte then cuts it to eight bits.
int ComposedByte(const ByteBuffer& block, const CommonValues& values, int byte) {
    unsigned held = 0;
    int sum = 0;
    for (const pc::ProgramCommonParameter& p : pc::kProgramCommonParameters) {
        if (p.block.byte != byte || !isBitField(p.block.encoding)) continue;
        held |= p.block.mask();
        const int value = values[static_cast<std::size_t>(p.number)];
        const bool inverted = p.block.encoding == Encoding::InvertedField;
        sum += (inverted ? (value != 1 ? 1 : 0) : value) * (1 << p.block.firstBit);
    }
    const int kept = byte == pc::kClearedSpareBitsByte ? 0 : static_cast<int>(~held & 0xFFu);
    return (byteAt(block, byte) & kept) + sum;
}

namespace {

// The bytes that hold bit fields, each once.
bool firstFieldOfItsByte(const pc::ProgramCommonParameter& p) {
    for (const pc::ProgramCommonParameter& q : pc::kProgramCommonParameters) {
        // Compares addresses, so p must be an element of the table itself, not a copy.
        if (&q == &p) return true;
        if (isBitField(q.block.encoding) && q.block.byte == p.block.byte) return false;
    }
    return true;
}

}  // namespace

// A switch stores and sends the same byte, but a plain parameter may differ: -3 is stored as 253
// and sent as -3. A number without a description is treated as plain.
OrganEdit OrganCoding(int n, int v) {
    using organ_parameters::Encoding;
    const organ_parameters::OrganParameter* p = organ_parameters::find(n);
    const Encoding encoding = p != nullptr ? p->encoding : Encoding::None;
    if (encoding == Encoding::InvertedSwitch) {  // on while the byte is 0
        const std::uint8_t b = v == 0 ? 255 : 0;
        return {b, b};
    }
    if (encoding == Encoding::Switch || encoding == Encoding::KeyClickSwitch) {
        // Exactly 1 counts as on; 2 or -1 gives 0.
        const std::uint8_t b = v == 1 ? 255 : 0;
        return {b, b};
    }
    return {static_cast<std::uint8_t>(v & 0xFF), v};
}

}  // namespace ProgramCommonBlock

// The effect ids are private fields of the program, so the table is the class's own.
int ZR5ProgClass::*ZR5ProgClass::memberOf(int number) {
    namespace pc = program_common_parameters;
    using ProgramCommonBlock::MemberRow;
    static constexpr MemberRow kMembers[] = {
        {pc::kMainCategory, &ZR5ProgClass::categoryMain_}, {pc::kSubCategory, &ZR5ProgClass::categorySub_},
        {pc::kVersionMajor, &ZR5ProgClass::versionMajor_}, {pc::kVersionMinor, &ZR5ProgClass::versionMinor_},
        {pc::kLayerCount, &ZR5ProgClass::layerCount_}, {pc::kInsertFx, &ZR5ProgClass::idInsert_},
        {pc::kAux1Fx, &ZR5ProgClass::idAux1_},            {pc::kAux2Fx, &ZR5ProgClass::idAux2_},
    };
    for (const MemberRow& m : kMembers) {
        if (m.number == number) return m.field;
    }
    // Null tells the callers that the value lives in CMN_E alone.
    return nullptr;
}

using namespace ProgramCommonBlock;

void ZR5ProgClass::SetCommonEXP() {
    const ByteBuffer& c = DAT_C;
    for (const pc::ProgramCommonParameter& p : pc::kProgramCommonParameters) {
        // Rows without a place in the block are skipped, so their CMN_E entries keep what they
        // held.
        if (!p.block.exists()) continue;
        const int value = expandedValue(p.block, c);
        int ZR5ProgClass::*field = memberOf(p.number);
        if (field) this->*field = value;
        // Effect ids are held twice, in the named field and in CMN_E; the other members go to
        // their field only, so their CMN_E entries are not refreshed here.
        if (!field || p.block.encoding == Encoding::Word16) commonElements_[static_cast<std::size_t>(p.number)] = value;
    }
    QH7on.value_ = byteAt(c, kOrganMarkerByte) == kOrganMarker;
    // Reads CMN_E, so it has to follow the loop that fills it.
    GlobalsON.value_ = CMN_E[pc::kGlobals] != 0;
}

void ZR5ProgClass::CollectCommon() {
    ByteBuffer& c = commonBlock_;
    for (const pc::ProgramCommonParameter& p : pc::kProgramCommonParameters) {
        if (!p.block.exists()) continue;
        if (isBitField(p.block.encoding)) {
            // ComposedByte covers all fields of the byte, so the later rows of that byte have
            // nothing left to write.
            if (firstFieldOfItsByte(p)) setByte(c, p.block.byte, ComposedByte(c, CMN_E, p.block.byte));
            continue;
        }
        int ZR5ProgClass::*field = memberOf(p.number);
        // The effect ids go from CMN_E into their named fields; the other members are written as they are.
        if (field && p.block.encoding == Encoding::Word16) this->*field = CMN_E[static_cast<std::size_t>(p.number)];
        // An id reaches the block through its named field, so the copy from CMN_E must come first
        // or the old id would be written.
        collectValue(p.block, field ? this->*field : CMN_E[static_cast<std::size_t>(p.number)], c);
    }
}

void ZR5ProgClass::SetCommonElement(ProgramInEditKey, int n, int held) {
    if (n < 0 || n >= kCommonElements) return;
    // Comes before the block is touched, because ComposedByte reads the new value from CMN_E. A
    // number in range but without a place in the block still gets this entry.
    commonElements_[static_cast<std::size_t>(n)] = held;
    const pc::ProgramCommonParameter* p = pc::find(n);
    if (p == nullptr || !p->block.exists()) return;
    if (int ZR5ProgClass::*field = memberOf(n)) this->*field = held;
    // The value's place in the block takes it too, as the block's collection would write it: a
    // bit field with the other fields of its byte.
    if (isBitField(p->block.encoding)) {
        setByte(commonBlock_, p->block.byte, ComposedByte(DAT_C, CMN_E, p->block.byte));
    } else {
        collectValue(p->block, held, commonBlock_);
    }
}

void ZR5ProgClass::CopyFrom_Common(ProgramInEditKey, const std::string& name, const ByteBuffer& block) {
    takeCommon(name, block);
}

// A short block is accepted, and its missing bytes expand to 0. The layer block flags stay as they
// are, unlike in Unpack_Common.
void ZR5ProgClass::takeCommon(const std::string& name, const ByteBuffer& block) {
    name_ = MacModule::WithoutPad(name);
    commonBlock_ = block;
    SetCommonEXP();
}

std::unique_ptr<ZR5ProgClass> ZR5ProgClass::WithCommon(const std::string& name, const ByteBuffer& block) {
    auto program = std::make_unique<ZR5ProgClass>();
    program->takeCommon(name, block);
    return program;
}

// Returns a program even when the section is refused; it is then still empty, so the caller has to
// look at taken.
std::unique_ptr<ZR5ProgClass> ZR5ProgClass::WithCommonSection(const ByteBuffer& section, platform::Outcome& taken) {
    auto program = std::make_unique<ZR5ProgClass>();
    taken = program->Unpack_Common(ProgramBlocksKey{}, section);
    return program;
}

platform::Outcome ZR5ProgClass::Unpack_Common(ProgramBlocksKey, const ByteBuffer& section) {
    using namespace ProgramSections;
    const std::string field = section.str(0, std::min<std::size_t>(section.size(), ObjectKinds::kNameLength));
    // A section with nothing behind the name field gives an empty block, which the length check
    // below turns down.
    const ByteBuffer block = section.size() > ObjectKinds::kNameLength
                                 ? UnpackPayload(section.mid(ObjectKinds::kNameLength, section.size() - ObjectKinds::kNameLength))
                                 : ByteBuffer();
    // Returns before any member is written, so a refused section also leaves a pending
    // awaitingInstrumentCommon_ set for the next one.
    if (platform::Outcome taken = LongEnough(block, kCommonBlockLength, "program common section"); !taken) {
        return taken;
    }
    std::string name = MacModule::WithoutPad(field);
    // Has to compare while name_ and commonBlock_ still hold the copied program. On a difference
    // the flags of all layers drop. The wait ends with the first accepted section, whether it
    // matched or not.
    if (awaitingInstrumentCommon_ && (name != pName || block != commonBlock_)) layerBlockCame_ = {};
    awaitingInstrumentCommon_ = false;
    name_ = std::move(name);
    commonBlock_ = block;
    SetCommonEXP();
    return {};
}

ByteBuffer ZR5ProgClass::PackCommon() const {
    using namespace ProgramSections;
    std::string field = MacModule::SendableName(MacModule::FixName(pName));
    // Pads to the exact field length, so the packed block starts where Unpack_Common looks for it.
    field.resize(ObjectKinds::kNameLength, '\0');
    ByteBuffer payload = ByteBuffer::fromString(field);
    payload.append(PackPayload(DAT_C));
    return payload;
}

platform::Outcome ZR5ProgClass::Unpack_QH7(ProgramBlocksKey, const ByteBuffer& section) {
    using namespace ProgramSections;
    ByteBuffer block = UnpackPayload(section);
    if (platform::Outcome taken = LongEnough(block, kOrganBlockLength, "organ-mode section"); !taken) return taken;
    organBlock_ = std::move(block);
    return {};
}

ByteBuffer ZR5ProgClass::PackQH7() const { return ProgramSections::PackPayload(DAT_K); }

int ZR5ProgClass::SetQH7(ProgramInEditKey, int n, int v) {
    const OrganEdit edit = OrganCoding(n, v);
    // With n outside the block, or the block empty, nothing is stored, yet the value to send is
    // still returned.
    if (n >= 0 && static_cast<std::size_t>(n) < DAT_K.size()) {
        organBlock_.setU8(static_cast<std::size_t>(n), edit.stored);
    }
    return edit.sent;
}
