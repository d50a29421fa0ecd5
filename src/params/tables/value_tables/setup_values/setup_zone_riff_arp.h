#pragma once
// The arpeggiator group (34 bytes, cells 1032-1058) and the riff group (40 bytes, cells 257-292) of a
// zone block into the zone's setup values, and the riff start and stop as bar, beat and tick (cells
// 250-255). A field past a short group's end keeps its cell.

#include <cstdint>
#include <optional>

#include "model/setup/setup_parameter_description.h"
#include "platform/data/byte_buffer.h"

namespace New_SetupModule {

inline constexpr int kTicksPerBeat = setup_parameters::kTicksPerBeat;
inline constexpr int kTicksPerBar = setup_parameters::kTicksPerBar;

// The riff start and stop in ticks as the riff group holds them (unsigned 32 bits, so wider than a
// cell); nothing for a position the group does not hold.
struct RiffTicks {
    std::optional<std::int64_t> start;
    std::optional<std::int64_t> stop;
};

void Zone_Group_Arp(int zone, const platform::ByteBuffer& block);

// Stores the riff fields; a start or stop above the cells' range is held to it there, and the exact
// positions are returned for the bar, beat and tick cells.
RiffTicks Zone_Group_Riff(int zone, const platform::ByteBuffer& block);

// Cells 250-252 from the start and 253-255 from the stop: bar and beat counted from 1, tick from 0.
// A position that is not given leaves its three cells as they were.
void Zone_Riff_Positions(int zone, const RiffTicks& ticks);

}  // namespace New_SetupModule
