#pragma once
// The sizes of the effect chain editor's value tables that the chain model fills (the tables are
// editState().STS_FXR, the values of the effect rack, and editState().ChainMapCaption).

#include <array>
#include <string>

#include "codec/object_kinds.h"
#include "model/parameters/effect_parameter_description.h"

namespace New_FXModule {

// The rack has one box more than a chain's boxes 0..15: box 16 exists and stays empty.
constexpr int kRackBoxes = ObjectKinds::kEffectBoxes + 1;  // boxes 0 to 16
constexpr int kRackParameters = effect_parameters::kBoxParameters;  // parameters 0 to 70

}  // namespace New_FXModule
