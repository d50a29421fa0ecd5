#pragma once
// How the simulated instrument keeps a program and a setup: as the bytes of its memory, in which
// every section the protocol exchanges is a stretch found from the counts and lengths in front of
// it.
//
// Program:  0-19 name (NUL padded) | 20-24 stamp "ZR5" 4 5 | 25-157 common block (133 bytes; its
//           byte 35 is the layer count) | 157-248 organ-mode block (92 bytes; byte 157 is shared
//           with the common block and is 120 in an organ-mode program) | 249 + 318 k layer k |
//           one spare byte | info pages | virtual parameter table | arpeggiator (34) | pads (22)
//   info pages: 2 version bytes, a 16-bit entry count, entries of an 8-byte head (text length in
//   its bytes 6-7) and the text; parameter table: 2 version bytes, a 16-bit count c, 4 c bytes.
// Setup:    0-19 name | 20-22 "ZR5" | 23-49 base block (27 bytes; its byte 26 is the zone count)
//           | 50-368 effects (319 bytes) | the zones, one after another.
//   zone: 1050 fixed bytes, eight drum-pad entries (type in entry byte 5: 0..4 give 10, 12, 19,
//   39, 9 bytes), 85 bytes, the key-trigger count N, N entries of 4 bytes.
// 16-bit values are high byte first.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "support/instrument_codec.h"

namespace sim {

constexpr std::size_t kNameLength = 20;
constexpr std::size_t kCommonLength = 133;
constexpr std::size_t kOrganLength = 92;
constexpr std::size_t kLayerLength = 318;
constexpr std::size_t kArpLength = 34;
constexpr std::size_t kPadLength = 22;
constexpr int kMaxLayers = 32;
constexpr int kOrganFlag = 120;  // common byte 132 / organ byte 0 of an organ-mode program

constexpr std::size_t kBaseLength = 27;
constexpr std::size_t kSetupEffectsLength = 319;
constexpr int kMaxZones = 16;

// Length of an info-page block or a parameter table as its own head describes it; nothing when
// the block is too short for what its head announces.
std::optional<std::size_t> infoLength(const Bytes& block, std::size_t offset = 0);
std::optional<std::size_t> tableLength(const Bytes& block, std::size_t offset = 0);
// Length of a zone record; nothing for a record its pad types or counts do not fit.
std::optional<std::size_t> zoneLength(const Bytes& block, std::size_t offset = 0);
// Where a zone record holds its program id (16 bits, high byte first): 78 bytes past its drum pads;
// nothing for a record its pad types do not fit.
std::optional<std::size_t> zoneProgramAt(const Bytes& zone);

// The parts of a program, each as the instrument exchanges it (without transfer heads).
struct ProgramParts {
    std::string name;
    Bytes common = Bytes(kCommonLength);  // its byte 35 is set to the number of layers
    Bytes organ = Bytes(kOrganLength);    // its byte 0 is the common block's last byte
    std::vector<Bytes> layers;
    Bytes info{0x01, 0x02, 0x00, 0x00};
    Bytes table{0x01, 0x02, 0x00, 0x00};
    Bytes arp = Bytes(kArpLength);
    Bytes pads = Bytes(kPadLength);
};

class ProgramMemory {
public:
    ProgramMemory();  // one empty layer, no info entries, no table entries
    explicit ProgramMemory(const ProgramParts& parts);
    // The bytes of a program as stored; nothing when they do not hold a whole program.
    static std::optional<ProgramMemory> fromBytes(const Bytes& bytes);

    const Bytes& bytes() const { return bytes_; }
    std::string name() const { return nameOf(bytes_.mid(0, kNameLength)); }
    void setName(const std::string& name);
    int layerCount() const { return at(bytes_, kCommonAt + 35); }

    Bytes common() const { return bytes_.mid(kCommonAt, kCommonLength); }
    Bytes organ() const { return bytes_.mid(kOrganAt, kOrganLength); }
    Bytes layer(int k) const { return bytes_.mid(layerAt(k), kLayerLength); }
    Bytes info() const { return bytes_.mid(infoAt(), *infoLength(bytes_, infoAt())); }
    Bytes table() const { return bytes_.mid(tableAt(), *tableLength(bytes_, tableAt())); }

    // Each answers false, changing nothing, for a block of the wrong length or a layer outside
    // 0..31. A common block with another layer count adds empty layers at the end or drops the
    // last ones; a layer beyond the count adds layers up to it, unless it is all zero (a zeroed
    // layer that marks the end of a program sent section by section), which changes nothing.
    bool setCommon(const Bytes& block);
    bool setOrgan(const Bytes& block);
    bool setLayer(int k, const Bytes& block);
    bool setInfo(const Bytes& block);
    bool setTable(const Bytes& block);

private:
    static constexpr std::size_t kCommonAt = 25;
    static constexpr std::size_t kOrganAt = 157;
    static constexpr std::size_t kLayersAt = 249;
    static std::size_t layerAt(int k) { return kLayersAt + kLayerLength * static_cast<std::size_t>(k); }
    std::size_t infoAt() const { return layerAt(layerCount()) + 1; }
    std::size_t tableAt() const { return infoAt() + *infoLength(bytes_, infoAt()); }
    void replace(std::size_t offset, std::size_t oldLength, const Bytes& block);
    void resizeLayers(int count);

    Bytes bytes_;
};

struct SetupParts {
    std::string name;
    Bytes base = Bytes(kBaseLength);  // its byte 26 is set to the number of zones
    Bytes effects = Bytes(kSetupEffectsLength);
    std::vector<Bytes> zones;
};

class SetupMemory {
public:
    SetupMemory();  // one empty zone
    explicit SetupMemory(const SetupParts& parts);
    static std::optional<SetupMemory> fromBytes(const Bytes& bytes);

    // A zone record with eight empty pads and no key triggers (1216 bytes).
    static Bytes emptyZone();

    const Bytes& bytes() const { return bytes_; }
    std::string name() const { return nameOf(bytes_.mid(0, kNameLength)); }
    void setName(const std::string& name);
    int zoneCount() const { return at(bytes_, kBaseAt + 26); }

    Bytes base() const { return bytes_.mid(kBaseAt, kBaseLength); }
    Bytes effects() const { return bytes_.mid(kEffectsAt, kSetupEffectsLength); }
    Bytes zone(int z) const { return bytes_.mid(zoneAt(z), *zoneLength(bytes_, zoneAt(z))); }

    bool setBase(const Bytes& block);
    bool setEffects(const Bytes& block);
    bool setZone(int z, const Bytes& block);

private:
    static constexpr std::size_t kBaseAt = 23;
    static constexpr std::size_t kEffectsAt = 50;
    static constexpr std::size_t kZonesAt = 369;
    std::size_t zoneAt(int z) const;

    Bytes bytes_;
};

}  // namespace sim
