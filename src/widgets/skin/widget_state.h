#pragma once
// The widgets layer's run state in one owned object: the small pictures that the drawn controls of
// every editor share (control_support_pictures.h: the value-field backgrounds made at start-up, the
// LED sets when a control first needs them), and the value-box bevels drawn so far
// (value_box_bevel.h). Members keep the names the module has always used; each starts empty, as at
// program start.

#include <array>
#include <map>
#include <utility>

#include "widgets/skin/control_support_pictures.h"

struct WidgetState {
    // Value-field backgrounds by kind; only kind 0 (60 x 14) is made, the other cells stay null.
    std::array<QImage, Visual_Par_Module::kValueBackKinds> ContrLabSurf{};
    // LED sets, 14 x 10 each cell: red, yellow, green, pink, and the flat red mute and yellow solo lamps.
    Visual_Par_Module::LedSet LedRd{};
    Visual_Par_Module::LedSet LedYe{};
    Visual_Par_Module::LedSet LedGr{};
    Visual_Par_Module::LedSet LedPi{};
    Visual_Par_Module::LedSet LedRdm{};
    Visual_Par_Module::LedSet LedYem{};
    bool ledsMade = false;  // LoadLEDs has filled the sets
    // Value-box bevels by (width, height). Control pictures have one image pixel per screen pixel,
    // so the size alone tells equal bevels apart.
    std::map<std::pair<int, int>, QImage> valueBoxBevels{};
};

// The one instance of the run, created on first use.
WidgetState& widgetState();

// Back to the start-up state: every picture cell empty.
void resetWidgetState();
