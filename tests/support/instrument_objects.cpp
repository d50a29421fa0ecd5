/*
 * Keeps a program or a setup as one flat run of bytes and edits it by splicing sections in and
 * out. Hardly any position is stored: beyond the fixed front part, a section's start is worked out
 * from the layer count or by walking the lengths the bytes announce, so a setter must leave counts
 * and contents in agreement. The free length functions do this measuring and give nothing for a
 * block that is cut short. Both fromBytes functions measure before handing out an object, and
 * later code relies on that when it dereferences a length without testing it.
 */
#include "support/instrument_objects.h"

#include <algorithm>

namespace sim {

namespace {

// High byte first: 0x01 0x2C reads as 300. Callers make sure that both bytes exist.
int u16At(const Bytes& bytes, std::size_t i) { return at(bytes, i) * 256 + at(bytes, i + 1); }

const Bytes kProgramStamp{'Z', 'R', '5', 0x04, 0x05};
const Bytes kSetupStamp{'Z', 'R', '5'};

// Lengths of the drum-pad entries by pad type.
std::optional<std::size_t> padLength(int type) {
    static constexpr std::size_t lengths[] = {10, 12, 19, 39, 9};
    // A type outside the table has no length, so the whole zone record counts as unmeasurable.
    if (type < 0 || type > 4) return std::nullopt;
    return lengths[type];
}

}  // namespace

// Walks the entries, since each text length is known only from its own head. Two entries with
// texts of 5 and 0 bytes give 4 + 13 + 8 = 25.
std::optional<std::size_t> infoLength(const Bytes& block, std::size_t offset) {
    if (block.size() < offset + 4) return std::nullopt;
    std::size_t p = 4;
    const int entries = u16At(block, offset + 2);
    for (int e = 0; e < entries; ++e) {
        // The head must be complete before its text length is read. A text that runs past the end
        // is caught by the next round or by the check after the loop.
        if (block.size() < offset + p + 8) return std::nullopt;
        p += 8 + static_cast<std::size_t>(u16At(block, offset + p + 6));
    }
    if (block.size() < offset + p) return std::nullopt;
    return p;
}

std::optional<std::size_t> tableLength(const Bytes& block, std::size_t offset) {
    if (block.size() < offset + 4) return std::nullopt;
    const std::size_t length = 4 + 4 * static_cast<std::size_t>(u16At(block, offset + 2));
    if (block.size() < offset + length) return std::nullopt;
    return length;
}

std::optional<std::size_t> zoneLength(const Bytes& block, std::size_t offset) {
    std::size_t p = offset + 1050;
    for (int pad = 0; pad < 8; ++pad) {
        // Reaches just far enough to read the type; a pad entry cut off later fails one of the
        // following checks.
        if (block.size() < p + 6) return std::nullopt;
        const auto length = padLength(at(block, p + 5));
        if (!length) return std::nullopt;
        p += *length;
    }
    p += 85;  // effect, arpeggiator and riff, program id, five more bytes
    if (block.size() < p + 1) return std::nullopt;
    // The count byte itself plus its entries: a count of 3 adds 13 bytes.
    p += 1 + 4 * static_cast<std::size_t>(at(block, p));
    if (block.size() < p) return std::nullopt;
    return p - offset;
}

std::optional<std::size_t> zoneProgramAt(const Bytes& zone) {
    std::size_t p = 1050;
    for (int pad = 0; pad < 8; ++pad) {
        if (zone.size() < p + 6) return std::nullopt;
        const auto length = padLength(at(zone, p + 5));
        if (!length) return std::nullopt;
        p += *length;
    }
    // Stops 7 bytes short of the 85 that zoneLength skips. With eight pads of type 0 the id is at
    // 1050 + 80 + 78 = 1208.
    p += 78;  // effect, arpeggiator and riff
    if (zone.size() < p + 2) return std::nullopt;
    return p;
}

// --- program -------------------------------------------------------------------------------------

ProgramMemory::ProgramMemory() : ProgramMemory([] {
    ProgramParts parts;
    parts.layers.assign(1, Bytes(kLayerLength));
    return parts;
}()) {}

ProgramMemory::ProgramMemory(const ProgramParts& parts) {
    Bytes common = parts.common;
    common.resize(kCommonLength);
    // The number of layers given overrides whatever the common block held here, because
    // layerCount() reads this byte to find everything behind the layers.
    common.setU8(35, static_cast<std::uint8_t>(parts.layers.size()));
    bytes_ = join({nameField(parts.name, kNameLength), kProgramStamp, common});
    bytes_.setU8(kOrganAt, parts.organ.empty() ? 0 : at(parts.organ, 0));  // the shared byte: organ block last
    if (!parts.organ.empty()) bytes_.append(slice(parts.organ, 1, kOrganLength - 1));
    // A full organ block already ends at 249; without one this fills the gap, so that the layers
    // still start at their fixed offset.
    bytes_.resize(kLayersAt);
    for (Bytes layer : parts.layers) {
        layer.resize(kLayerLength);
        bytes_.append(layer);
    }
    bytes_.append(join({Bytes(1), parts.info, parts.table, parts.arp, parts.pads}));
}

std::optional<ProgramMemory> ProgramMemory::fromBytes(const Bytes& bytes) {
    if (bytes.size() < kLayersAt) return std::nullopt;
    ProgramMemory program;
    program.bytes_ = bytes;
    // The count is read from the new bytes, and infoAt() follows from it. These checks go front to
    // back, as each position depends on the section before it.
    if (program.layerCount() > kMaxLayers || bytes.size() < program.infoAt()) return std::nullopt;
    if (!infoLength(bytes, program.infoAt())) return std::nullopt;
    // tableAt() dereferences the info length, so this must follow the check above.
    if (!tableLength(bytes, program.tableAt())) return std::nullopt;
    // With one layer and no entries the end is 568 + 4 + 4 + 34 + 22 = 632.
    const std::size_t end = program.tableAt() + *tableLength(bytes, program.tableAt()) + kArpLength + kPadLength;
    if (bytes.size() < end) return std::nullopt;
    return program;
}

void ProgramMemory::setName(const std::string& name) { replace(0, kNameLength, nameField(name, kNameLength)); }

void ProgramMemory::replace(std::size_t offset, std::size_t oldLength, const Bytes& block) {
    bytes_ = spliced(bytes_, offset, oldLength, block);
}

// Layers come and go at the end of the layer area, in front of the spare byte, so the sections
// behind shift as a whole. Going from 1 to 3 inserts 636 bytes at 567.
void ProgramMemory::resizeLayers(int count) {
    const int old = layerCount();
    if (count > old) {
        replace(layerAt(old), 0, Bytes(kLayerLength * static_cast<std::size_t>(count - old)));
    } else if (count < old) {
        replace(layerAt(count), kLayerLength * static_cast<std::size_t>(old - count), Bytes());
    }
    bytes_.setU8(kCommonAt + 35, static_cast<std::uint8_t>(count));
}

bool ProgramMemory::setCommon(const Bytes& block) {
    if (block.size() != kCommonLength) return false;
    const int count = at(block, 35);
    if (count > kMaxLayers) return false;
    // Must come before the block is written: resizeLayers compares with the old count, which the
    // block overwrites.
    resizeLayers(count);
    replace(kCommonAt, kCommonLength, block);
    return true;
}

bool ProgramMemory::setOrgan(const Bytes& block) {
    if (block.size() != kOrganLength) return false;
    // Also changes the last byte of the common block, which is the organ block's byte 0.
    replace(kOrganAt, kOrganLength, block);
    return true;
}

bool ProgramMemory::setLayer(int k, const Bytes& block) {
    if (k < 0 || k >= kMaxLayers || block.size() != kLayerLength) return false;
    if (k >= layerCount()) {
        // A whole program arrives layers first and its common section last: a layer beyond the
        // count grows the program to hold it; a zeroed one there only clears a slot it does not use.
        if (std::all_of(block.begin(), block.end(), [](std::uint8_t b) { return b == 0; })) return true;
        // Layers between the old count and k come in blank: k = 4 in a program of one layer makes
        // five.
        resizeLayers(k + 1);
    }
    replace(layerAt(k), kLayerLength, block);
    return true;
}

bool ProgramMemory::setInfo(const Bytes& block) {
    // An empty optional never equals a size, so this refuses unmeasurable blocks as well as those
    // with bytes left over.
    if (infoLength(block) != block.size()) return false;
    replace(infoAt(), *infoLength(bytes_, infoAt()), block);
    return true;
}

bool ProgramMemory::setTable(const Bytes& block) {
    if (tableLength(block) != block.size()) return false;
    replace(tableAt(), *tableLength(bytes_, tableAt()), block);
    return true;
}

// --- setup ---------------------------------------------------------------------------------------

SetupMemory::SetupMemory() : SetupMemory([] {
    SetupParts parts;
    parts.zones.assign(1, emptyZone());
    return parts;
}()) {}

SetupMemory::SetupMemory(const SetupParts& parts) {
    Bytes base = parts.base;
    base.resize(kBaseLength);
    base.setU8(26, static_cast<std::uint8_t>(parts.zones.size()));
    Bytes effects = parts.effects;
    effects.resize(kSetupEffectsLength);
    bytes_ = join({nameField(parts.name, kNameLength), kSetupStamp, base, effects});
    // Zones go in at their own lengths, so each must be a whole record for zoneAt() to step over
    // it.
    for (const Bytes& zone : parts.zones) bytes_.append(zone);
}

std::optional<SetupMemory> SetupMemory::fromBytes(const Bytes& bytes) {
    if (bytes.size() < kZonesAt) return std::nullopt;
    SetupMemory setup;
    setup.bytes_ = bytes;
    if (setup.zoneCount() > kMaxZones) return std::nullopt;
    std::size_t p = kZonesAt;
    // Zones vary in length, so each one must be measured to find the next.
    for (int z = 0; z < setup.zoneCount(); ++z) {
        const auto length = zoneLength(bytes, p);
        if (!length) return std::nullopt;
        p += *length;
    }
    return setup;
}

// Pad type 0 takes 10 bytes, so the size is 1050 + 80 + 85 + 1 = 1216, which zoneLength confirms.
Bytes SetupMemory::emptyZone() {
    Bytes zone(1216);
    zone.setU8(0, 3);
    zone.setU8(1, 12);
    return zone;
}

void SetupMemory::setName(const std::string& name) { bytes_ = spliced(bytes_, 0, kNameLength, nameField(name, kNameLength)); }

std::size_t SetupMemory::zoneAt(int z) const {
    std::size_t p = kZonesAt;
    for (int k = 0; k < z; ++k) p += *zoneLength(bytes_, p);
    return p;
}

bool SetupMemory::setBase(const Bytes& block) {
    if (block.size() != kBaseLength) return false;
    const int count = at(block, 26);
    if (count > kMaxZones) return false;
    const int old = zoneCount();
    if (count > old) {
        for (int z = old; z < count; ++z) bytes_.append(emptyZone());
    } else if (count < old) {
        // Nothing follows the zones, so cutting at the first surplus one is enough.
        bytes_.resize(zoneAt(count));
    }
    bytes_ = spliced(bytes_, kBaseAt, kBaseLength, block);
    return true;
}

bool SetupMemory::setEffects(const Bytes& block) {
    if (block.size() != kSetupEffectsLength) return false;
    bytes_ = spliced(bytes_, kEffectsAt, kSetupEffectsLength, block);
    return true;
}

bool SetupMemory::setZone(int z, const Bytes& block) {
    // Unlike setLayer, this does not grow the setup; setBase has to raise the count first.
    if (z < 0 || z >= zoneCount() || zoneLength(block) != block.size()) return false;
    const std::size_t offset = zoneAt(z);
    // The old record's length is measured separately, as the new one may differ; later zones then
    // shift.
    bytes_ = spliced(bytes_, offset, *zoneLength(bytes_, offset), block);
    return true;
}

}  // namespace sim
