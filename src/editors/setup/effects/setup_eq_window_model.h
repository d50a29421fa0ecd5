#pragma once
// The logic of the setup EQ and compressor window (SetupEQCOMP) without Qt: which panel redraws a
// setup control, the Mode rule, the full refresh's order, and what activation and closing do. The
// window implements the targets and forwards its events here.
//
// The Mode rule: while "Mode" (STPPAR 2284) is 0 ("MASTER") the setup uses the master's EQ and
// compressor, so the EQ and compressor panels stand at left -906, out of the window and the mouse's
// reach, and the bar hides "Order" (2282) and "Bypass" (2283); any other value puts both panels at
// left 6 and shows the two. The layout places the panels at -512 until the first refresh.

#include <vector>

#include "widgets/eq_window_layout.h"

namespace SetupEqWindowModel {

using EqWindowLayout::kWidth;
using EqWindowLayout::kHeight;
inline constexpr int kLayoutPanelLeft = -512;
inline constexpr int kShownPanelLeft = 6;
inline constexpr int kHiddenPanelLeft = -906;

enum class Panel { Eq, Compressor, Bar, Window };

// Where the window's parts go for a Mode value.
struct ModePlaces {
    bool orderAndBypassShown;
    int panelLeft;  // of the EQ and the compressor panel
    bool operator==(const ModePlaces&) const = default;
};
ModePlaces placesFor(int mode);

// What the window does to its parts.
class Targets {
public:
    virtual ~Targets() = default;
    virtual void setValue(Panel panel, int n) = 0;           // Par_SetValueS(n) of the panel
    virtual void setVisible(int n, bool visible) = 0;        // the bar's Par_SetVisibleS
    virtual void placePanels(int left) = 0;                  // the EQ and compressor panels' left
};

// One step of a refresh, as the targets receive it (for the tests' sake as data).
struct Step {
    enum class Kind { Value, Visible, Place };
    Kind kind;
    Panel panel;
    int n;  // control number, or the left for Place
    bool visible;
    bool operator==(const Step&) const = default;
};

// UpdateSTPEQ with Mode `mode`: the EQ's gains, frequencies and widths (2191..2217), the window's
// own copy of "Mode" and the bar's, which covers it (so that a received Mode shows at once), the
// bar's "Order" and "Bypass" shown or hidden and redrawn, the panels placed,
// the EQ's "In/Out", then the compressor (2231, 2233, 2235, 2239, 2237, then 2241..2279).
std::vector<Step> UpdateSteps(int mode);

// The panel that shows setup control n (by its group); Window for a number none of them shows.
Panel panelOf(int n);

// Runs the steps on the targets.
void runSteps(const std::vector<Step>& steps, Targets& targets);
// UpdateSTPEQ from the setup values.
void UpdateSTPEQ(Targets& targets);
// A control of the window's panels was edited (STP_Update): its panel redraws it, and a change of
// "Mode" applies the Mode rule. Numbers of other panels are ignored.
void ControlEdited(int n, Targets& targets);

// Activation asks the instrument for the setup in edit's effect block, unless the window's own send
// of it waits (its echo brings the block); whether it asked.
[[nodiscard]] bool Activated();
// The window closes: a waiting send of the effect block goes out at once.
void Closed();

}  // namespace SetupEqWindowModel
