/*
 * Takes blocks into the setup in edit and packs them again for sending. A received payload is
 * unpacked, measured by one of the accept checks and stored only when it passes, so a refusal
 * leaves the old block in place. Name, category and zone count are kept beside the base block:
 * Set_Base reads them in, PackBase writes category and count back, and in between the two copies
 * may differ. Storing a block shows nothing; the Display calls are separate and go to the
 * installed view.
 */
#include "model/setup/setup_in_edit.h"

#include <algorithm>
#include <utility>

#include "codec/midi_codec.h"
#include "codec/object_kinds.h"
#include "model/core/installed_pointer.h"
#include "model/core/name_fields.h"
#include "model/core/packed_payload.h"
#include "model/setup/setup_zone_layout.h"

using platform::ByteBuffer;

namespace {

ByteBuffer packed(const ByteBuffer& block) { return MIDI_codec_Module::Data_Pack(block); }

// The block of a received payload: its bytes up to the first F7, unpacked.
ByteBuffer unpacked(const ByteBuffer& payload) { return PackedPayload::unpack(payload); }

// Only a lower bound: a longer block passes and is stored at its full length.
platform::Outcome setupBlockLongEnough(const ByteBuffer& block, std::size_t needed, const std::string& what) {
    if (block.size() >= needed) return {};
    return platform::Outcome::failed(what + " is too short (" + std::to_string(block.size()) + " bytes, " +
                                     std::to_string(needed) + " needed) and was not taken.");
}

// Narrower than the buffers: index 16, the spare, can be read through zoneOrEmpty but is refused
// here for writing.
bool isZoneInUse(int zone) { return zone >= 0 && zone < ObjectKinds::kZones; }

}  // namespace

ZR5SetupClass::ZR5SetupClass() { Constructor(value_write_keys::SetupBlocks{}); }

void ZR5SetupClass::Constructor(value_write_keys::SetupBlocks) {
    Notes.value_.clear();
    NoOfZones.value_ = 0;
    CatM.value_ = 0;
    base().clear();
    effects().clear();
    // All 17 buffers are emptied, the spare included.
    for (ByteBuffer& zone : zones()) zone.clear();
    pName.value_.clear();
}

std::string ZR5SetupClass::ZoneName(int zone) const { return "Zone " + std::to_string(zone + 1); }

ByteBuffer ZR5SetupClass::PackZone(int zone) const { return packed(zoneOrEmpty(zone)); }

ByteBuffer ZR5SetupClass::PackFX() const { return packed(DAT_F); }

ByteBuffer ZR5SetupClass::PackBase() {
    // Tested before the two writes below, so an absent base block is not touched.
    if (DAT_B.size() < static_cast<std::size_t>(kBaseLength)) return {};
    base().setU8(kZoneCountByte, static_cast<std::uint8_t>(NoOfZones));
    base().setU8(kCategoryByte, static_cast<std::uint8_t>(CatM));
    // The name is padded or cut in a copy, leaving pName as it is; it then goes out ahead of the
    // block, unpacked.
    std::string name = pName;
    MacModule::NameStrN(name, ObjectKinds::kNameLength);
    ByteBuffer payload = ByteBuffer::fromString(name);
    payload.append(packed(DAT_B));
    return payload;
}

Taken ZR5SetupClass::Unpack_Base(value_write_keys::SetupBlocks key, const ByteBuffer& payload) {
    // A payload of 20 bytes or fewer is all name; no block bytes remain, and Set_Base refuses the
    // result.
    const std::size_t nameLength = std::min<std::size_t>(ObjectKinds::kNameLength, payload.size());
    const std::string name = payload.str(0, nameLength);
    const ByteBuffer rest = payload.mid(nameLength, payload.size() - nameLength);
    return Set_Base(key, name, unpacked(rest));
}

platform::Outcome ZR5SetupClass::Unpack_FX(value_write_keys::SetupBlocks key, const ByteBuffer& payload) {
    return Copy_FX(key, unpacked(payload));
}

platform::Outcome ZR5SetupClass::Unpack_Zone(value_write_keys::SetupBlocks, int zone, const ByteBuffer& payload) {
    ByteBuffer block = unpacked(payload);
    // The check also proves the index, which the next line uses unchecked.
    if (platform::Outcome taken = acceptZone(zone, block); !taken) return taken;
    zones()[static_cast<std::size_t>(zone)] = std::move(block);
    return {};
}

Taken ZR5SetupClass::Set_Base(value_write_keys::SetupBlocks, const std::string& name, ByteBuffer block) {
    if (platform::Outcome taken = acceptBase(block); !taken) return Taken::refused(taken);
    pName.value_ = MacModule::WithoutPad(name);
    // Category and count have to be read before the block is moved away below.
    CatM.value_ = block.u8(kCategoryByte);
    // With 20 in byte 26, NoOfZones becomes 16 and the answer carries the message; the stored
    // block still says 20 until PackBase writes 16 there.
    const int named = block.u8(kZoneCountByte);
    NoOfZones.value_ = std::min(named, ObjectKinds::kZones);
    base() = std::move(block);
    return Taken::accepted(zoneCountCut(named));
}

