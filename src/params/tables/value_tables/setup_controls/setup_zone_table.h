#pragma once
// The 23 zone parameters of a setup (status, MIDI channel and destination, bank and program, key
// range, note map, transpose, arpeggiator switch, entry and exit volume and pan, velocity, input
// channel and the zone's program) and their places on the zone page. Their controls live in the
// setup control table at the parameter number; all have group SetupGroup::kZone, and the setup
// parameter rows of that group describe them.

#include <array>

#include "model/setup/setup_parameter_description.h"

namespace New_SetupModule {

inline constexpr int kZoneParameters = setup_parameters::countOf(setup_parameters::SetupGroup::kZone);

// Describes the 23 zone controls (parameter rows: descriptor and address, no geometry). Needs the
// controls 0..1060 to exist.
void Initialize_STSSTPzone();

// Places the 23 zone controls on the zone page: bounds, then appearance, which draws the caption
// the descriptor stored. Needs the descriptors.
void Initialize_STSSTP_IF_zone();

// The zone page's controls in the order the page keeps them.
inline constexpr std::array<int, kZoneParameters> kZonePageControls = {
    2, 3, 4, 11, 12, 13, 14, 17, 18, 19, 21, 22, 26, 27, 28, 29, 31, 33, 34, 35, 36, 93, 40};

}  // namespace New_SetupModule
