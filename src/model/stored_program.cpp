/*
 * Reads, rewrites and packs a stored program held in one byte buffer, DATA, where a tail block is
 * found from the layer count and the lengths of the blocks before it. U_Format_PRG takes a file
 * record's bytes as they stand or lets readBlockForm assemble a program from packed sections in a
 * separate object. The imports unpack a section, then overwrite a fixed range through
 * writeUnpacked or swap a block of varying length through replaceBlock. Byte 60 has to agree with
 * the layer blocks present before a tail block is looked up.
 */
#include "model/stored_program.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

#include "files/decimal_text.h"
#include "files/tagged_records.h"
#include "midi/midi_codec.h"
#include "model/global_state.h"
#include "model/name_fields.h"
#include "model/object_name_field.h"
#include "model/object_store.h"
#include "model/packed_payload.h"

namespace {

using platform::ByteBuffer;

constexpr std::size_t kLayerCountByte = 60;
constexpr std::size_t kStampAt = 20;
// Bytes 25 to 157. The layer count (byte 60) lies inside, and byte 157 is also the first
// organ-mode byte, so writing the common block replaces both, and a later organ-mode import
// decides byte 157.
constexpr std::size_t kCommonAt = 25;
constexpr std::size_t kCommonLength = 133;
constexpr std::size_t kQH7At = 157;
constexpr std::size_t kQH7Length = 92;
constexpr std::size_t kLayerNameAt = 290;
constexpr std::size_t kLayerKeyMapAt = 142;
constexpr std::size_t kLeastRecordText = 100;
constexpr std::size_t kLeastCommonSection = 100;
constexpr int kTemplateProgram = 999;

// The size test comes first because std::equal reads as many characters of b as a has.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool isPlaceholderLayerName(const std::string& name) {
    return equalsIgnoringCase(name, "LayerNameHere0123456") || name == std::string(20, ' ');
}

// The name of the main store's key map of that id, made exactly 20 bytes; 20 NUL bytes when there
// is no such key map.
std::string keyMapName20(int id) {
    std::string name;
    const ZR5Class* store = Declaration_Module::ZR5OBJ;
    if (store && store->KeyMap.contains(id)) name = store->KeyMap[id].Name();
    MacModule::NameStrN(name, 20);
    return name;
}

ByteBuffer joined(std::initializer_list<const ByteBuffer*> parts) {
    std::vector<std::uint8_t> bytes;
    for (const ByteBuffer* part : parts) bytes.insert(bytes.end(), part->bytes().begin(), part->bytes().end());
    return ByteBuffer(std::move(bytes));
}

// A minimal whole program of one zero layer with empty tail blocks: the starting point of a
// block-form record when the main store holds no template program.
ByteBuffer skeletonProgram() {
    // With one layer the info block starts at 249 + 318 + 1 = 568. Two zero heads of 4 bytes count
    // no entries; with the 34 and 22 bytes behind them the program is 632 bytes long.
    const std::size_t info = ObjProgramClass::OF_Layer(1) + 1;
    ByteBuffer data(info + 4 + 4 + ObjProgramClass::Len_ARP() + ObjProgramClass::Len_PAD());
    data.setU8(kLayerCountByte, 1);
    return data;
}

ByteBuffer tailOf(const ByteBuffer& block, std::size_t from) {
    return from < block.size() ? block.mid(from, block.size() - from) : ByteBuffer();
}

std::string layerTag(std::string_view tag, int layer) { return std::string(tag) + DecimalText::padded(layer, 3); }

}  // namespace

std::string ObjProgramClass::Name() const { return ObjectNameField::read(DATA); }

void ObjProgramClass::ReName(const ByteBuffer& name) { ObjectNameField::write(DATA, name); }

void ObjProgramClass::NEW_Program() {
    const ZR5Class* store = Declaration_Module::ZR5OBJ;
    DATA = store ? store->Program[kTemplateProgram].DATA : ByteBuffer();
    ReName(ByteBuffer::fromString("INITIAL"));
}

