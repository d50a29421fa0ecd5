#pragma once
// The 19 switches of a zone, eight parameter rows each (on and off controls and values, entry and
// exit states, type, destination type), and their places on the switches page and the
// program-switch page. Switch 3 is the arpeggiator page's "Arp Switch". The setup parameter rows of
// the switch blocks describe them.

#include "model/setup/setup_parameter_description.h"

namespace New_SetupModule {

using setup_parameters::kSwitches;
using setup_parameters::kSwitchRows;
using setup_parameters::kFirstSwitchControl;
using setup_parameters::kSwitchSection;
using setup_parameters::kArpSwitch;

// Row r of switch n.
using setup_parameters::switchControl;

namespace SwitchRow {
inline constexpr int kOnControl = 0;
inline constexpr int kOffControl = 1;
inline constexpr int kOnValue = 2;
inline constexpr int kOffValue = 3;
inline constexpr int kEntryState = 4;
inline constexpr int kExitState = 5;
inline constexpr int kType = 6;
inline constexpr int kDestinationType = 7;
}  // namespace SwitchRow

// Describes the rows of all 19 switches: switches 0..7 for the switches page but switch 3, which is
// the arpeggiator page's, and 8..18 for the program-switch page. Needs the controls 0..1060.
void Initialize_STSSTPswitches();

// Places switches 4..7 on the switches page.
void Initialize_STSSTP_IF_switchesSW();
// Places switches 8..15, two banks of four sharing their places, on the program-switch page.
void Initialize_STSSTP_IF_programSW_ZR5();

// Places rows 0..6 of a switch in a band whose first line is at `top` (the arpeggiator page's
// switch box uses the same band).
void placeSwitchBand(int n, int top, int height);

}  // namespace New_SetupModule
