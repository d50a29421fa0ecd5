#pragma once
// What the drawn panels of the setup's effect windows hold, as data without Qt: the setup controls
// (STPPAR numbers) each panel lists, in hit-test and paint order, its size, how it paints, and the
// captions the skinned panels draw into their background. The controls' places, ranges, value
// texts and looks are their rows' (params/tables/value_tables/setup_controls/setup_eq_table.h, setup_effect_table.h).

#include <array>
#include <cstdint>
#include <span>

#include "widgets/panels/drawn_panel_parts.h"

namespace SetupEffectPanels {

// How a panel paints. A skinned panel paints its skin, the glass under its visible controls and its
// captions once, and every paint lays the skin over the whole buffer before the visible controls;
// a plain panel fills its buffer with the editor colour once and every paint draws its controls over
// what the buffer holds.
enum class Background { Skin, Plain };

struct PanelForm {
    int width;
    int height;
    Background background;
    // Whether a paint also draws the controls that are not visible (the allocation cells).
    bool paintsHidden;
    // Whether a single control's redraw (Par_SetValueS) skips a control that is not visible.
    bool valueSkipsHidden;
};

inline constexpr PanelForm kEqForm{727, 200, Background::Skin, false, false};
inline constexpr PanelForm kCompressorForm{889, 200, Background::Skin, false, false};
inline constexpr PanelForm kEqBarForm{867, 21, Background::Plain, false, true};
inline constexpr PanelForm kAllocationForm{944, 45, Background::Plain, true, true};

// The odd numbers from first to last.
template <std::size_t N>
constexpr std::array<int, N> oddRun(int first) {
    std::array<int, N> run{};
    for (std::size_t i = 0; i < N; ++i) run[i] = first + 2 * static_cast<int>(i);
    return run;
}

inline constexpr std::array<int, 15> kEqList = oddRun<15>(2189);         // 2189..2217
inline constexpr std::array<int, 25> kCompressorList = oddRun<25>(2231);  // 2231..2279
inline constexpr std::array<int, 3> kEqBarList{2282, 2283, 2284};        // Order, Bypass, Mode
inline constexpr std::array<int, 16> kAllocationList = [] {
    std::array<int, 16> cells{};
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = 3000 + static_cast<int>(i);
    return cells;
}();

// The captions the skinned panels draw into their background (drawn_panel_parts.h).
using Caption = ProgramCommonPanels::PanelCaption;
using ProgramCommonPanels::kCompressorCaptions;
using ProgramCommonPanels::kEqCaptions;

}  // namespace SetupEffectPanels
