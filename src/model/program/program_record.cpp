// The program in edit in other forms: the stored form of a program (taken from a stored program
// and rendered back), and the data-file record in the block form.

#include <algorithm>
#include <string_view>

#include "codec/decimal_text.h"
#include "codec/object_kinds.h"
#include "codec/record_tags.h"
#include "codec/tagged_records.h"
#include "model/core/name_fields.h"
#include "model/core/object_name_field.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_common_block.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/stored_program.h"
#include "model/parameters/program_sections.h"
#include "codec/block_form_sections.h"

namespace {

using platform::ByteBuffer;

constexpr std::uint8_t kProgramStamp[] = {0x5A, 0x52, 0x35, 4, 5};
constexpr std::size_t kArpLength = 34;
constexpr std::size_t kPadLength = 22;
constexpr std::size_t kEmptyHead = 4;  // an info block or table with no entries

// The layers a program in edit carries into its other forms: its layer count, at most the 32
// layers of a program.
int carriedLayers(int count) { return std::clamp(count, 0, ObjProgramClass::kMaxLayers); }

// Appends `length` bytes of the block from byte `from` on, filled up with zero bytes.
void appendFixed(ByteBuffer& out, const ByteBuffer& block, std::size_t length, std::size_t from = 0) {
    for (std::size_t i = from; i < from + length; ++i) out.append(i < block.size() ? block.u8(i) : std::uint8_t{0});
}

void appendVariable(ByteBuffer& out, const ByteBuffer& block) {
    if (block.empty()) {
        appendFixed(out, block, kEmptyHead);
    } else {
        out.append(block);
    }
}

std::string layerDigits(int layer) { return DecimalText::padded(layer, 3); }

std::string taggedPart(const RecordTags::TagPair& tags, const ByteBuffer& block) {
    return std::string(tags.start) + ProgramSections::PackPayload(block).toString() + std::string(tags.end);
}

// The block of a packed part of the record; empty when the record has no such part.
ByteBuffer packedBlock(const std::string& part) {
    return part.empty() ? ByteBuffer() : ProgramSections::UnpackPayload(ByteBuffer::fromString(part));
}

// Packed bytes carry 7 bits each: a section of the record (named by `what`) with a byte that has
// bit 7 set is damaged, and is refused with its name.
platform::Outcome sevenBit(const std::string& section, std::size_t plain, const std::string& what) {
    if (BlockFormSections::sevenBit(section, plain)) return {};
    return platform::Outcome::failed("The " + what +
                                     " of the program record holds bytes that are not MIDI data. It was not taken.");
}

// The block of the arpeggiator's or the pad's part, when its bytes are whole; a refusal is answered.
ByteBuffer packedBlock(const std::string& part, const std::string& what, platform::Outcome& refused) {
    platform::Outcome whole = sevenBit(part, 0, what);
    if (!whole) {
        refused += whole;
        return {};
    }
    return packedBlock(part);
}

}  // namespace

Taken ZR5ProgClass::CopyFrom_Obj(ProgramBlocksKey, const ObjProgramClass& stored) {
    if (!stored.OK()) return Taken::refused();
    const ByteBuffer exported = stored.EXPORT_Common();
    takeCommon(exported.str(0, std::min<std::size_t>(exported.size(), ObjectKinds::kNameLength)), stored.GET_Common());
    organBlock_ = stored.GET_QH7();
    // A layer block that is refused is answered; the other sections are still copied.
    platform::Outcome refused;
    for (int n = 0; n < carriedLayers(ProgramLayerNo); ++n) refused += CopyFrom_Layer(ProgramBlocksKey{}, n, stored.GET_Layer(n));
    info_ = stored.GET_Info();
    CopyFrom_VPS(ProgramBlocksKey{}, stored.GET_VPS());
    CopyFrom_ARP(ProgramBlocksKey{}, stored.GET_ARP());
    CopyFrom_PAD(ProgramBlocksKey{}, stored.GET_PAD());
    return Taken::accepted(refused);
}

ByteBuffer ZR5ProgClass::Render_Obj() const {
    std::string name = pName;
    MacModule::NameStrN(name, ObjectKinds::kNameLength);
    ByteBuffer out = ByteBuffer::fromString(name);
    for (std::uint8_t byte : kProgramStamp) out.append(byte);
    appendFixed(out, DAT_C, ObjProgramClass::kCommonLength);
    appendFixed(out, DAT_K, ObjProgramClass::kQH7Length - 1, 1);
    for (int n = 0; n < carriedLayers(ProgramLayerNo); ++n) {
        appendFixed(out, LayerBlock(n), ObjProgramClass::kLayerLength);
    }
    out.append(std::uint8_t{0});
    appendVariable(out, DAT_I);
    appendVariable(out, DAT_VPS);
    appendFixed(out, DAT_ARP, kArpLength);
    appendFixed(out, DAT_PAD, kPadLength);
    return out;
}

// The organ block's first byte is the common block's last (the organ-mode marker), as the stored
// form lays the two blocks over each other: written from the common block, so that an organ block
// kept from an earlier organ-mode program never marks a program as organ-mode.
ByteBuffer ZR5ProgClass::organSharingItsFirstByte(const ByteBuffer& common) const {
    ByteBuffer organ = DAT_K;
    constexpr auto kMarker = static_cast<std::size_t>(ProgramCommonBlock::kOrganMarkerByte);
    if (!organ.empty() && common.size() > kMarker) organ.setU8(0, common.u8(kMarker));
    return organ;
}

