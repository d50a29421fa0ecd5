#pragma once
// The physical controllers of a zone: seven pitch-bend range rows and, for each of 25 controllers
// (wheels, pressure, pedals, breath, ribbon sections, sliders and knobs), seven assignment rows.
// Parameter rows: descriptors and zone addresses at start-up; the controls, sliders and knobs pages
// place them.

#include <array>

namespace New_SetupModule {

inline constexpr int kControllers = 25;
inline constexpr int kControllerRows = 7;  // rows 0..6 of each block of ten
inline constexpr int kFirstControllerControl = 400;
inline constexpr int kControllerSection = 2;
// The highest controller destination. The destination menu offers up to "Shift Key Num+Vel" (178),
// so the destination rows admit it: a choice from the menu is never refused.
inline constexpr int kLastControllerDestination = 178;

// Controller row r of controller n.
constexpr int controllerControl(int n, int r) { return kFirstControllerControl + 10 * n + r; }

namespace ControllerRow {
inline constexpr int kDestination = 0;
inline constexpr int kDestinationType = 1;
inline constexpr int kScale = 2;
inline constexpr int kOffset = 3;
inline constexpr int kEntry = 4;
inline constexpr int kExit = 5;
inline constexpr int kCurve = 6;
}  // namespace ControllerRow

// The nine controllers that the sliders page shows (sliders A..I); knobs 1..9 are the same blocks.
inline constexpr std::array<int, 9> kSliderControllers = {4, 5, 6, 7, 14, 15, 16, 17, 18};
// The fifteen controllers of knobs 1..15.
inline constexpr std::array<int, 15> kKnobControllers = {4, 5, 6, 7, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};

// Describes the bend rows and the 25 controller blocks, then moves the slider rows (all but
// "Destin. Type") to the sliders page's group. Needs the controls 0..1060.
void Initialize_STSSTPcontrols();

// Page layouts of these rows.
void Initialize_STSSTP_IF_controls();
void Initialize_STSSTP_IF_sliders();
void Initialize_STSSTP_IF_knobs();

}  // namespace New_SetupModule
