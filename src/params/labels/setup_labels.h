#pragma once
// The value text of a setup (Multi) parameter, and of the master EQ, compressor and effect
// parameters that share its codes. The text is chosen by the parameter's formatter code (the Param
// of its descriptor), not by its parameter number; many parameters share one code. An empty text
// means the value has no label: value menus and pickers leave it out.

#include <string>

namespace Setup_Module {

// The text of a value under a formatter code. Keeps no state and never fails; a code without a
// formatter of its own writes the value in decimal. The program, song and riff codes (1, 50, 71)
// name the stored object of that id; an id the store cannot hold (outside 0..5120, song values of
// 60000 and more being "NONE") has no text.
std::string Let_Setup_Label(int code, int value);

}  // namespace Setup_Module
