#pragma once
// The Status of a zone of the setup in edit (zone parameter 2, byte 2 of the zone's block): 1
// "Muted", 2 "Active", 5 "Solo + Muted", 6 "Solo".

#include "model/setup/setup_parameter_description.h"

namespace ZoneStatus {

inline constexpr int kParameter = setup_parameters::kStatus;                        // its setup control
inline constexpr int kZoneByte = static_cast<int>(setup_parameters::zoneByte(kParameter));  // its byte
inline constexpr int kMuted = 1;
inline constexpr int kSoloMuted = 5;
inline constexpr int kSolo = 6;

// The Status byte of a zone of the setup in edit; none for a zone outside 0..15 or a block too
// short to hold it.
int StatusOf(int zone);  // -1 when there is none

// STPPAR(2).PutValue(0, zone, value): a value outside the Status control's range (1..6) is
// dropped. With the setup page's handler attached the control hands the value to it; otherwise the
// value goes into the zone's block (when the block holds the byte) and the zone parameter change is
// sent (nothing while off line).
void PutStatus(int zone, int value);

}  // namespace ZoneStatus
