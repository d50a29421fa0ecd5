// The blocks behind a stored program's layers: the info pages, the virtual parameter table, the
// arpeggiator and pad blocks, their transfer forms, and the DSP block values of a layer.
//
// The lengths of the info block and of the virtual parameter table come from their own 16-bit
// counts (the entry count, and the text length in each info entry head), the same fields the
// program in edit and the info-page editor use, so an info block of 256 entries or more, or with a
// text of 256 bytes or more, does not move the blocks behind it.

#include <algorithm>
#include <optional>

#include "codec/midi_codec.h"
#include "model/algorithm/algorithm_model.h"
#include "model/core/packed_payload.h"
#include "model/objects/programs_in_edit/dsp_modulation_tables.h"
#include "model/objects/store/stored_program.h"
#include "model/parameters/program_sections.h"

namespace {

using platform::ByteBuffer;

using ProgramSections::kBlockHead;
constexpr std::size_t kCountAt = 2;
using ProgramSections::kInfoEntryHead;
constexpr std::size_t kTextLengthAt = 6;
using ProgramSections::kTableEntry;
using ProgramSections::kTransferHead;

int wordIn(const ByteBuffer& block, std::size_t at) {
    const auto byte = [&block](std::size_t i) { return i < block.size() ? block.u8(i) : 0; };
    return 256 * byte(at) + byte(at + 1);
}

// The length an info block's counts give, walking its entries from `at` in `data`; the walk stops
// at the end of the data.
std::size_t infoLength(const ByteBuffer& data, std::size_t at) {
    const int entries = wordIn(data, at + kCountAt);
    std::size_t p = kBlockHead;
    for (int i = 0; i < entries && at + p < data.size(); ++i) {
        p += kInfoEntryHead + static_cast<std::size_t>(wordIn(data, at + p + kTextLengthAt));
    }
    return p;
}

std::size_t tableLength(const ByteBuffer& data, std::size_t at) {
    return kBlockHead + kTableEntry * static_cast<std::size_t>(wordIn(data, at + kCountAt));
}

bool tableBlockWhole(const ByteBuffer& block) {
    return block.size() >= kBlockHead && tableLength(block, 0) == block.size();
}

// The block of a transfer form: the payload unpacked, without its 4-byte header. Nothing when the
// payload holds no header or the block is not whole. A header with no block behind it (how a
// program in edit without info pages or table writes them) is the empty block of a head of zeros,
// as the stored form holds it.
std::optional<ByteBuffer> transferBlock(const ByteBuffer& payload, bool (*whole)(const ByteBuffer&)) {
    const ByteBuffer unpacked = PackedPayload::unpack(payload);
    if (unpacked.size() < kTransferHead) return std::nullopt;
    ByteBuffer block = unpacked.mid(kTransferHead, unpacked.size() - kTransferHead);
    if (block.empty()) block = ByteBuffer(kBlockHead);
    if (!whole(block)) return std::nullopt;
    return block;
}

}  // namespace

// Whether the block's counts give exactly its length: every entry head lies inside the block and
// the last entry ends where the block ends.
bool ObjProgramClass::wholeInfoBlock(const ByteBuffer& block) {
    if (block.size() < kBlockHead) return false;
    const int entries = wordIn(block, kCountAt);
    std::size_t p = kBlockHead;
    for (int i = 0; i < entries; ++i) {
        if (p + kInfoEntryHead > block.size()) return false;
        p += kInfoEntryHead + static_cast<std::size_t>(wordIn(block, p + kTextLengthAt));
    }
    return p == block.size();
}

std::size_t ObjProgramClass::Len_Info() const { return infoLength(DATA, OF_Info()); }

std::size_t ObjProgramClass::Len_VPS() const { return tableLength(DATA, OF_VPS()); }

void ObjProgramClass::Stamp_Version_Info() {
    const std::size_t o = OF_Info();
    if (DATA.size() < o + 2) return;
    DATA.setU8(o, 1);
    DATA.setU8(o + 1, 2);
}

ByteBuffer ObjProgramClass::GET_VPS() const { return OK() ? copyRange(OF_VPS(), Len_VPS()) : ByteBuffer(); }
ByteBuffer ObjProgramClass::GET_ARP() const { return OK() ? copyRange(OF_ARP(), Len_ARP()) : ByteBuffer(); }
ByteBuffer ObjProgramClass::GET_PAD() const { return OK() ? copyRange(OF_PAD(), Len_PAD()) : ByteBuffer(); }

ByteBuffer ObjProgramClass::transferForm(std::size_t offset, std::size_t length) const {
    if (!OK()) return {};
    const ByteBuffer block = copyRange(offset, length);
    ByteBuffer framed{0, 0, static_cast<std::uint8_t>((block.size() / 256) & 0xFF),
                      static_cast<std::uint8_t>(block.size() % 256)};
    framed.append(block);
    return MIDI_codec_Module::Data_Pack(framed);
}

ByteBuffer ObjProgramClass::PACK_Info_Data() const { return transferForm(OF_Info(), Len_Info()); }

ByteBuffer ObjProgramClass::PACK_VirTable_Data() const { return transferForm(OF_VPS(), Len_VPS()); }

bool ObjProgramClass::IMPORT_Info(const ByteBuffer& payload) {
    const std::size_t o = OF_Info();
    if (!OK() || DATA.size() < o) return false;
    const std::optional<ByteBuffer> block = transferBlock(payload, wholeInfoBlock);
    if (!block) return false;
    if (!replaceBlock(o, Len_Info(), *block)) return false;
    Stamp_Version_Info();
    return true;
}

bool ObjProgramClass::IMPORT_VirPar(const ByteBuffer& payload) {
    const std::size_t o = OF_VPS();
    if (!OK() || DATA.size() < o) return false;
    const std::optional<ByteBuffer> block = transferBlock(payload, tableBlockWhole);
    if (!block) return false;
    return replaceBlock(o, Len_VPS(), *block);
}

int ObjProgramClass::modBox(int box, int layer, int slot) const {
    if (layer < 0) return 0;
    const int functionByte = ModToVP_module::kFunctionByte[static_cast<std::size_t>(box)];
    const std::size_t function = OF_Layer(layer) + static_cast<std::size_t>(functionByte);
    const auto signedAt = [this](std::size_t at) { return byteAt(at) >= 128 ? byteAt(at) - 256 : byteAt(at); };
    if (slot >= 0 && slot <= 10) return signedAt(function + 1 + static_cast<std::size_t>(slot));
    if (slot == ModToVP_module::kHighSlot) return signedAt(function + 14);
    if (slot == ModToVP_module::kFunctionSlot) return Alg_Fun_Module::AlgFU(byteAt(function));
    return 0;
}

int ObjProgramClass::get_Mod_A_Box(int layer, int slot) const { return modBox(0, layer, slot); }
int ObjProgramClass::get_Mod_B_Box(int layer, int slot) const { return modBox(1, layer, slot); }
int ObjProgramClass::get_Mod_C_Box(int layer, int slot) const { return modBox(2, layer, slot); }
int ObjProgramClass::get_Mod_D_Box(int layer, int slot) const { return modBox(3, layer, slot); }
