#pragma once
// Value tables of the effect chain editor that the chain model fills: the parameter values of the
// effect rack and the captions of the chain map.

#include <array>
#include <string>

#include "codec/object_kinds.h"

namespace New_FXModule {

// The rack has one box more than a chain's boxes 0..15: box 16 exists and stays empty.
constexpr int kRackBoxes = ObjectKinds::kEffectBoxes + 1;  // boxes 0 to 16
constexpr int kRackParameters = 71;  // parameters 0 to 70

// The values of the effect rack controls, by box and parameter.
extern std::array<std::array<int, kRackParameters>, kRackBoxes> STS_FXR;

void resetRackValues();

}  // namespace New_FXModule

namespace FX_Module {

// The caption of each box position of the chain map (0 to 16).
extern std::array<std::string, 17> ChainMapCaption;

void resetChainMapCaptions();

}  // namespace FX_Module