// The ten bytes cover 20 to 29 and so reach into the common block. IMPORT_Common overwrites the
// last five, which is why it stamps after writing.
void ObjProgramClass::Stamp_Version() {
    static constexpr std::uint8_t kStamps[] = {0x5A, 0x52, 0x35, 4, 5, 0x5A, 0x52, 0x35, 3, 3};
    if (DATA.size() < kStampAt + sizeof kStamps) return;
    for (std::size_t i = 0; i < sizeof kStamps; ++i) DATA.setU8(kStampAt + i, kStamps[i]);
}

int ObjProgramClass::FUN_Layer_Count() const { return DATA.size() > kLayerCountByte ? DATA.u8(kLayerCountByte) : 0; }

// Changes the byte alone and moves no layer block. OF_Info and the offsets after it follow the new
// count at once, so blocks have to be inserted or removed to match.
void ObjProgramClass::Change_Layer_Count(int count) {
    if (DATA.size() > kLayerCountByte) DATA.setU8(kLayerCountByte, static_cast<std::uint8_t>(count));
}

// 4 bytes of head, then per entry an 8-byte head and its text. The entry count and the text
// lengths are read from their low bytes only.
std::size_t ObjProgramClass::Len_Info() const {
    const std::size_t o = OF_Info();
    const int entries = byteAt(o + 3);
    std::size_t p = 4;
    // Byte 7 of an entry head is the text length: two entries with texts of 5 and 0 bytes give 4 +
    // 13 + 8 = 25. Past the end of DATA, byteAt gives 0.
    for (int i = 0; i < entries; ++i) p += 8 + byteAt(o + p + 7);
    return p;
}

// Bytes 2 and 3 of the head hold the entry count, high byte first: the values 1 and 2 there mean
// 258 entries, a length of 4 + 4 * 258 = 1036.
std::size_t ObjProgramClass::Len_VPS() const {
    const std::size_t o = OF_VPS();
    return 4 + 4 * (256 * static_cast<std::size_t>(byteAt(o + 2)) + byteAt(o + 3));
}

void ObjProgramClass::Stamp_Version_Info() {
    const std::size_t o = OF_Info();
    if (DATA.size() < o + 2) return;
    DATA.setU8(o, 1);
    DATA.setU8(o + 1, 2);
}

ByteBuffer ObjProgramClass::copyRange(std::size_t offset, std::size_t length) const {
    if (offset >= DATA.size()) return {};
    return DATA.mid(offset, std::min(length, DATA.size() - offset));
}

ByteBuffer ObjProgramClass::GET_Common() const { return copyRange(kCommonAt, kCommonLength); }
ByteBuffer ObjProgramClass::GET_QH7() const { return copyRange(kQH7At, kQH7Length); }
ByteBuffer ObjProgramClass::GET_Info() const { return copyRange(OF_Info(), Len_Info()); }
ByteBuffer ObjProgramClass::GET_VPS() const { return copyRange(OF_VPS(), Len_VPS()); }
ByteBuffer ObjProgramClass::GET_ARP() const { return copyRange(OF_ARP(), Len_ARP()); }
ByteBuffer ObjProgramClass::GET_PAD() const { return copyRange(OF_PAD(), Len_PAD()); }

ByteBuffer ObjProgramClass::GET_Layer(int layer) const {
    if (!OK() || layer < 0) return {};
    ByteBuffer block = copyRange(OF_Layer(layer), kLayerLength);
    if (block.size() < kLayerNameAt + ObjectNameField::kLength) return block;
    // The name is filled in on the copy; DATA keeps its placeholder.
    if (isPlaceholderLayerName(block.str(kLayerNameAt, ObjectNameField::kLength))) {
        block.setStr(kLayerNameAt, keyMapName20(block.u16(kLayerKeyMapAt)));
    }
    return block;
}

ByteBuffer ObjProgramClass::EXPORT_Common() const {
    if (!OK()) return {};
    const ByteBuffer name = copyRange(0, ObjectNameField::kLength);
    const ByteBuffer packed = MIDI_codec_Module::Data_Pack(GET_Common());
    return joined({&name, &packed});
}

