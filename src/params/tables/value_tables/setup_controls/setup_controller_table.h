#pragma once
// The physical controllers of a zone: seven pitch-bend range rows and, for each of 25 controllers
// (wheels, pressure, pedals, breath, ribbon sections, sliders and knobs), seven assignment rows.
// Parameter rows: descriptors and zone addresses at start-up, from the setup parameter rows of the
// controls and sliders groups; the controls, sliders and knobs pages place them.

#include <array>

#include "model/setup/setup_parameter_description.h"

namespace New_SetupModule {

using setup_parameters::kControllers;
using setup_parameters::kControllerRows;  // rows 0..6 of each block of ten
using setup_parameters::kFirstControllerControl;
using setup_parameters::kControllerSection;
using setup_parameters::kLastControllerDestination;

// Controller row r of controller n.
using setup_parameters::controllerControl;

namespace ControllerRow {
inline constexpr int kDestination = 0;
inline constexpr int kDestinationType = setup_parameters::kDestinationTypeRow;
inline constexpr int kScale = 2;
inline constexpr int kOffset = 3;
inline constexpr int kEntry = 4;
inline constexpr int kExit = 5;
inline constexpr int kCurve = 6;
}  // namespace ControllerRow

// The nine controllers that the sliders page shows (sliders A..I); knobs 1..9 are the same blocks.
using setup_parameters::kSliderControllers;
// The fifteen controllers of knobs 1..15.
inline constexpr std::array<int, 15> kKnobControllers = {4, 5, 6, 7, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};

// Describes the bend rows and the 25 controller blocks; the slider rows (all but "Destin. Type") have
// the sliders page's group. Needs the controls 0..1060.
void Initialize_STSSTPcontrols();

// Page layouts of these rows.
void Initialize_STSSTP_IF_controls();
void Initialize_STSSTP_IF_sliders();
void Initialize_STSSTP_IF_knobs();

}  // namespace New_SetupModule
