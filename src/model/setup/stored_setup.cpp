// The stored setup's bytes: name, stamps, the zone walk, the sections and received sections.

#include "model/setup/stored_setup.h"

#include <algorithm>
#include <utility>

#include "codec/midi_codec.h"
#include "codec/object_kinds.h"
#include "model/core/object_name_field.h"
#include "model/core/packed_payload.h"
#include "model/setup/setup_parameter_description.h"
#include "model/setup/setup_zone_layout.h"

namespace {

using platform::ByteBuffer;

constexpr std::uint8_t kSetupStamp[] = {'Z', 'R', '5', 3, 9};
constexpr std::uint8_t kEffectStamp[] = {1, 5};
constexpr std::uint8_t kZoneStamp[] = {3, 12};
constexpr std::size_t kStatusByte = setup_parameters::zoneByte(setup_parameters::kStatus);
using setup_parameters::kChannelByte;
using setup_parameters::kHighKeyByte;
using setup_parameters::kLowKeyByte;

// Empty when `from` is at or past the end, so a splice at the last zone or a section without a
// payload needs no check of its own.
ByteBuffer tailOf(const ByteBuffer& block, std::size_t from) {
    return from < block.size() ? block.mid(from, block.size() - from) : ByteBuffer();
}

std::size_t zoneLengthIn(const ByteBuffer& block, std::size_t offset) {
    return setup_zone_layout::recordLengthAt(block, offset);
}

void stamp(ByteBuffer& data, std::size_t at, const std::uint8_t* bytes, std::size_t count) {
    // All or nothing: a stamp that would cross the end of the data is not written in part.
    if (at + count > data.size()) return;
    for (std::size_t i = 0; i < count; ++i) data.setU8(at + i, bytes[i]);
}

}  // namespace

// --- life, name ---

void ObjSetupClass::PUT(const ByteBuffer& a, const ByteBuffer& b) {
    // Joined in a separate buffer, so a or b may be DATA itself.
    ByteBuffer joined = b;
    joined.append(a);
    DATA = std::move(joined);
}

std::string ObjSetupClass::Name() const { return ObjectNameField::read(DATA); }

void ObjSetupClass::ReName(const ByteBuffer& name) {
    if (OK()) ObjectNameField::write(DATA, name);
}

int ObjSetupClass::CatM() const { return byteAt(kCategoryByte); }

void ObjSetupClass::New_Setup() {
    // Neither call adds bytes, so on an empty DATA both do nothing; giveRoom sizes the buffer
    // first.
    Stamp_Version();
    ReName(ByteBuffer::fromString("INITIAL"));
}

void ObjSetupClass::Stamp_Version() { stamp(DATA, ObjectKinds::kNameLength, kSetupStamp, std::size(kSetupStamp)); }

void ObjSetupClass::Stamp_Version_FXData() { stamp(DATA, kFXAt, kEffectStamp, std::size(kEffectStamp)); }

void ObjSetupClass::Stamp_Version_Zone(int zone) {
    // The check matters because OF_Zone clamps: zone -1 would otherwise stamp zone 0.
    if (isZone(zone)) stamp(DATA, OF_Zone(zone), kZoneStamp, std::size(kZoneStamp));
}

// --- zones ---

int ObjSetupClass::FUN_Zone_Count() const { return byteAt(kZoneCountByte); }

void ObjSetupClass::Change_Zone_Count(int count) {
    // Held only to what a byte can store; the limit of 16 zones is left to the caller, as in
    // IMPORT_Zone.
    if (OK() && holds(kZoneCountByte, 1)) DATA.setU8(kZoneCountByte, static_cast<std::uint8_t>(std::clamp(count, 0, 255)));
}

std::size_t ObjSetupClass::zoneLengthAt(std::size_t offset) const { return zoneLengthIn(DATA, offset); }

std::size_t ObjSetupClass::OF_Zone(int zone) const {
    // Two zones of 1216 bytes (type 0 pads, no triggers) start at 369 and 1585, and OF_Zone(2) is
    // 2801. A counted zone with no bytes still adds 1136, so the result can lie past the end of
    // DATA and must be checked before use.
    const int last = std::clamp(zone, 0, FUN_Zone_Count());
    std::size_t offset = kFirstZoneAt;
    for (int i = 0; i < last; ++i) offset += zoneLengthAt(offset);
    return offset;
}

std::size_t ObjSetupClass::Len_Zone(int zone) const { return isZone(zone) ? zoneLengthAt(OF_Zone(zone)) : 0; }

int ObjSetupClass::Len_Zn_Pad(int, std::size_t offset) const {
    // The offset names the start of the first entry, while the walk starts at its type byte, 5
    // bytes on.
    return setup_zone_layout::padLengthAt(DATA, offset + kPadTypeByte);
}

std::size_t ObjSetupClass::Of_Zone_Program(int zone) const {
    const std::size_t o = OF_Zone(zone);
    // Clamps like OF_Zone and checks nothing, so callers test the zone and the range themselves.
    // For zone 0 with type 0 pads: 369 + 80 + 1128 = 1577.
    return o + static_cast<std::size_t>(Len_Zn_Pad(zone, o + kZonePadsAt)) + kZoneProgramAt;
}

