#pragma once
// The holders of the info pages and the virtual parameter table of each channel's program in edit,
// one per MIDI channel. The program-common table's builder gives every channel an empty holder; the
// decoders of received info pages and tables fill it.

#include <array>
#include <memory>
#include <optional>

#include "codec/object_kinds.h"
#include "platform/byte_buffer.h"

namespace VP_Module {

class VPTClass {
public:
    // Gives the holder an empty info-page block; nothing else changes.
    void Constructor();

    // Keeps a copy of a received virtual-parameter table block and its entry count (big-endian at
    // bytes 2..3); a block of fewer than 6 bytes has no entries. The entries are read from the copy.
    void Decode_VP(const platform::ByteBuffer& block);

    // The subsystem of table entry `entry` (byte 4 + 4 x entry of the block), or nothing for an entry
    // outside the table: below 0, at or past the count, or past the end of a block shorter than its
    // count promises (the block comes from the instrument or a file).
    std::optional<int> vp_subsystem(int entry) const;

    std::optional<platform::ByteBuffer> Data_IP;  // the last info-page block decoded; none before Constructor
    std::optional<platform::ByteBuffer> Data_VP;  // the last table block decoded; none before the first
    int Item_Count_IP = 0;  // info pages
    int Item_Count_VP = 0;  // table entries
};

inline constexpr int kHolders = ObjectKinds::kChannels;  // one per MIDI channel

// The holders (INFOVP, empty until the table builder runs) are members of parameterState()
// (params/parameter_state.h).

}  // namespace VP_Module
