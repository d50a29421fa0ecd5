#pragma once
// The sizes of the effect chain editor's value tables that the chain model fills (the tables are
// editState().STS_FXR, the values of the effect rack, and editState().ChainMapCaption).

#include <array>
#include <string>

namespace New_FXModule {

constexpr int kRackBoxes = 17;       // boxes 0 to 16
constexpr int kRackParameters = 71;  // parameters 0 to 70

}  // namespace New_FXModule