std::string ZR5ProgClass::Format_PRG(int id) {
    const std::string digits = DecimalText::padded(id, 4);
    std::string record = std::string(RecordTags::kProgram.start) + digits;
    record += std::string(RecordTags::kProgramCommon.start) + PackCommon().toString() + std::string(RecordTags::kProgramCommon.end);
    if (!DAT_K.empty()) {
        record += std::string(RecordTags::kProgramOrgan.start) + ProgramSections::PackPayload(organSharingItsFirstByte(DAT_C)).toString() +
                  std::string(RecordTags::kProgramOrgan.end);
    }
    for (int n = 0; n < carriedLayers(ProgramLayerNo); ++n) {
        record += std::string(RecordTags::kProgramLayer.start) + layerDigits(n) + PackLayer(n).toString() + std::string(RecordTags::kProgramLayer.end) + layerDigits(n);
    }
    record += std::string(RecordTags::kProgramInfo.start) + Pack_Info().toString() + std::string(RecordTags::kProgramInfo.end);
    record += std::string(RecordTags::kProgramTable.start) + Pack_VPS().toString() + std::string(RecordTags::kProgramTable.end);
    // The arpeggiator and pad blocks, which the stored form carries too.
    if (!DAT_ARP.empty()) record += taggedPart(RecordTags::kProgramArp, DAT_ARP);
    if (!DAT_PAD.empty()) record += taggedPart(RecordTags::kProgramPad, DAT_PAD);
    return record + std::string(RecordTags::kProgram.end) + digits;
}

bool ZR5ProgClass::RecordReadsBack() {
    const std::string record = Format_PRG(0);
    ZR5ProgClass back;
    return back.U_Format_PRG(ProgramBlocksKey{}, record).taken && back.Format_PRG(0) == record;
}

Taken ZR5ProgClass::U_Format_PRG(ProgramBlocksKey, const std::string& record) {
    BlockFormSections sections(record);
    const std::string common = sections.common();
    if (common.empty()) return Taken::refused();
    if (platform::Outcome whole = sevenBit(common, ObjectKinds::kNameLength, "common section"); !whole) {
        return Taken::refused(whole);
    }
    if (platform::Outcome taken = Unpack_Common(ProgramBlocksKey{}, ByteBuffer::fromString(common)); !taken) return Taken::refused(taken);
    const std::string organ = sections.section(RecordTags::kProgramOrgan);
    // The record is the whole program: a block it lacks (or a section that is refused) is left
    // empty, never holding the bytes of the program read before. A refused section is answered;
    // the other sections still load.
    platform::Outcome refused;
    organBlock_.clear();
    if (!organ.empty()) {
        const platform::Outcome whole = sevenBit(organ, 0, "organ-mode section");
        refused += whole ? Unpack_QH7(ProgramBlocksKey{}, ByteBuffer::fromString(organ)) : whole;
    }
    for (int n = 0; n < kLayerSlots; ++n) {
        const std::string layer = n < carriedLayers(ProgramLayerNo) ? sections.layer(n) : std::string();
        platform::Outcome taken;
        if (!layer.empty()) {
            taken = sevenBit(layer, 0, "section of layer " + std::to_string(n + 1));
            if (taken) taken = Unpack_Layer(ProgramBlocksKey{}, n, ByteBuffer::fromString(layer));
            refused += taken;
        }
        if (layer.empty() || !taken) (void)Set_Layer(ProgramBlocksKey{}, n, {});  // emptying a layer of the program cannot be refused
    }
    const std::string info = sections.section(RecordTags::kProgramInfo);
    const std::string table = sections.section(RecordTags::kProgramTable);
    info_.clear();
    DAT_VPS.value_.clear();
    if (!info.empty()) {
        const platform::Outcome whole = sevenBit(info, 0, "info pages section");
        refused += whole ? Unpack_Info(ProgramBlocksKey{}, ByteBuffer::fromString(info)) : whole;
    }
    if (!table.empty()) {
        const platform::Outcome whole = sevenBit(table, 0, "parameter table section");
        refused += whole ? Unpack_VPTB(ProgramBlocksKey{}, ByteBuffer::fromString(table)) : whole;
    }
    DAT_ARP.value_ = packedBlock(sections.section(RecordTags::kProgramArp), "arpeggiator section", refused);
    DAT_PAD.value_ = packedBlock(sections.section(RecordTags::kProgramPad), "pad section", refused);
    return Taken::accepted(refused);
}

void ZR5ProgClass::CopyFrom_ZR5ProgClass(ProgramBlocksKey, const ZR5ProgClass& source) {
    if (&source == this) return;
    takeCommon(source.pName, source.DAT_C);
    organBlock_ = source.DAT_K;
    for (int n = 0; n < carriedLayers(ProgramLayerNo); ++n) {
        // The source's layer blocks were taken by the same checks, so none is refused here.
        (void)CopyFrom_Layer(ProgramBlocksKey{}, n, source.LayerBlock(n));
    }
    info_ = source.DAT_I;
    CopyFrom_VPS(ProgramBlocksKey{}, source.DAT_VPS);
    CopyFrom_ARP(ProgramBlocksKey{}, source.DAT_ARP);
    CopyFrom_PAD(ProgramBlocksKey{}, source.DAT_PAD);
}

Taken ZR5ProgClass::U_Format_PRG_no(const std::string& file, int id) {
    const std::string digits = DecimalText::padded(id, 4);
    const std::string record = ZR5_File_Module::GET_DATA_FROM_FILE(std::string(RecordTags::kProgram.start) + digits,
                                                                   std::string(RecordTags::kProgram.end) + digits, file);
    if (record.empty()) return Taken::refused();
    return U_Format_PRG(ProgramBlocksKey{}, record);
}
