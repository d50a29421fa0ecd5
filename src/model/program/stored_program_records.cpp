// The data-file records of a stored program: the byte form that the writers produce, and the
// readers of the byte form and of the older block form (one packed section per block, as the
// program in edit writes its record).

#include <algorithm>
#include <string_view>

#include "codec/decimal_text.h"
#include "codec/object_kinds.h"
#include "codec/record_tags.h"
#include "codec/record_text.h"
#include "model/core/object_name_field.h"
#include "model/core/packed_payload.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/objects/store/stored_program.h"
#include "model/parameters/program_sections.h"
#include "codec/block_form_sections.h"

namespace {

using platform::ByteBuffer;

constexpr std::size_t kLeastCommonSection = 100;
constexpr std::size_t kLayerCountInCommon = 35;
constexpr int kOrganFallbackProgram = 1;
constexpr std::uint8_t kStoredProgramStamp[] = {0x5A, 0x52, 0x35, 4, 5};

// The record Format_PRG writes for an empty cell: it holds no program.
bool holdsNoProgram(std::string_view text) {
    const RecordTags::TagPair& inner = RecordTags::kProgramBytes;
    return text.size() == inner.start.size() + inner.end.size() && text.starts_with(inner.start) &&
           text.ends_with(inner.end);
}

// Whether a record is in the byte form: its inner tags and the program's bytes between them, by its
// structure (it starts with the inner start tag), not by a search of its text, whose sections'
// bytes may spell any tag. Every other record is read as the block form.
bool byteForm(std::string_view text) { return text.starts_with(RecordTags::kProgramBytes.start); }

ByteBuffer unpacked(const std::string& packed) { return PackedPayload::unpack(ByteBuffer::fromString(packed)); }

// The new program (NEW_Program, always whole) cut to its first layer: its head, layer 0 and the
// blocks behind its layers.
ObjProgramClass oneLayerTemplate() {
    ObjProgramClass work;
    work.NEW_Program();
    const std::size_t tail = ObjProgramClass::OF_Layer(work.FUN_Layer_Count());
    ByteBuffer cut = work.DATA.mid(0, ObjProgramClass::OF_Layer(1));
    cut.append(work.DATA.mid(tail, work.DATA.size() - tail));
    work.DATA = std::move(cut);
    work.Change_Layer_Count(1);
    return work;
}

}  // namespace

std::string ObjProgramClass::Format_PRG(int id) const {
    std::string text;
    AppendRecord(text, id);
    return text;
}

void ObjProgramClass::AppendRecord(std::string& text, int id) const {
    const std::string digits = DecimalText::padded(id, 4);
    RecordText::appendJoined(text, {RecordTags::kProgram.start, digits, RecordTags::kProgramBytes.start,
                                    RecordText::bytesOf(DATA.data(), DATA.size()), RecordTags::kProgramBytes.end,
                                    RecordTags::kProgram.end, digits});
}

std::optional<std::string> ObjProgramClass::Format_LIB(int index) const {
    const std::string digits = DecimalText::padded(index, static_cast<int>(kLibraryIndexDigits));
    const std::string end = std::string(RecordTags::kProgramLibrary.end) + digits;
    const std::string bytes = DATA.toString();
    if (bytes.find(end) != std::string::npos) return std::nullopt;
    return std::string(RecordTags::kProgramLibrary.start) + digits + bytes + end;
}

std::optional<ObjProgramClass::LibraryEndTag> ObjProgramClass::HeldLibraryEndTag() const {
    const std::string bytes = DATA.toString();
    const std::string_view tag = RecordTags::kProgramLibrary.end;
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t at = bytes.find(tag); at != std::string::npos; at = bytes.find(tag, at + 1)) {
        const std::size_t digits = at + tag.size();
        if (digits + kLibraryIndexDigits > bytes.size()) break;
        if (std::all_of(bytes.begin() + static_cast<std::ptrdiff_t>(digits),
                        bytes.begin() + static_cast<std::ptrdiff_t>(digits + kLibraryIndexDigits), isDigit)) {
            return LibraryEndTag{at, bytes.substr(at, tag.size() + kLibraryIndexDigits)};
        }
    }
    return std::nullopt;
}

bool ObjProgramClass::U_Format_PRG(const ByteBuffer& record) {
    return U_Format_PRG(RecordText::bytesOf(record.data(), record.size()));
}

// Reads the record text where it stands: only the bytes kept are copied.
bool ObjProgramClass::U_Format_PRG(std::string_view record) {
    const std::string_view text = RecordText::insideRecord(record, RecordTags::kProgram.start, RecordTags::kProgram.end);
    if (holdsNoProgram(text)) return true;
    return byteForm(text) ? readByteForm(text) : readBlockForm(text);
}

// The record is the inner tags and the bytes between them, so a program whose own bytes hold the
// end tag comes back whole. A record without its end tag at its end, or with bytes too short to be
// a program, is damaged: the program keeps its bytes.
bool ObjProgramClass::readByteForm(std::string_view text) {
    const std::optional<std::string_view> bytes =
        RecordText::innerBytes(text, RecordTags::kProgramBytes.start, RecordTags::kProgramBytes.end);
    if (!bytes || bytes->size() < kLeastLength) return false;
    DATA.assign(*bytes);
    return true;
}

