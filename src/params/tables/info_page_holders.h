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

    std::optional<platform::ByteBuffer> Data_IP;  // the last info-page block decoded; none before Constructor
    std::optional<platform::ByteBuffer> Data_VP;  // the last table block decoded; none before the first
    int Item_Count_IP = 0;  // info pages
    int Item_Count_VP = 0;  // table entries
};

inline constexpr int kHolders = ObjectKinds::kChannels;  // one per MIDI channel

// The holders (INFOVP, empty until the table builder runs) are members of parameterState()
// (params/parameter_state.h).

}  // namespace VP_Module
