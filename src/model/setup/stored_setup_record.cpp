// The data-file record of a stored setup: written in the byte form, read in the byte form or the
// older block form of packed sections.

#include <algorithm>
#include <string>
#include <string_view>

#include "codec/block_form_sections.h"
#include "codec/decimal_text.h"
#include "codec/object_kinds.h"
#include "codec/record_tags.h"
#include "codec/record_text.h"
#include "model/setup/stored_setup.h"

namespace {

using platform::ByteBuffer;
constexpr std::string_view kInnerStart = RecordTags::kSetupBytes.start;
constexpr std::string_view kInnerEnd = RecordTags::kSetupBytes.end;

}  // namespace

bool ObjSetupClass::RecordReadsBack() const {
    return RecordText::bytesOf(DATA.data(), DATA.size()).find(kInnerEnd) == std::string_view::npos;
}

std::string ObjSetupClass::Format_STP(int id) const {
    std::string text;
    AppendRecord(text, id);
    return text;
}

void ObjSetupClass::AppendRecord(std::string& text, int id) const {
    if (!RecordReadsBack()) return;
    const std::string digits = DecimalText::padded(id, 4);
    RecordText::appendJoined(text, {RecordTags::kSetup.start, digits, kInnerStart,
                                    RecordText::bytesOf(DATA.data(), DATA.size()), kInnerEnd, RecordTags::kSetup.end,
                                    digits});
}

// Rebuilds the setup from packed sections on a fresh block of name, base and effects. The sections
// are found by walking the record, each read to its own end (BlockFormSections), so that a name or
// a zone whose bytes spell a tag is read as itself and not taken for another section. Each zone
// that the record holds is appended at the length its own pad types and key triggers give, and the
// zone count rises with each zone appended (at most 16), so count and zones stay in step.
Taken ObjSetupClass::readBlockForm(std::string_view text) {
    const BlockFormSections sections(text, BlockFormSections::setupKinds());
    // Bytes outside every section belong to no part of the Multi and would be lost when its record
    // is written again: the record is damaged, and the file that holds it is kept as it is.
    if (!sections.allPlaced()) return Taken::refused();
    const std::string baseSection = sections.section(RecordTags::kSetupBase);
    const ByteBuffer base = ByteBuffer::fromString(baseSection);
    const std::optional<ByteBuffer> baseBlock = unpackBase(base);
    if (!baseBlock) return Taken::refused();
    ObjSetupClass work;
    work.DATA = ByteBuffer(kFirstZoneAt);
    work.New_Setup();
    work.Stamp_Version_FXData();
    if (!work.UNPACK_Base(base)) return Taken::refused();
    // Each section's reader takes its block's bytes; a section that holds more (data behind them or
    // behind its F7) would lose them when the Multi's record is written again: damaged.
    if (!BlockFormSections::takenWhole(baseSection, ObjectKinds::kNameLength, kBaseLength)) return Taken::refused();

    const std::string effects = sections.section(RecordTags::kSetupEffects);
    if (!effects.empty() && !work.UNPACK_FX(ByteBuffer::fromString(effects))) return Taken::refused();
    if (!BlockFormSections::takenWhole(effects, 0, kFXLength)) return Taken::refused();

    const int named = baseBlock->u8(kBaseLength - 1);
    platform::Outcome cut;
    if (named > ObjectKinds::kZones) {
        cut = platform::Outcome::failed("Multi \"" + work.Name() + "\" names " + std::to_string(named) +
                                        " zones; only the first " + std::to_string(ObjectKinds::kZones) + " were read.");
    }
    for (int z = 0; z < std::min(named, ObjectKinds::kZones); ++z) {
        const std::string packed = sections.numbered(RecordTags::kSetupZone, z);
        if (packed.empty()) continue;
        const int zone = work.FUN_Zone_Count();
        if (!work.IMPORT_Zone(zone, ByteBuffer::fromString(packed))) return Taken::refused();
        if (!BlockFormSections::takenWhole(packed, 0, work.Len_Zone(zone))) return Taken::refused();
    }
    // A section no part of the Multi took (one that stands twice, a zone beyond the zone count) would
    // be lost when its record is written again: the record is damaged. The zones past the sixteenth
    // of a base that names more are told above instead.
    if (!sections.allTaken(cut.ok() ? nullptr : &RecordTags::kSetupZone)) return Taken::refused();
    DATA = std::move(work.DATA);
    return Taken::accepted(cut);
}

Taken ObjSetupClass::U_Format_STP(const ByteBuffer& record) {
    return U_Format_STP(RecordText::bytesOf(record.data(), record.size()));
}

// Reads the record text where it stands: only the bytes kept are copied.
Taken ObjSetupClass::U_Format_STP(std::string_view record) {
    const std::string_view text = RecordText::insideRecord(record, RecordTags::kSetup.start, RecordTags::kSetup.end);
    // The record Format_STP writes for an empty cell holds no setup.
    if (text.size() == kInnerStart.size() + kInnerEnd.size() && text.starts_with(kInnerStart) &&
        text.ends_with(kInnerEnd)) {
        return Taken::accepted();
    }
    // The byte form is told by its structure (it starts with the inner tag), not by a search of the
    // text, whose sections' bytes may spell that tag. Every other record is read as the block form.
    if (!text.starts_with(kInnerStart)) return readBlockForm(text);
    // A byte-form record is its inner tags and the bytes between them, which never hold the end tag
    // (the writer writes no such record). Anything else is damaged, as are bytes too short to be a
    // setup: the setup keeps its bytes, and a data file that holds the record stays as it is.
    const std::optional<std::string_view> bytes = RecordText::innerBytes(text, kInnerStart, kInnerEnd);
    if (!bytes || bytes->size() < kLeastLength || bytes->find(kInnerEnd) != std::string_view::npos) {
        return Taken::refused();
    }
    DATA.assign(*bytes);
    return Taken::accepted();
}
