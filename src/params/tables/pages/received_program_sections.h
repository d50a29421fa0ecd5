#pragma once
// A received (or re-shown) section of the program in edit on a channel, copied into that channel's
// edit values through the setters, so that every bound that depends on a value follows it. Only the
// parameters each section carries are applied; the rest keep their earlier values. Nothing here
// redraws a window: the caller refreshes the open pages afterwards.

#include <array>

#include "model/parameters/organ_parameter_description.h"
#include "params/tables/value_tables/program/program_value_arrays.h"
#include "platform/data/byte_buffer.h"
#include "platform/dialogs/problem.h"

namespace New_ProgramModule {

// The highest byte of the organ-mode section that the organ decoders read, plus one: the last byte
// that holds a parameter the description gives a coding.
inline constexpr std::size_t kOrganSectionBytesRead = organ_parameters::sectionBytesRead();

// The common values of a program (by common parameter number), after laying the shared rows out for
// the kind of the channel's program when it is the current channel (program_layouts.h). "Pitch Bend
// Range Dn" is stored negated and a controller entry of 129 or more as -1. A channel outside 0..15
// changes nothing. With the key of the program values (model/core/value_write_keys.h): the display
// of a received common section.
void APL_PrgCom(ProgramValueKey, int channel, const std::array<int, kCommonParameters>& values);

// The values of a received layer (by layer parameter number 0..500) into the channel's layer values
// (PRG_LAY_SET), Timbre Shift first so that the XPose and Pitch Coarse bounds hold before the rest,
// then once more in its place; each value is held as received, and an organ-mode program's XPose is
// shown organ_parameters::kLayerXPoseOffset lower than the layer holds it. A channel or layer outside
// the arrays changes nothing.
void APL_StdLayer(int channel, int layer, const std::array<int, 501>& values);

// The organ-mode section (byte n holds organ parameter n). The drawbars are stored upside down in the
// section and are turned the right way up. A channel outside 0..15, or a section shorter than
// kOrganSectionBytesRead, is refused before anything is applied.
platform::Outcome APL_QH7Layer(int channel, const platform::ByteBuffer& section);

// The same section, taking the drawbars, key click, leakage, speed, vibrato/chorus and percussion
// switches from the virtual-parameter entries that control them (the right way up). Refused as
// APL_QH7Layer is.
platform::Outcome APL_QH7Layer_VP(int channel, const platform::ByteBuffer& section);

}  // namespace New_ProgramModule
