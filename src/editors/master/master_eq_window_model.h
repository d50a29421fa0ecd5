#pragma once
// The logic of the master EQ and compressor window (MasterEQCOMP) without Qt: which panel redraws a
// master control, the full refresh's order, and what an activation does. The window implements the
// targets and forwards its events here.
//
// The master's EQ (MSTPAR 189..217, odd), compressor (231..279, odd) and EQ bar ("Order" 282,
// "Bypass" 283) all travel in the master effects section, which every activation asks for again.

#include <vector>

#include "widgets/eq_window_layout.h"

namespace MasterEqWindowModel {

using EqWindowLayout::kWidth;
using EqWindowLayout::kHeight;
inline constexpr const char* kTitle = "Master  EQ and Compressor";  // two blanks after "Master"

// Where the window's parts stand (window coordinates).
struct Place {
    int left, top, width, height;
    bool operator==(const Place&) const = default;
};
inline constexpr Place kBarPlace{0, 0, 817, 22};
inline constexpr Place kExitPlace{793, 409, 52, 18};
// Where the window says that the instrument did not answer: under the EQ.
inline constexpr Place kAnswerStatusPlace{10, 430, 560, 16};
inline constexpr Place kEqPlace{6, 229, 727, 200};
inline constexpr Place kCompressorPlace{6, 24, 889, 200};

// Who draws a control: one of the three panels, or the window's own buffer.
enum class Panel { Eq, Compressor, Bar, Window };

class Targets {
public:
    virtual ~Targets() = default;
    // Par_SetValueM(n) of the panel, or of the window itself.
    virtual void setValue(Panel panel, int n) = 0;
};

// One step of a refresh, as the targets receive it.
struct Step {
    Panel panel;
    int n;
    bool operator==(const Step&) const = default;
};

// UpdateMe: the EQ's bands 191..217 then its "In/Out" 189, the window's own 282 and 283, the
// compressor's head 231, 233, 235, 239, 237, then its bands 241..279. The steps run one after the
// other without handing control back to the event loop, so a close cannot fall between two of them.
std::vector<Step> UpdateSteps();
void UpdateMe(Targets& targets);

// The panel that shows master control n by its group (3 EQ, 1 compressor, 5 bar); Window for any
// other number, which no panel of the window shows.
Panel panelOf(int n);
// MST_Update of a control of this window: its panel redraws it; other numbers are ignored.
void ControlEdited(int n, Targets& targets);

// An activation: the next parameter change carries its full address (another window may have
// addressed the instrument meanwhile), and on line the master effects section is asked for; its
// answer redraws the window. Answers whether the request went out.
[[nodiscard]] bool Activated();

}  // namespace MasterEqWindowModel
