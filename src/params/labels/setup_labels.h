#pragma once
// The value text of a setup (Multi) parameter, and of the master EQ, compressor and effect
// parameters that share its codes. The text is chosen by the parameter's formatter code (the Param
// of its descriptor), not by its parameter number; many parameters share one code. An empty text
// means the value has no label: value menus and pickers leave it out.

#include <string>

namespace Setup_Module {

// The text of a value under a formatter code. Keeps no state and never fails; a code without a
// formatter of its own writes the value in decimal.
std::string Let_Setup_Label(int code, int value);

}  // namespace Setup_Module
