#include "model/parameters/layer_block_map.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>

namespace layer_block_map {

namespace {

using E = Encoding;
using P = Place;

// The bytes of the layer's own members, which no parameter number names: byte, low byte, first bit,
// last bit, number -1, no label, no range, encoding, place.
constexpr LayerBlockRow kMemberRows[] = {
    {0, -1, 0, 7, -1, nullptr, kNoRange, kNoRange, E::Tag, P::Fixed},
    {14, -1, 0, 7, -1, nullptr, kNoRange, kNoRange, E::VersionMajor, P::Fixed},
    {15, -1, 0, 7, -1, nullptr, kNoRange, kNoRange, E::VersionMinor, P::Fixed},
    {222, -1, 0, 7, -1, nullptr, kNoRange, kNoRange, E::OutGainSign, P::Fixed},
};

// A parameter's row: its place, and its catalogue label and range when the catalogue lists it.
constexpr LayerBlockRow rowOf(const layer_parameters::LayerParameter& p) {
    const bool ranged = p.catalogued() && p.hasRange();
    return {p.block.byte, p.block.lowByte, p.block.firstBit, p.block.lastBit, p.number, p.name,
            ranged ? p.range.min : kNoRange, ranged ? p.range.max : kNoRange, p.block.encoding, p.block.place};
}

constexpr std::size_t placedParameters() {
    std::size_t count = 0;
    for (const auto& p : layer_parameters::kLayerParameters) count += p.block.exists() ? 1 : 0;
    return count;
}

// The members' rows and every parameter the block holds, in byte order (bit order within a byte).
constexpr auto kRows = [] {
    std::array<LayerBlockRow, std::size(kMemberRows) + placedParameters()> rows{};
    std::size_t next = 0;
    for (const LayerBlockRow& member : kMemberRows) rows[next++] = member;
    for (const auto& p : layer_parameters::kLayerParameters) {
        if (p.block.exists()) rows[next++] = rowOf(p);
    }
    std::sort(rows.begin(), rows.end(), [](const LayerBlockRow& a, const LayerBlockRow& b) {
        return a.byte != b.byte ? a.byte < b.byte : a.firstBit < b.firstBit;
    });
    return rows;
}();

constexpr PackedByte kPackedBytes[] = {
    {4, 0xC0, 4},      // Hi Velocity, Low Velocity
    {6, 0xC0, 6},      // pedals, Ign Release, Thr Attack, Til Dec
    {7, 0x40, 12},     // PB Mode, Enable Sense, Opaque, XFade Sense, Stereo, Layer Trigger
    {19, 0xF0, 19},    // Pan Table
    {62, 0xFE, 62},    // AMP Env Mode
    {83, 0x00, 83},    // AMP Env Loop, Loop X
    {99, 0x00, 99},    // Env 2 Loop, Loop X
    {115, 0x00, 115},  // Env 3 Loop, Loop X
    {141, 0xDF, 141},  // Alt Method
    {159, 0xF9, 159},  // Playback Mode
    {220, 0x00, 220},  // Pan Mode
    {275, 0x00, 275},  // effects routing flags
    {278, 0x00, 278},  // Aux 1 Send, Pre/Post
    {279, 0x00, 279},  // Aux 2 Send, Pre/Post
};

}  // namespace

std::span<const LayerBlockRow> Rows() { return kRows; }

std::span<const PackedByte> PackedBytes() { return kPackedBytes; }

const PackedByte* PackedByteAt(int byte) {
    const auto* found = std::find_if(std::begin(kPackedBytes), std::end(kPackedBytes),
                                     [byte](const PackedByte& p) { return p.byte == byte; });
    return found == std::end(kPackedBytes) ? nullptr : found;
}

const LayerBlockRow* RowOf(int number) {
    if (number < 0) return nullptr;
    const auto* found = std::find_if(kRows.begin(), kRows.end(),
                                     [number](const LayerBlockRow& r) { return r.number == number; });
    return found == kRows.end() ? nullptr : found;
}

}  // namespace layer_block_map
