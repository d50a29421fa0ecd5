#pragma once
// Which virtual-parameter entry controls an organ-mode parameter, and the vibrato/chorus selector
// that an entry's value stands for.

#include "model/parameters/organ_parameter_description.h"

namespace QH7_Module {

inline constexpr int kNoEntry = organ_parameters::kNoSlot;

// The entry of organ parameter `parameter` (its description's); kNoEntry when no entry controls it.
int VP_QH7_Map(int parameter);

// The selector index 0..5 of an entry value: 0 below 22, then one index per band of 21 or 22 values
// up to 127; 0 again for 128 and above.
int VibChorSelect_get(int value);
// The entry value of a selector index 1..5 (25, 50, 75, 100, 127); 0 for any other index.
int VibChorSelect_set(int index);

}  // namespace QH7_Module
