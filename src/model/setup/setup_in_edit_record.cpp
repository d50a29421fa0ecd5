// The data-file record of the setup in edit: its base, effects and zone sections, each packed
// between its own tags, inside the outer tags that carry the id.

#include <string>
#include <string_view>

#include "codec/block_form_sections.h"
#include "codec/decimal_text.h"
#include "codec/object_kinds.h"
#include "codec/record_tags.h"
#include "model/setup/setup_in_edit.h"

using platform::ByteBuffer;

namespace {
constexpr std::string_view kBaseStart = RecordTags::kSetupBase.start;
constexpr std::string_view kBaseEnd = RecordTags::kSetupBase.end;
constexpr std::string_view kEffectsStart = RecordTags::kSetupEffects.start;
constexpr std::string_view kEffectsEnd = RecordTags::kSetupEffects.end;
constexpr std::string_view kZoneStart = RecordTags::kSetupZone.start;
constexpr std::string_view kZoneEnd = RecordTags::kSetupZone.end;

using RecordTags::zoneTag;

// Packed bytes carry 7 bits each: a section of the record (named by `what`) with a byte that has
// bit 7 set is damaged, and so is the record.
platform::Outcome sevenBit(const std::string& section, std::size_t plain, const std::string& what) {
    if (BlockFormSections::sevenBit(section, plain)) return {};
    return platform::Outcome::failed("The " + what +
                                     " of the setup record holds bytes that are not MIDI data. The record was not taken.");
}

std::string tagged(std::string_view start, const ByteBuffer& payload, std::string_view end) {
    return std::string(start) + payload.toString() + std::string(end);
}

}  // namespace

std::optional<std::string> ZR5SetupClass::Format_STP(int id) {
    const ByteBuffer base = PackBase();
    if (base.empty() || DAT_F.empty()) return std::nullopt;
    const std::string digits = DecimalText::padded(id, 4);
    std::string text = std::string(RecordTags::kSetup.start) + digits + tagged(kBaseStart, base, kBaseEnd) +
                       tagged(kEffectsStart, PackFX(), kEffectsEnd);
    for (int z = 0; z < NoOfZones; ++z) {
        if (zoneOrEmpty(z).empty()) return std::nullopt;
        text += zoneTag(kZoneStart, z) + PackZone(z).toString() + zoneTag(kZoneEnd, z);
    }
    return text + std::string(RecordTags::kSetup.end) + digits;
}

// The record is read into a copy, which replaces the setup only when every part it holds was taken.
// Its sections are found by walking the record, each read to its own end (BlockFormSections), so
// that bytes spelling a tag are read as the section's own.
Taken ZR5SetupClass::U_Format_STP(value_write_keys::SetupBlocks key, const ByteBuffer& record) {
    const std::string text = record.toString();
    const BlockFormSections sections(text, BlockFormSections::setupKinds(), RecordTags::kSetup.end);
    const std::string base = sections.section(RecordTags::kSetupBase);
    if (base.empty()) return Taken::refused(platform::Outcome::failed("The setup record holds no base data."));
    if (platform::Outcome whole = sevenBit(base, ObjectKinds::kNameLength, "base section"); !whole) {
        return Taken::refused(whole);
    }
    ZR5SetupClass work = *this;
    Taken taken = work.Unpack_Base(key, ByteBuffer::fromString(base));
    if (!taken) return taken;
    for (int z = 0; z < work.NoOfZones; ++z) {
        const std::string zone = sections.numbered(RecordTags::kSetupZone, z);
        if (zone.empty()) continue;
        platform::Outcome zoneTaken = sevenBit(zone, 0, "section of zone " + std::to_string(z + 1));
        if (zoneTaken) zoneTaken = work.Unpack_Zone(key, z, ByteBuffer::fromString(zone));
        if (!zoneTaken) return Taken::refused(zoneTaken);
    }
    const std::string effects = sections.section(RecordTags::kSetupEffects);
    if (!effects.empty()) {
        platform::Outcome effectsTaken = sevenBit(effects, 0, "effects section");
        if (effectsTaken) effectsTaken = work.Unpack_FX(key, ByteBuffer::fromString(effects));
        if (!effectsTaken) return Taken::refused(effectsTaken);
    }
    *this = std::move(work);
    return taken;
}
