#pragma once
// The least block that a layer or zone paste takes (layer/layer_paste.h, setup/zone_paste.h): a
// shorter block stands for no object (an empty copy buffer) and is ignored.

#include <cstddef>

namespace Paste_Module_Layer {

// The least length of a block that stands for a layer or a zone.
constexpr std::size_t kLeastBlock = 50;

}  // namespace Paste_Module_Layer
