#pragma once
// The text of a DSP block parameter's value, as the layer page, the value pickers and the bound
// knobs and sliders show it. The form depends on the unit codes that the DSP block tables hold for
// the function in the block, so the same value reads differently under different functions.

#include <string>

namespace ALg_DSPModule {

// Parameters of a block: 0 main value, 1 fine, 2 key tracking, 3 velocity tracking, 4 source 1,
// 5 depth, 6 depth control, 7 depth minimum, 8 depth maximum, 9 source 2, 10 pad, 13 tuning in
// tenths of a hertz, 14 the block's function id. The empty text means the value has no text: for
// parameters 11, 12 and outside 0..14, for codes no form answers to, and for values outside a scale.
// Reads the block tables as they stand and changes nothing, parameter 14 included.
std::string Let_AlgMod_Label(int block, int parameter, int value);

}  // namespace ALg_DSPModule
