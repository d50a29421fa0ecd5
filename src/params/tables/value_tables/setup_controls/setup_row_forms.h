#pragma once
// The two forms in which the setup tables describe their controls, as data, and the calls that
// apply them: a complete row (bounds, descriptor and appearance at start-up) and a place on a page
// (bounds and appearance of a parameter row whose descriptor a table gave earlier).

#include "model/setup/setup_parameter_description.h"
#include "params/control/control_looks.h"
#include "params/control/parameter_control.h"

namespace New_SetupModule {

// A place's control type that is the look of its setup parameter row.
using ControlLooks::kLook;
// The back style and the value alignment the controller and switch rows give their places.
inline constexpr int kEditBackground = 1;
inline constexpr int kAlignRight = 1;

// Bounds and appearance of one control on the page or panel that hosts it.
struct SetupPlace {
    int index;
    int left;
    int top;
    int width;
    int height;
    bool visible;
    int backStyle;
    int cntType;
    int valueLabWidth;
    int align;
    bool hasBevel;
    bool hasCaption;
    int sliderSize;
};

// Descriptor of a complete row: the setup domain, domain 0, parameter type 0 and QPN 1111 are
// shared by all.
struct SetupCompleteDescriptor {
    int index;
    const char* caption;
    int min;
    int max;
    int param;
    int group;
};

// InitBounds of the control that a place names.
void applyBounds(const SetupPlace& place);
// The control type of a setup parameter's look.
int lookOf(int index);
// InitApear of the control that a place names (with its row's look where the place says kLook); its
// bounds must be set first.
void applyAppearance(const SetupPlace& place);
// Bounds, then appearance.
void applyPlace(const SetupPlace& place);
// InitParams of a complete row.
void applyDescriptor(const SetupCompleteDescriptor& row);

// The complete-row descriptor of a setup parameter: its caption, range, value-label code and group.
SetupCompleteDescriptor completeDescriptor(const setup_parameters::SetupParameter& row);
// SetCont of the control of a setup parameter: its caption, range, group, address and value-label
// code, in the setup domain.
void describe(const setup_parameters::SetupParameter& row);
// Describes every setup parameter of a group, in number order.
void describeGroup(int group);

}  // namespace New_SetupModule