// All checks come before the first write, so a refusal leaves DATA untouched. Nothing is resized:
// the target range must already exist, and unpacked bytes beyond length are ignored.
bool ObjProgramClass::writeUnpacked(std::size_t offset, std::size_t length, const ByteBuffer& packed) {
    if (!OK() || DATA.size() < offset + length) return false;
    const ByteBuffer unpacked = PackedPayload::unpack(packed);
    if (unpacked.size() < length) return false;
    for (std::size_t i = 0; i < length; ++i) DATA.setU8(offset + i, unpacked.u8(i));
    return true;
}

// The block also replaces the layer count in byte 60 while the layer blocks stay as they are.
// readBlockForm therefore takes that count out and puts 1 back before it touches a layer.
bool ObjProgramClass::IMPORT_Common(const ByteBuffer& block) {
    if (!writeUnpacked(kCommonAt, kCommonLength, tailOf(block, ObjectNameField::kLength))) return false;
    ReName(block.mid(0, std::min(block.size(), ObjectNameField::kLength)));
    Stamp_Version();
    return true;
}

bool ObjProgramClass::IMPORT_QH7(const ByteBuffer& block) { return writeUnpacked(kQH7At, kQH7Length, block); }

// The check is for room in DATA, not for a layer under the count, so a new layer has to be
// inserted before it is imported.
bool ObjProgramClass::IMPORT_Layer(int layer, const ByteBuffer& block) {
    return layer >= 0 && writeUnpacked(OF_Layer(layer), kLayerLength, block);
}

// Puts the block in the place of the oldLength bytes at offset; the bytes behind move with it.
bool ObjProgramClass::replaceBlock(std::size_t offset, std::size_t oldLength, const ByteBuffer& block) {
    if (DATA.size() < offset) return false;
    const ByteBuffer head = DATA.mid(0, offset);
    const ByteBuffer tail = tailOf(DATA, offset + oldLength);
    DATA = joined({&head, &block, &tail});
    return true;
}

bool ObjProgramClass::IMPORT_Info(const ByteBuffer& payload) {
    const std::size_t o = OF_Info();
    if (!OK() || DATA.size() < o) return false;
    const ByteBuffer unpacked = PackedPayload::unpack(payload);
    if (unpacked.size() < 4) return false;
    // The first 4 unpacked bytes are not stored. Len_Info still measures the old block here, and
    // the stamp goes over the new head afterwards.
    replaceBlock(o, Len_Info(), tailOf(unpacked, 4));
    Stamp_Version_Info();
    return true;
}

bool ObjProgramClass::IMPORT_VirPar(const ByteBuffer& payload) {
    const std::size_t o = OF_VPS();
    if (!OK() || DATA.size() < o) return false;
    const ByteBuffer unpacked = PackedPayload::unpack(payload);
    if (unpacked.size() < 4) return false;
    return replaceBlock(o, Len_VPS(), tailOf(unpacked, 4));
}

void ObjProgramClass::Layer_Insert(int layer) {
    const int count = FUN_Layer_Count();
    if (count >= kMaxLayers || !OK()) return;
    const int k = std::clamp(layer, 0, count);
    // GET_Layer delivers the copy with a placeholder name already filled in. With 2 layers, a
    // request for layer 5 becomes k = 2: the copy goes in at 249 + 636 = 885, and the tail blocks
    // move up by 318.
    const ByteBuffer copy = GET_Layer(0);
    if (copy.size() != kLayerLength || DATA.size() < OF_Layer(k)) return;
    replaceBlock(OF_Layer(k), 0, copy);
    Change_Layer_Count(count + 1);
}

void ObjProgramClass::Layer_Delete(int layer) {
    const int count = FUN_Layer_Count();
    if (count < 2 || !OK()) return;
    // With 3 layers, layer 9 becomes k = 2: bytes 885 to 1202 go and the tail blocks close up.
    const int k = std::clamp(layer, 0, count - 1);
    if (DATA.size() < OF_Layer(k) + kLayerLength) return;
    replaceBlock(OF_Layer(k), kLayerLength, ByteBuffer());
    Change_Layer_Count(count - 1);
}

