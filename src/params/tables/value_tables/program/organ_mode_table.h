#pragma once
// The organ-mode parameter controls: one descriptor for every organ-mode parameter that the organ
// editor and the percussion window show, indexed by organ parameter number (the index of PRG_QH7),
// built once at start-up after the layer table and never laid out again.

#include <span>

#include "model/parameters/organ_parameter_description.h"
#include "params/control/parameter_control.h"
#include "params/tables/descriptions/descriptor_rows.h"

namespace New_ProgramModule {

inline constexpr int kOrganControlSlots = 301;  // slots 0..300
inline constexpr int kOrganControls = 101;      // descriptors 0..100 exist; the other slots stay empty
// The drawbars, whose range follows PRG_QH7_MAX_8.
inline constexpr int kFirstDrawbar = organ_parameters::kFirstDrawbar;
inline constexpr int kLastDrawbar = organ_parameters::kLastDrawbar;

// The descriptors (STSQH7) and the drawbar maximum of each channel (PRG_QH7_MAX_8) are members of
// parameterState() (params/parameter_state.h).

// The descriptor of an organ parameter; nullptr for a slot that holds none.
StSVirPRGCont* organControl(int element);

// Builds the table: creates descriptors 0..100 with knob picture 1, defines the rows panel by panel
// and starts every channel's drawbar maximum at the drawbars' Max (8).
void Initialize_STSQH7();

// The table's data: the sections in the order they are defined and the rows.
std::span<const ProgramTables::DescriptorSection> organSections();
std::span<const ProgramTables::DescriptorRow> organParameterRows();

}  // namespace New_ProgramModule
