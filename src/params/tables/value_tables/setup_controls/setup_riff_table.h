#pragma once
// The 33 riff parameters of a zone (250..292) and the riff page layout: sixteen shown rows, five
// hidden key rows that the page's key-range bars edit, and seven rows parked off the page that its
// own start, stop and tempo fields edit. The setup parameter rows of the riff group describe them.

#include <array>

#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_controls/setup_row_forms.h"

namespace New_SetupModule {

inline constexpr int kRiffRows = setup_parameters::countOf(SetupGroup::kRiff);
inline constexpr int kRiffSection = setup_parameters::kRiffSection;
inline constexpr int kFirstTickOffset = setup_parameters::kTickOffsets.min;
inline constexpr int kLastTickOffset = setup_parameters::kTickOffsets.max;

// Describes the 33 rows. Needs the controls 0..1060.
void Initialize_STSSTPriff();
// Places 28 of the rows on the riff page.
void Initialize_STSSTP_IF_riff();

namespace RiffRows {
inline constexpr int kPlacedRows = 28;
extern const std::array<SetupPlace, kPlacedRows> kPlaces;  // in the order they are placed
}  // namespace RiffRows

}  // namespace New_SetupModule
