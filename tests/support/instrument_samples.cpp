/*
 * Builds sample programs and setups out of an arithmetic byte pattern, so equal arguments give
 * equal bytes on each run. Blocks start from different offsets of the seed, and the bytes that
 * carry structure, such as flags, counts and pad types, are written over the pattern or added
 * after it.
 */
#include "support/instrument_samples.h"

#include <string>

namespace sim {

namespace {

constexpr std::size_t kZoneFixed = 1050;
constexpr std::size_t kZoneMiddle = 85;  // effect, arpeggiator, riff, program id, five bytes

Bytes infoEntry(int seed, const std::string& text) {
    Bytes entry = seededBytes(seed, 6);
    put(entry, static_cast<int>(text.size() >> 8));
    put(entry, static_cast<int>(text.size() & 0xFF));
    entry.append(text);
    return entry;
}

Bytes zone(int seed, int z) {
    Bytes out = seededBytes(seed, kZoneFixed);
    out.setU8(0, 3);
    out.setU8(1, 12);
    static constexpr std::size_t padLengths[] = {10, 12, 19, 39, 9};
    // Eight pads run through five types, so three types occur twice and the zone's length depends
    // on z: the pads take 130 bytes for z = 0 and 159 for z = 1.
    for (int pad = 0; pad < 8; ++pad) {
        const int type = (pad + z) % 5;
        Bytes entry = seededBytes(seed + pad, padLengths[type]);
        entry.setU8(5, static_cast<std::uint8_t>(type));
        out.append(entry);
    }
    out.append(seededBytes(seed + 9, kZoneMiddle));
    const int triggers = z % 3;
    put(out, triggers);
    out.append(seededBytes(seed + 10, 4 * static_cast<std::size_t>(triggers)));
    return out;
}

}  // namespace

Bytes seededBytes(int seed, std::size_t length) {
    Bytes out;
    // Only the low 8 bits count: seed 2 at i = 11 gives 62 + 77 + 1 = 140. Seeds 256 apart give
    // the same bytes.
    for (std::size_t i = 0; i < length; ++i) put(out, static_cast<int>((static_cast<std::size_t>(seed) * 31 + i * 7 + i / 11) & 0xFF));
    return out;
}

ProgramParts sampleProgram(int seed, int layers, bool organ) {
    ProgramParts parts;
    parts.name = (organ ? "Organ " : "Prog ") + std::to_string(seed);
    parts.common = seededBytes(seed, kCommonLength);
    parts.organ = seededBytes(seed + 1, kOrganLength);
    const std::uint8_t flag = organ ? kOrganFlag : 0;
    // Written for a non-organ program too, since the pattern would otherwise leave an arbitrary
    // value here.
    parts.common.setU8(kCommonLength - 1, flag);
    parts.organ.setU8(0, flag);
    for (int k = 0; k < layers; ++k) parts.layers.push_back(seededBytes(seed + 10 + k, kLayerLength));
    // The head ends in the entry count; the entries take 18 and 8 bytes, the second having no
    // text.
    parts.info = join({Bytes{0x01, 0x02, 0x00, 0x02}, infoEntry(seed, "First page"), infoEntry(seed + 1, "")});
    parts.table = join({Bytes{0x01, 0x02, 0x00, 0x03}, seededBytes(seed + 2, 12)});
    parts.arp = seededBytes(seed + 3, kArpLength);
    parts.pads = seededBytes(seed + 4, kPadLength);
    return parts;
}

SetupParts sampleSetup(int seed, int zones) {
    SetupParts parts;
    parts.name = "Multi " + std::to_string(seed);
    parts.base = seededBytes(seed, kBaseLength);
    parts.base.setU8(0, 3);
    parts.base.setU8(1, 9);
    parts.effects = seededBytes(seed + 1, kSetupEffectsLength);
    for (int z = 0; z < zones; ++z) parts.zones.push_back(zone(seed + 20 + z, z));
    return parts;
}

}  // namespace sim