// The default program of a block-form record, reduced to one layer: the main store's program 999
// when it holds a whole program, otherwise a minimal program of one zero layer.
void ObjProgramClass::startFromTemplate() {
    NEW_Program();
    const int count = FUN_Layer_Count();
    // Reaching OF_Info shows that the counted layer blocks are all there. The loop below relies on
    // it: Layer_Delete does nothing when the last block is incomplete, and the count would then
    // stay above 1.
    if (count < 1 || count > kMaxLayers || DATA.size() < OF_Info()) {
        DATA = skeletonProgram();
        Stamp_Version();
        Stamp_Version_Info();
        ReName(ByteBuffer::fromString("INITIAL"));
    }
    while (FUN_Layer_Count() > 1) Layer_Delete(FUN_Layer_Count() - 1);
}

// Rebuilds the program from packed sections. The layer count of the record decides how many layer
// blocks the program ends with (1 to 32): the default program is cut to one layer first, and each
// further layer is inserted before it is imported, so count and blocks stay in step.
bool ObjProgramClass::readBlockForm(const std::string& text) {
    using ZR5_File_Module::GET_DATA_FROM_FILE;
    const std::string common = GET_DATA_FROM_FILE("Prog*Comm>", "<Prog*Comm", text);
    if (common.size() < kLeastCommonSection) return false;
    ObjProgramClass work;
    work.startFromTemplate();
    if (!work.IMPORT_Common(ByteBuffer::fromString(common))) return false;
    // The count has just come in with the common block; 0 becomes 1 and 40 becomes 32. DATA still
    // holds one layer block, so the byte returns to 1: with 3 in it, OF_Info would give 1204
    // instead of 568.
    const int layers = std::clamp(work.FUN_Layer_Count(), 1, kMaxLayers);
    work.Change_Layer_Count(1);

    const std::string qh7 = GET_DATA_FROM_FILE("QH7**Data>000", "<QH7**Data000", text);
    if (!qh7.empty() && !work.IMPORT_QH7(ByteBuffer::fromString(qh7))) return false;
    for (int k = 0; k < layers; ++k) {
        // Here k equals the present count, so the insertion appends. The new block starts as a
        // copy of layer 0 and stays one when the record has no section for layer k.
        if (k > 0) work.Layer_Insert(k);
        const std::string layer = GET_DATA_FROM_FILE(layerTag("Layer*Dat>", k), layerTag("<Layer*Dat", k), text);
        if (!layer.empty() && !work.IMPORT_Layer(k, ByteBuffer::fromString(layer))) return false;
    }
    const std::string info = GET_DATA_FROM_FILE("<InfoPages", "InfoPages>", text);
    if (!info.empty() && !work.IMPORT_Info(ByteBuffer::fromString(info))) return false;
    const std::string table = GET_DATA_FROM_FILE("<VirParTab", "VirParTab>", text);
    if (!table.empty() && !work.IMPORT_VirPar(ByteBuffer::fromString(table))) return false;
    // DATA is replaced once the sections are in, so the refusals above leave the stored program as
    // it was.
    DATA = std::move(work.DATA);
    return true;
}

bool ObjProgramClass::U_Format_PRG(const ByteBuffer& record) {
    // A short text counts as success with DATA unchanged, so true does not prove that a program
    // was read.
    if (record.size() < kLeastRecordText) return true;
    const std::string text = record.toString();
    if (text.find("Prog_Dat*>") == std::string::npos) return readBlockForm(text);
    // A byte-form record without its inner end tag is damaged: the program keeps its bytes.
    const std::string bytes = ZR5_File_Module::GET_DATA_FROM_FILE("Prog_Dat*>", "<Prog_Dat*", text);
    if (bytes.empty()) return false;
    DATA = ByteBuffer::fromString(bytes);
    return true;
}
