#pragma once
// The texts and the edit of the layers' modulation-source map (model/objects/programs_in_edit/dsp_modulation_tables.h):
// the name of a control source, the name of the source assigned to a destination of a layer, and
// the choice of a new source for it. The choice opens the layer parameter's own value menu and
// hands the value chosen to the parameter's descriptor, the one edit path of a layer value (stored
// in the program in edit and sent); the map reads the source where the layer holds it, so the
// lists that show the map show the new source at once, as they show an edit on the layer page.

#include <string>

#include "model/core/value_write_keys.h"

namespace ModToVP_module {

// The name of control source `source`, as the control-source lists name it.
std::string GetMIDIContr(int source);

// The caption put before a DSP destination's source name: none.
std::string GetDspBlockDesc();

// The name of the control source assigned to `destination` of `layer` in the tables of `channel`
// (the current channel for the two-argument form). A number that is no destination names source 0;
// a layer that holds no block yet (ModToVP_module::HoldsModSources) names none: the empty text.
std::string Get_ModAssignedValue(int channel, int destination, int layer);
std::string Get_ModAssignedValue(int destination, int layer);

// Lets the user choose a new source for `destination` of `layer` of the program on `channel`: the
// value menu of the layer parameter opens at the pointer moved by (dx, dy); a DSP block source
// offers the control-source menu within its range. A value chosen goes through the parameter's
// descriptor, which applies it to the layer; a dismissed menu or a refused value changes nothing.
// With the key of the modulation window (model/core/value_write_keys.h), whose choice it is.
void ChangeModValue(value_write_keys::ModulationChoice, int destination, int channel, int layer, int dx, int dy);

}  // namespace ModToVP_module
