// The simulated instrument's layer summary of a program, made from the layers of the program it is
// asked about: one 52-byte record per layer with what the program common page shows on the layer's
// tile, each field copied from the layer byte that holds it.

#include <cstddef>
#include <cstdint>

#include "support/simulated_instrument.h"

namespace sim {

namespace {

constexpr std::size_t kRecordLength = 52;

// Record bytes and the layer bytes they are copied from: the upper and lower key of the key range,
// delay, attack and release of ASR 1 and of ASR 2, the level in dB, and the two key maps (high byte
// first). The record's other bytes stay 0.
struct Copied {
    std::size_t record;
    std::size_t layer;
};
constexpr Copied kCopied[] = {
    {22, 3},   {23, 2},                         // key range: high, low
    {28, 24},  {29, 25},  {31, 26},             // ASR 1 delay, attack, release
    {36, 30},  {37, 31},  {38, 32},             // ASR 2 delay, attack, release
    {40, 208},                                  // level
    {44, 142}, {45, 143}, {46, 138}, {47, 139}, // key map 1, key map 2
};

// The name: 20 bytes of the layer as they are, NUL padded.
constexpr std::size_t kRecordName = 2;
constexpr std::size_t kLayerName = 290;

// The layer is stereo (byte 7, bit 5): the record's flag byte says it plays a second key map.
constexpr std::size_t kLayerStereo = 7;
constexpr std::size_t kRecordFlags = 43;
constexpr int kSecondKeyMap = 32;

Bytes layerRecord(const Bytes& layer) {
    Bytes record(kRecordLength);
    for (std::size_t i = 0; i < kNameLength; ++i) record.setU8(kRecordName + i, layer.u8(kLayerName + i));
    for (const Copied& c : kCopied) record.setU8(c.record, layer.u8(c.layer));
    record.setU8(kRecordFlags, static_cast<std::uint8_t>(layer.u8(kLayerStereo) & kSecondKeyMap));
    return record;
}

}  // namespace

std::optional<Bytes> SimulatedInstrument::programSummary(const FrameHeader& h) const {
    const auto program = programFor(h);
    if (!program || h.instance != 0) return std::nullopt;
    Bytes records;
    for (int k = 0; k < program->layerCount(); ++k) records.append(layerRecord(program->layer(k)));
    Bytes summary;
    put(summary, program->layerCount());
    summary.append(packedSection(records));
    return summary;
}

}  // namespace sim