std::size_t ObjSetupClass::OF_Pad(int zone) const {
    const int last = std::clamp(zone, 0, FUN_Zone_Count());
    std::size_t position = kFirstZoneAt + kZonePadsAt;
    for (int i = 1; i <= last; ++i) position += static_cast<std::size_t>(Len_Zn_Pad(i, position)) + kZoneFixedLength;
    return position;
}

// The count alone does not prove that the bytes exist. This is the test to make before a zone is
// cut out, replaced or read without further checks.
bool ObjSetupClass::holdsZone(int zone) const { return isZone(zone) && holds(OF_Zone(zone), Len_Zone(zone)); }

bool ObjSetupClass::holdsZones(int zones) const {
    // One comparison covers all the zones, since each adds at least 1136 to the offset: if the end
    // of the last one fits, so do those before it.
    return holds(0, kFirstZoneAt) && OF_Zone(zones) <= DATA.size();
}

int ObjSetupClass::FUN_Zone_Program(int zone) const {
    const std::size_t p = Of_Zone_Program(zone);
    return isZone(zone) && holds(p, 2) ? DATA.u16(p) : 0;
}

// Needs only its own byte, so a zone cut off further back still answers its status.
int ObjSetupClass::FUN_Zone_Status(int zone) const { return isZone(zone) ? byteAt(OF_Zone(zone) + kStatusByte) : 0; }

int ObjSetupClass::FUN_Zone_Channel(int zone) const { return isZone(zone) ? byteAt(OF_Zone(zone) + kChannelByte) : 0; }

std::vector<int> ObjSetupClass::Get_ObjDep_Setup() const {
    std::vector<int> programs;
    const int zones = std::min(FUN_Zone_Count(), ObjectKinds::kZones);
    // A zone without a readable program still adds a 0, which keeps entry i tied to zone i.
    for (int i = 0; i < zones; ++i) programs.push_back(FUN_Zone_Program(i));
    return programs;
}

std::array<int, 5> ObjSetupClass::ZoneSumValues(int zone) const {
    // This one test covers the five unchecked reads below. A program id of 300 comes out as 1 and
    // 44.
    if (!holdsZone(zone)) return {};
    const std::size_t o = OF_Zone(zone);
    const std::size_t p = Of_Zone_Program(zone);
    return {DATA.u8(p), DATA.u8(p + 1), DATA.u8(o + kLowKeyByte), DATA.u8(o + kHighKeyByte),
            DATA.u8(o + kChannelByte)};
}

std::optional<std::size_t> ObjSetupClass::MeasureZone(const ByteBuffer& zone) {
    const std::size_t length = zoneLengthIn(zone, 0);
    // Bytes behind the measured length are allowed; the answer tells the caller where to cut.
    if (zone.size() < length) return std::nullopt;
    return length;
}

// --- sections ---

ByteBuffer ObjSetupClass::range(std::size_t offset, std::size_t length) const {
    return OK() && holds(offset, length) ? DATA.mid(offset, length) : ByteBuffer();
}

ByteBuffer ObjSetupClass::GET_BASE() const { return range(kBaseAt, kBaseLength); }

ByteBuffer ObjSetupClass::GET_FXData() const { return range(kFXAt, kFXLength); }

ByteBuffer ObjSetupClass::GET_ZONE(int zone) const {
    return holdsZone(zone) ? range(OF_Zone(zone), Len_Zone(zone)) : ByteBuffer();
}

ByteBuffer ObjSetupClass::PACK_Base() const {
    const ByteBuffer base = GET_BASE();
    if (base.empty()) return {};
    // The name goes ahead of the packed bytes unpacked, and unpackBase skips the same 20 bytes.
    ByteBuffer section = DATA.mid(0, ObjectKinds::kNameLength);
    section.append(MIDI_codec_Module::Data_Pack(base));
    return section;
}

ByteBuffer ObjSetupClass::PACK_FX() const {
    const ByteBuffer effects = GET_FXData();
    return effects.empty() ? ByteBuffer() : MIDI_codec_Module::Data_Pack(effects);
}

ByteBuffer ObjSetupClass::PACK_Zone(int zone) const {
    const ByteBuffer block = GET_ZONE(zone);
    return block.empty() ? ByteBuffer() : MIDI_codec_Module::Data_Pack(block);
}

// --- received sections ---

std::optional<ByteBuffer> ObjSetupClass::unpackBase(const ByteBuffer& section) {
    ByteBuffer base = PackedPayload::unpack(tailOf(section, ObjectKinds::kNameLength));
    if (base.size() < kBaseLength) return std::nullopt;
    base.resize(kBaseLength);
    return base;
}

std::optional<ByteBuffer> ObjSetupClass::unpackZone(const ByteBuffer& section) {
    ByteBuffer zone = PackedPayload::unpack(section);
    const std::optional<std::size_t> length = MeasureZone(zone);
    if (!length) return std::nullopt;
    // Surplus bytes must go: the next zone is looked for at this one's measured length, so
    // anything left over would shift every later zone.
    zone.resize(*length);
    return zone;
}

