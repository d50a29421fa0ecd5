#pragma once
// The 23 zone parameters of a setup (status, MIDI channel and destination, bank and program, key
// range, note map, transpose, arpeggiator switch, entry and exit volume and pan, velocity, input
// channel and the zone's program) and their places on the zone page. Their controls live in the
// setup control table at the parameter number; all have group SetupGroup::kZone, and the setup
// parameter rows of that group describe them and place them on the zone page: the page's list,
// its places and its set-up order all come from those rows, so a zone parameter is added by its
// row alone.

#include <array>
#include <cstddef>

#include "model/setup/setup_parameter_description.h"

namespace New_SetupModule {

inline constexpr int kZoneParameters = setup_parameters::countOf(setup_parameters::SetupGroup::kZone);

// Describes the 23 zone controls (parameter rows: descriptor and address, no geometry). Needs the
// controls 0..1060 to exist.
void Initialize_STSSTPzone();

// Places the 23 zone controls on the zone page from their rows' places, in row order: bounds, then
// appearance, which draws the caption the descriptor stored. Needs the descriptors.
void Initialize_STSSTP_IF_zone();

namespace ZoneRows {
// The zone rows' numbers, in row order.
constexpr std::array<int, kZoneParameters> numbers() {
    std::array<int, kZoneParameters> out{};
    std::size_t k = 0;
    for (const setup_parameters::SetupParameter& row : setup_parameters::kSetupParameters) {
        if (row.group == setup_parameters::SetupGroup::kZone) out[k++] = row.number;
    }
    return out;
}
}  // namespace ZoneRows

// The zone page's controls in the order the page keeps them (hit test, paint and Tab order): the
// zone rows in row order.
inline constexpr std::array<int, kZoneParameters> kZonePageControls = ZoneRows::numbers();

}  // namespace New_SetupModule
