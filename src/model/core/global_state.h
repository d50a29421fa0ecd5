#pragma once
// Constants the editor's windows share. The run's mutable state is in model/objects/edit_state.h.

#include <cstdint>

namespace Global_Module {

// The editor background colour.
inline std::uint32_t GetColor_EDIT() { return 0x141618; }

// The colour of group-panel captions.
inline std::uint32_t GetGrpCaptionColor() { return 0xBBF3FD; }

}  // namespace Global_Module
