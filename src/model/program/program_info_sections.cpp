// The info-page and virtual-parameter-table sections of the program in edit: the block behind a
// 4-byte size header, packed 7-in-8 with its F7.
//
// A received section is checked before it is taken, because the stored form places the blocks
// after it by the lengths these blocks state: the header's length must be the length of the block
// behind it, and the block's entries must fill it exactly (an info page is an 8-byte head and the
// text whose length head bytes 6-7 give; a table entry is 4 bytes). An empty block is whole.

#include <string>

#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/parameters/program_sections.h"

namespace {

using platform::ByteBuffer;
using platform::Outcome;

constexpr std::size_t kSizeHeader = 4;
using ProgramSections::kBlockHead;
using ProgramSections::kInfoEntryHead;
using ProgramSections::kTableEntry;

const std::string kInfoWhat = "The info pages";
const std::string kTableWhat = "The virtual parameter table";

ByteBuffer packWithHeader(const ByteBuffer& block) {
    ByteBuffer framed{0, 0, static_cast<std::uint8_t>((block.size() / 256) & 0xFF),
                      static_cast<std::uint8_t>(block.size() % 256)};
    framed.append(block);
    return ProgramSections::PackPayload(framed);
}

// Whether the info pages the block counts fill it exactly.
bool infoEntriesFill(const ByteBuffer& block) {
    const std::size_t count = block.u16(2, platform::ByteOrder::BigEndian);
    std::size_t at = kBlockHead;
    for (std::size_t i = 0; i < count; ++i) {
        if (at + kInfoEntryHead > block.size()) return false;
        at += kInfoEntryHead + block.u16(at + 6, platform::ByteOrder::BigEndian);
    }
    return at == block.size();
}

bool tableEntriesFill(const ByteBuffer& block) {
    return block.size() == kBlockHead + kTableEntry * block.u16(2, platform::ByteOrder::BigEndian);
}

// The block of a section, or the problem why the section is damaged.
Outcome blockOf(const ByteBuffer& section, const std::string& what, bool (*entriesFill)(const ByteBuffer&),
                ByteBuffer& block) {
    const ByteBuffer unpacked = ProgramSections::UnpackPayload(section);
    if (unpacked.size() < kSizeHeader) {
        return Outcome::failed(what + " were refused: the section holds " + std::to_string(unpacked.size()) +
                               " bytes, fewer than its 4-byte size header");
    }
    block = unpacked.mid(kSizeHeader, unpacked.size() - kSizeHeader);
    const std::size_t stated = unpacked.u8(2) * 256u + unpacked.u8(3);
    if (stated != block.size()) {
        return Outcome::failed(what + " were refused: the header says " + std::to_string(stated) +
                               " bytes, the section carries " + std::to_string(block.size()));
    }
    if (!block.empty() && (block.size() < kBlockHead || !entriesFill(block)))
        return Outcome::failed(what + " were refused: the entries do not fill the block");
    return {};
}

}  // namespace

ByteBuffer ZR5ProgClass::Pack_Info() const { return packWithHeader(DAT_I); }

ByteBuffer ZR5ProgClass::Pack_VPS() const { return packWithHeader(DAT_VPS); }

Outcome ZR5ProgClass::CheckInfoSection(const ByteBuffer& section) {
    ByteBuffer block;
    return blockOf(section, kInfoWhat, infoEntriesFill, block);
}

Outcome ZR5ProgClass::CheckVPSSection(const ByteBuffer& section) {
    ByteBuffer block;
    return blockOf(section, kTableWhat, tableEntriesFill, block);
}

Outcome ZR5ProgClass::Unpack_Info(ProgramBlocksKey, const ByteBuffer& section) {
    ByteBuffer block;
    if (Outcome checked = blockOf(section, kInfoWhat, infoEntriesFill, block); !checked) return checked;
    info_ = block;
    return {};
}

Outcome ZR5ProgClass::Unpack_VPTB(ProgramBlocksKey, const ByteBuffer& section) {
    ByteBuffer block;
    if (Outcome checked = blockOf(section, kTableWhat, tableEntriesFill, block); !checked) return checked;
    DAT_VPS.value_ = block;
    return {};
}
