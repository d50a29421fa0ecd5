// The info-page and virtual-parameter-table sections of the program in edit: the block behind a
// 4-byte size header, packed 7-in-8 with its F7.

#include "model/program_in_edit.h"
#include "model/program_sections.h"

namespace {

using platform::ByteBuffer;

constexpr std::size_t kSizeHeader = 4;

ByteBuffer packWithHeader(const ByteBuffer& block) {
    ByteBuffer framed{0, 0, static_cast<std::uint8_t>((block.size() / 256) & 0xFF),
                      static_cast<std::uint8_t>(block.size() % 256)};
    framed.append(block);
    return ProgramSections::PackPayload(framed);
}

ByteBuffer blockBehindHeader(const ByteBuffer& section) {
    const ByteBuffer unpacked = ProgramSections::UnpackPayload(section);
    if (unpacked.size() < kSizeHeader) return {};
    return unpacked.mid(kSizeHeader, unpacked.size() - kSizeHeader);
}

}  // namespace

ByteBuffer ZR5ProgClass::Pack_Info() const { return packWithHeader(DAT_I); }

ByteBuffer ZR5ProgClass::Pack_VPS() const { return packWithHeader(DAT_VPS); }

void ZR5ProgClass::Unpack_Info(const ByteBuffer& section) { DAT_I = blockBehindHeader(section); }

void ZR5ProgClass::Unpack_VPTB(const ByteBuffer& section) { DAT_VPS = blockBehindHeader(section); }