bool ObjSetupClass::UNPACK_Base(const ByteBuffer& section) {
    // Everything that can refuse the section comes before the first write, so a refusal leaves
    // DATA untouched.
    if (!OK() || !holds(0, kBaseAt + kBaseLength)) return false;
    const std::optional<ByteBuffer> base = unpackBase(section);
    if (!base) return false;
    // The count byte (base byte 26) stays: the zones it counts are not part of a base.
    for (std::size_t i = 0; i + 1 < kBaseLength; ++i) DATA.setU8(kBaseAt + i, base->u8(i));
    ReName(section.mid(0, std::min<std::size_t>(section.size(), ObjectKinds::kNameLength)));
    // Must follow the copy, which has put the sender's first two base bytes into 23 and 24; this
    // sets them to 3 and 9 again.
    Stamp_Version();
    return true;
}

bool ObjSetupClass::UNPACK_FX(const ByteBuffer& section) {
    if (!OK() || !holds(kFXAt, kFXLength)) return false;
    const ByteBuffer effects = PackedPayload::unpack(section);
    // A longer payload is accepted and only its first 319 bytes are used.
    if (effects.size() < kFXLength) return false;
    for (std::size_t i = 0; i < kFXLength; ++i) DATA.setU8(kFXAt + i, effects.u8(i));
    Stamp_Version_FXData();
    return true;
}

// Replaces oldLength bytes at the offset by the zone; an oldLength of 0 inserts. Putting 1224
// bytes in place of 1216 moves all later zones by 8, so offsets taken earlier no longer hold. The
// zone count is left to the caller.
void ObjSetupClass::spliceZone(std::size_t offset, std::size_t oldLength, const ByteBuffer& zone) {
    ByteBuffer joined = DATA.mid(0, offset);
    joined.append(zone);
    joined.append(tailOf(DATA, offset + oldLength));
    DATA = std::move(joined);
}

bool ObjSetupClass::UNPACK_Zone(int zone, const ByteBuffer& section) {
    if (!OK() || !holdsZone(zone)) return false;
    const std::optional<ByteBuffer> block = unpackZone(section);
    if (!block) return false;
    spliceZone(OF_Zone(zone), Len_Zone(zone), *block);
    // The zone's own offset depends only on the zones before it, so it is still right after the
    // splice.
    Stamp_Version_Zone(zone);
    return true;
}

// A setup shorter than name, base and effects holds no zone: it is grown to 369 bytes with a zone
// count of 0, and made a new setup when it held fewer than `newSetupBelow` bytes.
void ObjSetupClass::giveRoom(std::size_t newSetupBelow) {
    if (DATA.size() >= kFirstZoneAt) return;
    // Taken before the resize, after which the old size is gone.
    const bool fresh = DATA.size() < newSetupBelow;
    DATA.resize(kFirstZoneAt);
    // A DATA of 50 to 368 bytes may already carry a count, which would name zones that have no
    // bytes.
    DATA.setU8(kZoneCountByte, 0);
    if (fresh) New_Setup();
}

bool ObjSetupClass::IMPORT_Base(const ByteBuffer& section) {
    // giveRoom may grow and rename the setup before the section is refused, so the work is done on
    // a copy and only its DATA is taken over on success.
    ObjSetupClass work;
    work.DATA = DATA;
    work.giveRoom(1);
    if (!work.UNPACK_Base(section)) return false;
    DATA = std::move(work.DATA);
    return true;
}

bool ObjSetupClass::IMPORT_FXData(const ByteBuffer& section) {
    ObjSetupClass work;
    work.DATA = DATA;
    // A 60-byte setup becomes "INITIAL"; one of 100 bytes keeps its name and is only grown.
    work.giveRoom(83);
    if (!work.UNPACK_FX(section)) return false;
    DATA = std::move(work.DATA);
    return true;
}

bool ObjSetupClass::IMPORT_Zone(int zone, const ByteBuffer& section) {
    const std::optional<ByteBuffer> block = unpackZone(section);
    if (!block) return false;
    ObjSetupClass work;
    work.DATA = DATA;
    work.giveRoom(50);
    // Read after giveRoom, which may have set it to 0; an empty setup therefore takes zone 0 and
    // no other.
    const int count = work.FUN_Zone_Count();
    if (zone >= 0 && zone < count) {
        if (!work.holdsZone(zone)) return false;
        work.spliceZone(work.OF_Zone(zone), work.Len_Zone(zone), *block);
    } else if (zone == count && count < ObjectKinds::kZones && work.holdsZones(count)) {
        // With zone equal to the count, OF_Zone gives the place just past the last zone, and the
        // length 0 makes the splice an insertion.
        work.spliceZone(work.OF_Zone(zone), 0, *block);
        // The count has to rise before the stamp below, which skips a zone that the count does not
        // name.
        work.Change_Zone_Count(count + 1);
    } else {
        return false;
    }
    work.Stamp_Version_Zone(zone);
    DATA = std::move(work.DATA);
    return true;
}
