/*
 * Holds the rack values, 17 boxes by 71 parameters, and 17 captions, each with a reset to empty.
 */
#include "model/effect_chain_tables.h"

namespace New_FXModule {

std::array<std::array<int, kRackParameters>, kRackBoxes> STS_FXR{};

void resetRackValues() { STS_FXR = {}; }

}  // namespace New_FXModule

namespace FX_Module {

std::array<std::string, 17> ChainMapCaption{};

void resetChainMapCaptions() { ChainMapCaption = {}; }

}  // namespace FX_Module
