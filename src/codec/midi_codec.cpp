/*
 * Converts between 8-bit bytes and the 7-bit bytes MIDI can carry, through two inverse group
 * functions that the public functions loop over. Data_Pack and Data_Unpack handle a short last
 * group exactly. Data_EnCode and Data_DeCode work with int arrays and leave out or zero-pad the
 * tail instead, so the two pairs are not interchangeable.
 */
#include "codec/midi_codec.h"

#include <array>
#include <cstdint>

namespace MIDI_codec_Module {

namespace {

using Group7 = std::array<int, 7>;
using Group8 = std::array<int, 8>;

// Each output joins the high bits left from one byte to the low bits of the next. With d[0] = 129
// and d[1] = 3, the first two results are 1 and 1 + 3 * 2 = 7. Inputs must be 0..255 for the
// results to stay within 7 bits.
Group8 packGroup(const Group7& d) {
    return {d[0] % 128,
            d[0] / 128 + (d[1] % 64) * 2,
            d[1] / 64 + (d[2] % 32) * 4,
            d[2] / 32 + (d[3] % 16) * 8,
            d[3] / 16 + (d[4] % 8) * 16,
            d[4] / 8 + (d[5] % 4) * 32,
            d[5] / 4 + (d[6] % 2) * 64,
            d[6] / 2};
}

Group7 unpackGroup(const Group8& p) {
    return {p[0] + (p[1] % 2) * 128,
            p[1] / 2 + (p[2] % 4) * 64,
            p[2] / 4 + (p[3] % 8) * 32,
            p[3] / 8 + (p[4] % 16) * 16,
            p[4] / 16 + (p[5] % 32) * 8,
            p[5] / 32 + (p[6] % 64) * 4,
            p[6] / 64 + p[7] * 2};
}

ByteBuffer pack(const ByteBuffer& data) {
    ByteBuffer out;
    const std::size_t size = data.size();
    for (std::size_t start = 0; start < size; start += 7) {
        Group7 group{};
        const std::size_t count = std::min<std::size_t>(7, size - start);
        for (std::size_t i = 0; i < count; ++i) group[i] = data.u8(start + i);
        const Group8 packed = packGroup(group);
        // Three leftover bytes are 24 bits and need four 7-bit bytes; the rest of the group is
        // only zero padding.
        const std::size_t produced = count == 7 ? 8 : count + 1;
        for (std::size_t i = 0; i < produced; ++i) out.append(static_cast<std::uint8_t>(packed[i]));
    }
    return out;
}

}  // namespace

ByteBuffer Data_Pack(const ByteBuffer& data) {
    ByteBuffer out = pack(data);
    out.append(static_cast<std::uint8_t>(kEndOfExclusive));
    return out;
}

ByteBuffer Data_Pack_NoF7(const ByteBuffer& data) { return pack(data); }

ByteBuffer Data_Unpack(const ByteBuffer& packed) {
    std::size_t length = packed.size();
    // Packed bytes never exceed 127, so a final F7 can only be the terminator.
    if (length > 0 && packed.u8(length - 1) == kEndOfExclusive) --length;
    ByteBuffer out;
    // Every dump passes here byte by byte: the bytes are read in place, each inside [0, length).
    const std::uint8_t* bytes = packed.data();
    for (std::size_t start = 0; start < length; start += 8) {
        const std::size_t count = std::min<std::size_t>(8, length - start);
        if (count < 2) break;  // a lone last byte carries no whole data byte
        Group8 group{};
        for (std::size_t i = 0; i < count; ++i) group[i] = bytes[start + i];
        const Group7 data = unpackGroup(group);
        // Bytes that are absent read as 0, so every row that uses only present bytes is exact.
        for (std::size_t i = 0; i < count - 1; ++i) out.append(static_cast<std::uint8_t>(data[i] & 0xFF));
    }
    return out;
}

ByteBuffer Data_EnCode(const std::vector<int>& values, int n) {
    ByteBuffer packed;
    // Signed, so an empty array gives -1 and the loop does not run; nine values yield one group,
    // eight none.
    const long last = static_cast<long>(values.size()) - 1;
    for (long start = 0; start <= last - 8; start += 7) {
        Group7 group{};
        // The mask turns -1 into 255, since packGroup needs non-negative bytes.
        for (std::size_t i = 0; i < 7; ++i) group[i] = values[static_cast<std::size_t>(start) + i] & 0xFF;
        for (int byte : packGroup(group)) packed.append(static_cast<std::uint8_t>(byte));
    }
    // A negative n, or one beyond the packed size, cuts nothing.
    if (n >= 0 && static_cast<std::size_t>(n) < packed.size()) packed.resize(static_cast<std::size_t>(n));
    packed.append(static_cast<std::uint8_t>(kEndOfExclusive));
    return packed;
}

std::vector<int> Data_DeCode(const ByteBuffer& packed, int p) {
    std::vector<int> bytes;
    for (std::size_t i = p > 1 ? static_cast<std::size_t>(p - 1) : 0; i < packed.size(); ++i) {
        bytes.push_back(packed.u8(i));
    }
    bytes.resize(bytes.size() + 8, 0);
    const std::size_t m = bytes.size();
    std::vector<int> result(m + 9, 0);
    for (std::size_t start = 0; start <= m; start += 8) {
        Group8 group{};
        for (std::size_t i = 0; i < 8; ++i) group[i] = start + i < m ? bytes[start + i] : 0;
        const Group7 data = unpackGroup(group);
        // Exact, as start is a multiple of 8: the group at 16 lands at index 14.
        const std::size_t j = 7 * start / 8;
        for (std::size_t i = 0; i < 7 && j + i < result.size(); ++i) result[j + i] = data[i];
    }
    return result;
}

}  // namespace MIDI_codec_Module
