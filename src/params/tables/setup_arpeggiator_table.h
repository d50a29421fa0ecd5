#pragma once
// The eighteen arpeggiator parameters of a zone (1032..1058) and the arpeggiator page layout, which
// also places the "Arp Switch" (switch 3), with the page's two visibility rules.

#include <array>

#include "params/tables/setup_row_forms.h"

namespace New_SetupModule {

inline constexpr int kArpeggiatorRows = 18;
inline constexpr int kArpeggiatorSection = 5;
// The last pattern id that pattern files and transfers carry; both pattern rows stop there.
inline constexpr int kLastPatternId = 2560;

namespace ArpControl {
inline constexpr int kVelocity = 1046;
inline constexpr int kFixedVelocity = 1047;
inline constexpr int kVelocityPattern = 1039;
inline constexpr int kShiftPattern = 1054;
inline constexpr int kShiftAmount = 1049;
inline constexpr int kPlayOrder = 1036;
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
struct Descriptor {
    int index;
    const char* caption;
    int min;
    int max;
    int nrpnP;
    int param;
};
extern const std::array<Descriptor, kArpeggiatorRows> kDescriptors;
extern const std::array<SetupPlace, kArpeggiatorRows> kPlaces;
}  // namespace ArpRows

}  // namespace New_SetupModule
