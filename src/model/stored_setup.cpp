/*
 * Reads a setup from a file record into a single byte buffer, DATA, and keeps its stamps and zone
 * count in order. U_Format_STP stores the byte form directly, while the block form is built up in
 * a separate object: a fresh front part of 369 bytes, then the unpacked base and effects, then one
 * zone after another. Zones differ in length, so MeasureZone works out from the pad types and the
 * trigger count where one ends. DATA is replaced after the sections have been read without a
 * refusal.
 */
#include "model/stored_setup.h"

#include <algorithm>
#include <cstdint>

#include "files/decimal_text.h"
#include "files/tagged_records.h"
#include "model/object_name_field.h"
#include "model/packed_payload.h"

namespace {

using platform::ByteBuffer;

// Bytes 23 to 49: two stamp bytes come first and the zone count is last, so unpacking a base
// overwrites both.
constexpr std::size_t kBaseAt = 23;
constexpr std::size_t kBaseLength = 27;
constexpr std::size_t kZoneCountByte = 49;
constexpr std::size_t kFXAt = 50;
constexpr std::size_t kFXLength = 319;
constexpr std::size_t kFirstZoneAt = 369;
constexpr std::size_t kLeastRecordText = 100;

// Zone layout: eight drum-pad entries from byte 1050, each typed by its byte 5.
constexpr std::size_t kZonePadsAt = 1050;
constexpr std::size_t kPadTypeByte = 5;
constexpr int kPadEntries = 8;
constexpr std::size_t kZoneFixedLength = 1136;
constexpr std::size_t kKeyTriggerLength = 4;

// A type above 4 gives 0, so MeasureZone stays on that byte and the remaining entries add nothing.
std::size_t padEntryLength(std::uint8_t type) {
    static constexpr std::size_t kLengths[] = {10, 12, 19, 39, 9};  // none, note, chord, switch, riff
    return type < std::size(kLengths) ? kLengths[type] : 0;
}

ByteBuffer tailOf(const ByteBuffer& block, std::size_t from) {
    return from < block.size() ? block.mid(from, block.size() - from) : ByteBuffer();
}

std::string zoneTag(std::string_view tag, int zone) { return std::string(tag) + DecimalText::padded(zone, 3); }

}  // namespace

std::string ObjSetupClass::Name() const { return ObjectNameField::read(DATA); }

void ObjSetupClass::ReName(const ByteBuffer& name) {
    if (OK()) ObjectNameField::write(DATA, name);
}

void ObjSetupClass::New_Setup() {
    Stamp_Version();
    ReName(ByteBuffer::fromString("INITIAL"));
}

void ObjSetupClass::Stamp_Version() {
    static constexpr std::uint8_t kStamp[] = {'Z', 'R', '5', 3, 9};
    if (DATA.size() < 20 + sizeof kStamp) return;
    for (std::size_t i = 0; i < sizeof kStamp; ++i) DATA.setU8(20 + i, kStamp[i]);
}

void ObjSetupClass::Stamp_Version_FXData() {
    if (DATA.size() < kFXAt + 2) return;
    DATA.setU8(kFXAt, 1);
    DATA.setU8(kFXAt + 1, 5);
}

int ObjSetupClass::FUN_Zone_Count() const { return DATA.size() > kZoneCountByte ? DATA.u8(kZoneCountByte) : 0; }

// Sets the byte alone; the caller has to bring the zones in line with it.
void ObjSetupClass::Change_Zone_Count(int count) {
    if (OK() && DATA.size() > kZoneCountByte) DATA.setU8(kZoneCountByte, static_cast<std::uint8_t>(count));
}

bool ObjSetupClass::UNPACK_Base(const ByteBuffer& section) {
    if (!OK() || DATA.size() < kBaseAt + kBaseLength) return false;
    const ByteBuffer base = PackedPayload::unpack(tailOf(section, ObjectNameField::kLength));
    if (base.size() < kBaseLength) return false;
    for (std::size_t i = 0; i < kBaseLength; ++i) DATA.setU8(kBaseAt + i, base.u8(i));
    ReName(section.mid(0, std::min(section.size(), ObjectNameField::kLength)));
    // The section brought its own bytes 23 and 24, so the stamp has to be written after the copy.
    Stamp_Version();
    return true;
}

