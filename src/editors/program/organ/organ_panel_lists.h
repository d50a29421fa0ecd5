#pragma once
// What sets the six drawn panels of the organ-mode editor apart, as data: which descriptor table
// each parameter number of a panel is taken from (organ-mode STSQH7, layer STSLAY or program-common
// STSCOM; numbers overlap between the tables, so organ 55 and common 55 are different controls),
// whether the hit test finds hidden controls, what a wheel turn over no control answers, which
// controls get the skin under them as their glass, and what the redraw of a hidden control does.
// The lists of numbers each panel shows live with the panel; the drawbar panel's is here.
//
// Adding an organ panel: every one of the six has its form row (organ_panel_lists.cpp) and its table
// rule here already; derive the panel from OrganPanels::OrganPanelCanvas (organ_panel.h) with its
// panel code, size and list of numbers, and override Punch to paint its skin. The canvas does the
// rest: list, hit test, press capture, wheel at the last hover, redraws, glass and buffer.

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "widgets/panels/drawn_panel_model.h"

namespace OrganPanels {

using ProgramCommonPanels::PanelEntry;

enum class OrganPanel { ToneWheel, Eq, Misc, DrawBar, Perc, ModWin };

// Which listed controls get the skin under them as their own background while the skin is made.
enum class GlassRule { None, All, VisibleOnly };

// What a single-parameter redraw does with a hidden control: nothing, put the skin back over its
// rectangle, or draw it all the same.
enum class HiddenRedraw { Skip, RestoreSkin, Draw };

struct OrganPanelForm {
    OrganPanel panel;
    bool hitsHidden;        // the hit test does not look at Visible
    bool wheelOverNothing;  // a wheel turn over no control: consumed (true) or passed on
    GlassRule glass;
    HiddenRedraw organRedraw;  // Par_SetValueK of a hidden control (Par_SetValue in the percussion panel)
};

const OrganPanelForm& organFormOf(OrganPanel panel);

// The table of parameter number n on the panel; nothing for a number the panel's rule gives no table
// (the tone-wheel panel ignores such numbers).
std::optional<PanelEntry::Table> OrganTableOf(OrganPanel panel, int n);

// The entries of a list of numbers by the panel's table rule, in list order; numbers without a table
// are left out.
std::vector<PanelEntry> organEntries(OrganPanel panel, std::span<const int> numbers);

// The drawbar panel: drawbars 16' to 1' (organ 72..80), "Mode" and "Steps" (7, 8), the knobs under
// the drawbars (14..22), then the output section's "Out Gain", "OutPan Mode" and "Out Pan"
// (program-common 55, 57, 58).
inline constexpr std::array<int, 23> kDrawBarList{72, 73, 74, 75, 76, 77, 78, 79, 80, 7,  8,  14,
                                                  15, 16, 17, 18, 19, 20, 21, 22, 55, 57, 58};

}  // namespace OrganPanels
