#pragma once
// The rules by which a layer's values show and hide other rows of the layer page: the layer's
// effect mode, the amplitude envelope's mode and the stereo switch. The layer page applies a rule
// when it redraws the row that drives it (on every display of a layer and after an edit of that
// row), then draws or erases the rows the rule returns.

#include <array>
#include <vector>

#include "model/parameters/layer_parameter_description.h"

namespace New_ProgramModule {

// The rows each rule shows or hides, in the order the page treats them. The effect mode's "From:"
// row is layer_parameters::kUseFxFromLayer; the mode's description speaks of fifteen effect rows,
// and these are the ones it names.
inline constexpr std::array<int, 13> kLayerFxRows{277, 275, 290, 291, 278, 292, 279, 293, 282, 283, 323, 326, 325};
// The layer's effect parameters: the effect rows and "From:".
constexpr bool isLayerFxParameter(int parameter) {
    if (parameter == layer_parameters::kUseFxFromLayer) return true;
    for (const int row : kLayerFxRows) {
        if (row == parameter) return true;
    }
    return false;
}
// The amplitude envelope's times and levels 1 to 6, then its loop segment and loop count.
inline constexpr std::array<int, 13> kAmpEnvelopeTimesAndLevels{28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40};
inline constexpr std::array<int, 2> kAmpEnvelopeLoopRows{42, 43};
inline constexpr std::array<int, 2> kStereoRows{layer_parameters::kKeyMap2, layer_parameters::kPan2};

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
