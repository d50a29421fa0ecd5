#pragma once
// Constants the editor's windows share. The run's mutable state is in model/edit_state.h.

#include <cstdint>

namespace Global_Module {

// The editor background colour.
inline std::uint32_t GetColor_EDIT() { return 0x141618; }

}  // namespace Global_Module
