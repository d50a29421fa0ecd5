#pragma once
// The program of a zone of the setup in edit (setup parameter 93: 16 bits, high byte first, at the
// zone's program field behind its pad entries).

#include "model/setup_parameter_description.h"

namespace ZoneProgram {

inline constexpr int kParameter = setup_parameters::kProgramAssign;

// STPPAR(93).PutValue(0, zone, id): an id outside the control's range is dropped. With the setup
// page's handler attached the control hands the id to it; otherwise the id goes into the zone's
// block (when the block holds the field) and the zone parameter change is sent (nothing while off
// line). A zone outside 0..15 changes nothing.
void PutProgram(int zone, int id);

}  // namespace ZoneProgram