bool ObjSetupClass::UNPACK_FX(const ByteBuffer& section) {
    if (!OK() || DATA.size() < kFXAt + kFXLength) return false;
    const ByteBuffer effects = PackedPayload::unpack(section);
    if (effects.size() < kFXLength) return false;
    for (std::size_t i = 0; i < kFXLength; ++i) DATA.setU8(kFXAt + i, effects.u8(i));
    Stamp_Version_FXData();
    return true;
}

// The walk starts at type byte 1055, and adding an entry's length leads to the type byte of the
// next entry. Eight entries of type 0 take 80 bytes; the trigger count is then at 1135 + 80 =
// 1215, and a count of 3 gives 1136 + 80 + 12 = 1228. The result can exceed the block, so the
// caller must compare it with the size.
std::optional<std::size_t> ObjSetupClass::MeasureZone(const ByteBuffer& zone) {
    std::size_t pads = 0;
    std::size_t position = kZonePadsAt + kPadTypeByte;
    for (int i = 0; i < kPadEntries; ++i) {
        if (position >= zone.size()) return std::nullopt;
        const std::size_t length = padEntryLength(zone.u8(position));
        pads += length;
        position += length;
    }
    const std::size_t triggerCountAt = kZoneFixedLength - 1 + pads;
    if (triggerCountAt >= zone.size()) return std::nullopt;
    return kZoneFixedLength + pads + kKeyTriggerLength * zone.u8(triggerCountAt);
}

// Rebuilds the setup from packed sections on a fresh block of name, base and effects. Each zone
// that the record holds is appended at the length its own pad types and key triggers give, and
// the zone count is set to the zones appended (at most 16), so count and zones stay in step.
bool ObjSetupClass::readBlockForm(const std::string& text) {
    using ZR5_File_Module::GET_DATA_FROM_FILE;
    const std::string base = GET_DATA_FROM_FILE("Set**BASE>", "<Set**BASE", text);
    if (base.empty()) return false;
    ObjSetupClass work;
    work.DATA = ByteBuffer(kFirstZoneAt);
    work.New_Setup();
    work.Stamp_Version_FXData();
    if (!work.UNPACK_Base(ByteBuffer::fromString(base))) return false;
    // The count from the base section limits how many zone sections are looked for; 20 becomes 16.
    const int zones = std::clamp(work.FUN_Zone_Count(), 0, kMaxZones);

    const std::string effects = GET_DATA_FROM_FILE("Set****FX>", "<Set****FX", text);
    if (!effects.empty() && !work.UNPACK_FX(ByteBuffer::fromString(effects))) return false;
    int present = 0;
    for (int z = 0; z < zones; ++z) {
        const std::string packed = GET_DATA_FROM_FILE(zoneTag("Set**Zone>", z), zoneTag("<Set**Zone", z), text);
        // A missing zone is skipped and the later ones close up: with a count of 3 and no zone 1,
        // zones 0 and 2 end up adjacent and the stored count is 2.
        if (packed.empty()) continue;
        ByteBuffer zone = PackedPayload::unpack(ByteBuffer::fromString(packed));
        const std::optional<std::size_t> length = MeasureZone(zone);
        if (!length || zone.size() < *length) return false;
        // Cuts off bytes left over behind the zone, since the next zone has to begin right where
        // the measured length ends.
        zone.resize(*length);
        zone.setU8(0, 3);  // zone stamp
        zone.setU8(1, 12);
        work.DATA.append(zone);
        ++present;
    }
    work.Change_Zone_Count(present);
    DATA = std::move(work.DATA);
    return true;
}

bool ObjSetupClass::U_Format_STP(const ByteBuffer& record) {
    // Returns true without touching DATA, so true does not prove that a setup was read.
    if (record.size() < kLeastRecordText) return true;
    const std::string text = record.toString();
    if (text.find("Set*-Dat*>") == std::string::npos) return readBlockForm(text);
    // A byte-form record without its inner end tag is damaged: the setup keeps its bytes.
    const std::string bytes = ZR5_File_Module::GET_DATA_FROM_FILE("Set*-Dat*>", "<Set*-Dat*", text);
    if (bytes.empty()) return false;
    DATA = ByteBuffer::fromString(bytes);
    return true;
}
