#pragma once
// Stored setups built byte by byte for tests: zones with chosen pad types, key triggers, program,
// channel and key range, and setups made of such zones.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/setup/stored_setup.h"
#include "platform/data/byte_buffer.h"

namespace stored_setup_fixture {

using platform::ByteBuffer;

// Entry lengths of the drum-pad types 0 to 4; any other type has length 0.
inline std::size_t padLength(std::uint8_t type) {
    constexpr std::size_t kLengths[] = {10, 12, 19, 39, 9};
    return type < 5 ? kLengths[type] : 0;
}

struct ZoneShape {
    std::array<std::uint8_t, 8> pads{};
    std::uint8_t triggers = 0;
    int program = 0;
    int channel = 0;
    int seed = 0;
};

inline std::size_t padsLength(const ZoneShape& shape) {
    std::size_t total = 0;
    for (std::uint8_t type : shape.pads) total += padLength(type);
    return total;
}

inline std::size_t zoneLength(const ZoneShape& shape) { return 1136 + padsLength(shape) + 4u * shape.triggers; }

// A zone whose every byte tells its seed and position, with the fields of the shape in place.
inline ByteBuffer makeZone(const ZoneShape& shape) {
    ByteBuffer zone(zoneLength(shape));
    for (std::size_t i = 0; i < zone.size(); ++i) zone.setU8(i, static_cast<std::uint8_t>((shape.seed * 31 + i * 7) & 0xFF));
    zone.setU8(0, 3);
    zone.setU8(1, 12);
    zone.setU8(2, static_cast<std::uint8_t>(shape.seed));
    zone.setU8(3, static_cast<std::uint8_t>(shape.channel));
    zone.setU8(18, static_cast<std::uint8_t>(20 + shape.seed));
    zone.setU8(19, static_cast<std::uint8_t>(100 + shape.seed));
    std::size_t position = 1055;  // type byte of the first pad entry
    for (std::uint8_t type : shape.pads) {
        zone.setU8(position, type);
        position += padLength(type);
    }
    const std::size_t pads = padsLength(shape);
    zone.setU16(1128 + pads, static_cast<std::uint16_t>(shape.program));
    zone.setU8(1135 + pads, shape.triggers);
    return zone;
}

// Name, stamps, base and effects of recognisable bytes, then the zones; the count byte says how
// many zones there are unless told otherwise.
inline ByteBuffer makeSetup(const std::string& name, const std::vector<ByteBuffer>& zones, int count = -1) {
    ByteBuffer data(369);
    for (std::size_t i = 25; i < 369; ++i) data.setU8(i, static_cast<std::uint8_t>((i * 11 + 5) & 0xFF));
    data.setStr(0, name.substr(0, 20));
    data.setStr(20, std::string("ZR5\x03\x09", 5));
    data.setU8(49, static_cast<std::uint8_t>(count < 0 ? zones.size() : static_cast<std::size_t>(count)));
    data.setU8(50, 1);
    data.setU8(51, 5);
    for (const ByteBuffer& zone : zones) data.append(zone);
    return data;
}

inline ObjSetupClass setupOf(const ByteBuffer& data) {
    ObjSetupClass setup;
    setup.CopyFrom(data);
    return setup;
}

}  // namespace stored_setup_fixture
