#pragma once
// The rules by which a layer's values show and hide other rows of the layer page: the layer's
// effect mode, the amplitude envelope's mode and the stereo switch. The layer page applies a rule
// when it redraws the row that drives it (on every display of a layer and after an edit of that
// row), then draws or erases the rows the rule returns.

#include <vector>

namespace New_ProgramModule {

// Effect mode (element 280): 0 hides every effect row, 1 shows all but "From:", 2 shows only
// "From:". Returns the rows set, in the order the page treats them; any other value changes nothing.
std::vector<int> followLayerFxMode(int mode);

// Amplitude envelope mode (element 41): 1 (Natural) hides the times, levels 1 to 6, the loop segment
// and the loop count, 0 (User) shows them; the page hides or shows the envelope graphic with them.
// The seventh level, off the panel, is left alone. Any other value changes nothing.
std::vector<int> followAmpEnvelopeMode(int mode);

// Stereo (element 6): "Key Map 2" and "Pan 2" are shown while it is not 0.
std::vector<int> followStereo(int stereo);

}  // namespace New_ProgramModule