// Since category and count stay, a later PackBase overwrites bytes 2 and 26 of the copied block
// with the values held before the copy.
platform::Outcome ZR5SetupClass::Copy_Base(value_write_keys::SetupBlocks, const ByteBuffer& block) {
    if (platform::Outcome taken = acceptBase(block); !taken) return taken;
    base() = block;
    return {};
}

platform::Outcome ZR5SetupClass::Copy_FX(value_write_keys::SetupBlocks, const ByteBuffer& block) {
    if (platform::Outcome taken = acceptEffects(block); !taken) return taken;
    effects() = block;
    return {};
}

platform::Outcome ZR5SetupClass::Set_Zone(value_write_keys::SetupBlocks, int zone, const ByteBuffer& block) {
    if (platform::Outcome taken = acceptZone(zone, block); !taken) return taken;
    zones()[static_cast<std::size_t>(zone)] = block;
    return {};
}

platform::Outcome ZR5SetupClass::Copy_Zones(value_write_keys::SetupBlocks key, int zone, const ByteBuffer& block) {
    return Set_Zone(key, zone, block);
}

int ZR5SetupClass::x_Len_Zn_Pad(int zone) const { return setup_zone_layout::padLength(zoneOrEmpty(zone)); }

int ZR5SetupClass::x_Len_Zone(int zone) const { return setup_zone_layout::zoneLength(zoneOrEmpty(zone)); }

int ZR5SetupClass::x_Of_Zone_Program(int zone) const {
    return setup_zone_layout::programPosition(zoneOrEmpty(zone));
}

int ZR5SetupClass::ZoneProgram(int zone) const {
    const ByteBuffer& block = zoneOrEmpty(zone);
    // The program lies at 1128 + P, so 1208 is right only when the pad length P is 80; for other
    // zones x_Of_Zone_Program gives the position.
    constexpr std::size_t at = setup_zone_layout::kFixedProgramPosition;
    if (block.size() < at + 2) return 0;
    return block.u16(at);
}

void installSetupInEditView(SetupInEditView* view) { InstalledPointer<SetupInEditView>::install(view); }
SetupInEditView* installedSetupInEditView() { return InstalledPointer<SetupInEditView>::get(); }

// The view is handed no data, only the call, so it has to fetch the block itself.
void ZR5SetupClass::Display_Base() const {
    if (auto* view = installedSetupInEditView()) view->displayBase();
}

void ZR5SetupClass::Display_FX() const {
    if (auto* view = installedSetupInEditView()) view->displayFX();
}

void ZR5SetupClass::Display_Zone(int zone) const {
    if (auto* view = installedSetupInEditView()) view->displayZone(zone);
}

const ByteBuffer& ZR5SetupClass::zoneOrEmpty(int zone) const {
    // Static, because the caller receives a reference that must outlive this call.
    static const ByteBuffer empty;
    if (zone < 0 || zone >= kZoneBuffers) return empty;
    return DAT_Z[static_cast<std::size_t>(zone)];
}

platform::Outcome ZR5SetupClass::acceptZone(int zone, const ByteBuffer& block) const {
    if (!isZoneInUse(zone)) {
        return platform::Outcome::failed("Setup zone index " + std::to_string(zone) + " is out of range (0 to " +
                                         std::to_string(ObjectKinds::kZones - 1) + ") and was not taken.");
    }
    // The needed length follows from the pad entries of the block itself: with P at 80 it is 1136
    // + 80 = 1216 bytes.
    const auto needed = static_cast<std::size_t>(setup_zone_layout::zoneLength(block));
    return setupBlockLongEnough(block, needed, "The data of setup " + ZoneName(zone));
}

platform::Outcome ZR5SetupClass::acceptBase(const ByteBuffer& block) {
    return setupBlockLongEnough(block, kBaseLength, "The setup base data");
}

platform::Outcome ZR5SetupClass::acceptEffects(const ByteBuffer& block) {
    return setupBlockLongEnough(block, kEffectsLength, "The setup effects data");
}

// A failed outcome here is a notice, not a refusal: Set_Base has already stored the block and
// passes this on inside an accepted answer.
platform::Outcome ZR5SetupClass::zoneCountCut(int count) {
    if (count <= ObjectKinds::kZones) return {};
    return platform::Outcome::failed("The setup names " + std::to_string(count) + " zones; only the first " +
                                     std::to_string(ObjectKinds::kZones) + " are used.");
}
