#pragma once
// The per-layer actions of the layer menus, as far as the editing core runs them: removing a layer
// and adding a new default layer at the end of a channel's program in edit. Duplicating a layer
// needs the layer fetched from the instrument first and is not run here.

#include "platform/problem.h"

namespace Layer_Menu_Module {

inline constexpr int kRemoveLayer = 5;
inline constexpr int kAddLayer = 8;
inline constexpr int kDuplicateLayer = 9;

// Runs item `item` for `layer` of the channel's program in edit: kRemoveLayer removes the layer
// (the only layer is refused), kAddLayer appends the initial program's layer ("Cannot insert more
// layers!" at 32; the layer argument is not used). Answers the refusal for the caller to show
// once; another item does nothing.
[[nodiscard]] platform::Outcome HandlerPopUpOne(int channel, int layer, int item);

}  // namespace Layer_Menu_Module
