#pragma once
// Which entry of a channel's virtual parameter table drives each organ-mode parameter, worked out
// from the control ids of the table's entries: the nine sliders drive the nine drawbars, and a few
// controller numbers drive the percussion, key click, rotary speaker and leakage parameters.

#include <array>
#include <span>

namespace QH7_Module {

// Cells 0..100, indexed by organ parameter number; a cell holds the index of the table entry that
// drives that parameter.
inline constexpr int kQH7Cells = 101;
using QH7ControlMap = std::array<int, kQH7Cells>;

// Rebuilds `QH7_Control` from the control ids of the table's entries (entry i has `controlIds[i]`):
// first the eighteen default cells, then, in entry order, the cell of every entry whose control id
// drives an organ parameter (a later entry with the same control id wins). Cells that neither names
// keep what they held.
void Set_QH7_Map(QH7ControlMap& QH7_Control, std::span<const int> controlIds);

}  // namespace QH7_Module
