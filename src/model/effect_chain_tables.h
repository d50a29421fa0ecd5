#pragma once
// Value tables of the effect chain editor that the chain model fills: the parameter values of the
// effect rack and the captions of the chain map.

#include <array>
#include <string>

namespace New_FXModule {

constexpr int kRackBoxes = 17;       // boxes 0 to 16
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
