#pragma once
// The eighteen arpeggiator parameters of a zone (1032..1058) and the arpeggiator page layout, which
// also places the "Arp Switch" (switch 3), with the page's two visibility rules. The setup parameter
// rows of the arpeggiator group from 1000 up describe them.

#include <array>

#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_controls/setup_row_forms.h"

namespace New_SetupModule {

// Whether a setup parameter is one of the arpeggiator page's own rows (not the "Arp Switch" rows).
constexpr bool isArpeggiatorRow(const setup_parameters::SetupParameter& p) {
    return p.group == SetupGroup::kArpeggiator && p.number >= setup_parameters::kFirstBaseNumber;
}

inline constexpr int kArpeggiatorRows = [] {
    int n = 0;
    for (const setup_parameters::SetupParameter& p : setup_parameters::kSetupParameters) {
        n += isArpeggiatorRow(p) ? 1 : 0;
    }
    return n;
}();
inline constexpr int kArpeggiatorSection = setup_parameters::kArpeggiatorSection;
using setup_parameters::kLastPatternId;

namespace ArpControl {
inline constexpr int kVelocity = setup_parameters::kArpVelocity;
inline constexpr int kFixedVelocity = setup_parameters::kArpFixedVelocity;
inline constexpr int kVelocityPattern = setup_parameters::kArpVelocityPattern;
inline constexpr int kShiftPattern = setup_parameters::kArpShiftPattern;
inline constexpr int kShiftAmount = setup_parameters::kArpShiftAmount;
inline constexpr int kPlayOrder = setup_parameters::kArpPlayOrder;
}  // namespace ArpControl

// Describes the eighteen rows. Needs the controls 0..1060.
void Initialize_STSSTParp();
// Places rows 730..736 of the arpeggiator switch, then the eighteen rows.
void Initialize_STSSTP_IF_arp();

// The page's visibility rules: "Velocity" 5 shows "Fixed Velocity", 6 shows "Velocity Pattern",
// any other value hides both; a "Shift Pattern" other than 0 hides "Shift Amount" and "Play Order".
void Apply_Arp_Velocity_Visibility(int velocity);
void Apply_Arp_Shift_Pattern_Visibility(int shiftPattern);

namespace ArpRows {
extern const std::array<SetupPlace, kArpeggiatorRows> kPlaces;
}  // namespace ArpRows

}  // namespace New_SetupModule
