#pragma once
// The 19 switches of a zone, eight parameter rows each (on and off controls and values, entry and
// exit states, type, destination type), and their places on the switches page and the
// program-switch page. Switch 3 is the arpeggiator page's "Arp Switch".

namespace New_SetupModule {

inline constexpr int kSwitches = 19;
inline constexpr int kSwitchRows = 8;
inline constexpr int kFirstSwitchControl = 700;
inline constexpr int kSwitchSection = 3;
inline constexpr int kArpSwitch = 3;

// Row r of switch n.
constexpr int switchControl(int n, int r) { return kFirstSwitchControl + 10 * n + r; }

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

// Describes the rows of all 19 switches: switches 0..7 for the switches page, 8..18 for the
// program-switch page, then switch 3 once more for the arpeggiator page. Needs the controls 0..1060.
void Initialize_STSSTPswitches();

// Places switches 4..7 on the switches page.
void Initialize_STSSTP_IF_switchesSW();
// Places switches 8..15, two banks of four sharing their places, on the program-switch page.
void Initialize_STSSTP_IF_programSW_ZR5();

// Places rows 0..6 of a switch in a band whose first line is at `top` (the arpeggiator page's
// switch box uses the same band).
void placeSwitchBand(int n, int top, int height);

}  // namespace New_SetupModule