// Rebuilds the program on the template program cut to one layer. The record's layer count decides
// how many layer blocks the program ends with: each layer after the first is inserted (a copy of
// layer 0) before its section is imported, so count and blocks stay in step. A layer without a
// section keeps that copy (the template's layer 0 for layer 0).
bool ObjProgramClass::readBlockForm(std::string_view text) {
    const BlockFormSections sections(text, BlockFormSections::programKinds());
    // Bytes outside every section (an inner byte block behind the sections among them) belong to no
    // part of the program and would be lost when its record is written again: the record is damaged.
    if (!sections.allPlaced()) return false;
    const std::string common = sections.common();
    if (common.size() < kLeastCommonSection) return false;
    ObjProgramClass work = oneLayerTemplate();
    if (!work.IMPORT_Common(ByteBuffer::fromString(common))) return false;
    // Each section's reader takes its block's bytes; a section that holds more (data behind them or
    // behind its F7) would lose them when the program's record is written again: damaged.
    if (!BlockFormSections::takenWhole(common, ObjectKinds::kNameLength, kCommonLength)) return false;
    const int layers = work.FUN_Layer_Count();
    if (layers > kMaxLayers) return false;
    work.Change_Layer_Count(1);

    const std::string organ = sections.section(RecordTags::kProgramOrgan);
    if (!organ.empty() && !work.IMPORT_QH7(ByteBuffer::fromString(organ))) return false;
    if (!BlockFormSections::takenWhole(organ, 0, kQH7Length)) return false;
    for (int k = 0; k < layers; ++k) {
        if (k > 0) work.Layer_Insert(k);
        const std::string layer = sections.layer(k);
        if (!layer.empty() && !work.IMPORT_Layer(k, ByteBuffer::fromString(layer))) return false;
        if (!BlockFormSections::takenWhole(layer, 0, kLayerLength)) return false;
    }
    if (layers == 0) {
        if (!work.replaceBlock(OF_Layer(0), kLayerLength, ByteBuffer())) return false;
        work.Change_Layer_Count(0);
    }
    const std::string info = sections.section(RecordTags::kProgramInfo);
    if (!info.empty() && !work.IMPORT_Info(ByteBuffer::fromString(info))) return false;
    if (!BlockFormSections::takenWhole(info, 0, ProgramSections::kTransferHead + work.Len_Info())) return false;
    const std::string table = sections.section(RecordTags::kProgramTable);
    if (!table.empty() && !work.IMPORT_VirPar(ByteBuffer::fromString(table))) return false;
    if (!BlockFormSections::takenWhole(table, 0, ProgramSections::kTransferHead + work.Len_VPS())) return false;
    // The program in edit writes its arpeggiator and pad blocks as parts of their own; a record
    // without them keeps the new program's blocks.
    const std::string arp = sections.section(RecordTags::kProgramArp);
    if (!arp.empty() && !work.writeUnpacked(work.OF_ARP(), Len_ARP(), ByteBuffer::fromString(arp))) return false;
    const std::string pad = sections.section(RecordTags::kProgramPad);
    if (!pad.empty() && !work.writeUnpacked(work.OF_PAD(), Len_PAD(), ByteBuffer::fromString(pad))) return false;
    if (!BlockFormSections::takenWhole(arp, 0, Len_ARP())) return false;
    if (!BlockFormSections::takenWhole(pad, 0, Len_PAD())) return false;
    // A section no part of the program took (one that stands twice, a layer beyond the layer count)
    // would be lost when its record is written again, and its reading would hang on the order of
    // the sections: the record is damaged.
    if (!sections.allTaken()) return false;
    DATA = std::move(work.DATA);
    return true;
}

bool ObjProgramClass::U_Format_PRG_Old(const ByteBuffer& record) {
    const std::string text = record.toString();
    if (byteForm(text)) return true;
    const BlockFormSections sections(text, BlockFormSections::programKinds());
    const std::string common = sections.common();
    if (common.size() < kLeastCommonSection) return false;
    const ByteBuffer body = unpacked(common.substr(ObjectKinds::kNameLength));
    if (body.size() < kCommonLength) return false;

    ByteBuffer organ;
    const std::string organSection = sections.section(RecordTags::kProgramOrgan);
    if (!organSection.empty()) {
        organ = unpacked(organSection);
    } else if (const ZR5Class* store = editState().ZR5OBJ) {
        const ByteBuffer& fallback = store->Program[kOrganFallbackProgram].DATA;
        if (fallback.size() >= kQH7At + kQH7Length) organ = fallback.mid(kQH7At, kQH7Length);
    }
    if (organ.size() < kQH7Length) return false;

    const int layers = body.u8(kLayerCountInCommon);
    if (layers > kMaxLayers) return false;
    ByteBuffer data = ByteBuffer::fromString(common.substr(0, ObjectKinds::kNameLength));
    for (std::uint8_t byte : kStoredProgramStamp) data.append(byte);
    data.append(body.mid(0, kCommonLength - 1));
    data.append(organ.mid(0, kQH7Length));
    for (int k = 0; k < layers; ++k) {
        const ByteBuffer layer = unpacked(sections.layer(k));
        if (layer.size() < kLayerLength) return false;
        data.append(layer.mid(0, kLayerLength));
    }
    DATA = std::move(data);
    return true;
}
