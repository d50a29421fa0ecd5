#pragma once
// What the modulation window and its panel know and do apart from drawing: the panel's design (the
// column captions, its size), the cell list in painting and hit-test order, the hit test over the
// visible modulation controls (STSFXM), the routing of presses, drags, releases, moves and wheel
// turns to the control under the pointer, and the plan UpdateMeFM follows to fill the rows from the
// chain in edit. The controls draw themselves and do all value editing; their edits reach the effect
// dispatch (editing/effects/effect_value_dispatch.h).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "editors/effects/box_dialogs/effect_window_look.h"
#include "model/parameters/effect_parameter_description.h"

namespace FXMODModel {

inline constexpr int kPanelWidth = 711;  // design size of the panel picture
using EffectWindowLook::kPanelHeight;
inline constexpr int kColumns = 5;
inline constexpr int kCellCount = effect_parameters::kModulationRows * kColumns;  // cells listed: CntPCount + 1

struct Caption {
    const char* text;
    int x;
};
inline constexpr int kCaptionBaseline = 14;
inline constexpr std::uint32_t kCaptionColour = 0xD4D4D4;
inline constexpr int kCaptionPoints = 11;
inline constexpr std::array<Caption, kColumns> kCaptions{{
    {"Box:", 16}, {"Parameter:", 230}, {"Adjust:", 360}, {"Source:", 473}, {"Depth:", 605}}};

// CntP: the cell index of every listed cell, column by column (Box 0..14, Parameter 20..34, Adjust
// 40..54, Source 60..74, Depth 80..94).
std::array<int, kCellCount> CellList();

// A step of filling the rows: redraw the cell, or show or hide it.
struct Step {
    enum class Kind { Redraw, Show, Hide };
    Kind kind;
    int cell;
    bool operator==(const Step&) const = default;
};

// UpdateMeFM for the chain in edit: per row, its target box and algorithm set again from the chain
// model (MOD_BoxNum, MOD_BoxFXID), then the steps: the Box cell redrawn; without a box the
// Parameter, Adjust, Source and Depth cells hidden; with one shown in that order and then Adjust,
// Depth and Source redrawn. A row naming a box outside the chain counts as empty. With no chain in
// edit every row is empty.
std::vector<Step> FillRows();

// The hit test and pointer routing of the panel.
class PanelModel {
public:
    int Cur_Cnt = -1;  // the cell that took the last press, -1 after a press on no cell
    int msX = 0;       // the last pointer position of a move, where the wheel acts
    int msY = 0;

    // The first listed visible cell that holds the point strictly inside its borders, or -1.
    int FindControl(int x, int y) const;
    // A press: its cell's control answers whether it wants the drags; false on no cell.
    bool MouseDown(int x, int y, bool contextual = false);
    void MouseDrag(int x, int y) const;
    void MouseUp(int x, int y) const;
    // Remembers the position; over no cell, no control is active for keys.
    void MouseMove(int x, int y);
    // Acts on the cell under the last move's position; false when there is none.
    bool MouseWheel(int deltaY) const;
};

}  // namespace FXMODModel
