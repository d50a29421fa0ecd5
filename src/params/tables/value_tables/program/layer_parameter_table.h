#pragma once
// The layer parameter controls: one descriptor for every layer parameter that the editors show,
// indexed by element number, built once at start-up and kept for the whole run. The element number
// is the layer parameter number; the DSP block rows use 400 + 100 x block + row. A page asks the
// table for the elements it lists and draws the visible ones.

#include <array>
#include <memory>
#include <span>

#include "params/control/parameter_control.h"
#include "params/tables/descriptions/descriptor_rows.h"
#include "params/tables/value_tables/program/program_value_arrays.h"

namespace New_ProgramModule {

inline constexpr int kLayerControlSlots = 1001;  // elements 0..1000

// The descriptors (STSLAY: slots of elements that exist hold one; the others stay empty for the
// whole run) are members of parameterState() (params/parameter_state.h), as are the layout flags
// Initialize_STSLAY_STD_OK and Initialize_STSLAY_QH7_OK (see program_layouts.h).

// The descriptor of an element; nullptr for an element that does not exist.
StSVirPRGCont* layerControl(int element);

// Builds the table: marks the standard layout as in force, creates the
// descriptors, defines the rows section by section, gives the DSP block rows their block numbers
// and four function slots their panel codes, and seeds the layer bounds of every channel from the
// rows. Needs no yield and no window.
void Initialize_STSLAY();

// The table's data: the element runs that exist, the sections in the order they are defined, and
// the rows that are known.
std::span<const ProgramTables::ElementRun> layerControlRuns();
std::span<const ProgramTables::DescriptorSection> layerSections();
std::span<const ProgramTables::DescriptorRow> layerParameterRows();

}  // namespace New_ProgramModule
