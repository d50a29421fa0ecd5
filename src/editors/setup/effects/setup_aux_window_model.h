#pragma once
// What the setup aux effects window ("Setup FX", Setup_AFX) knows and does without Qt: its design
// on the shared aux effects window model (widgets/paramcontrols/aux_window_model.h), which places
// its controls, says which setup parameter each shows, the order of its full refresh and what its
// controls' events do; what a value change announced at an effect position redraws; and what an
// activation does.
//
// Every editing control stands for one setup parameter n (base + index), the channel outputs
// 3700.. among them. An event hands its value to the parameter's descriptor (STPPAR(n).PutValue),
// whose page handler stores, announces and sends it; the window redraws from the announcement,
// setting its controls without events. A bus's Chain shows only while its Override is not "NO".

#include <vector>

#include "widgets/paramcontrols/aux_window_model.h"

namespace SetupAux {

using namespace AuxWindow;

inline constexpr int kWidth = 952;
inline constexpr int kHeight = 432;
inline constexpr std::uint32_t kWindowColour = 0x111213;  // the send rows' eraser colour

// The window's controls, in their creation order, at window coordinates.
inline constexpr Rect kAux2Row{4, 292, 944, 114};
inline constexpr Rect kAux1Row{4, 144, 944, 114};
inline constexpr Rect kExit{858, 410, 52, 18};
inline constexpr Rect kOverrideOutput1{466, 121, 34, 11};
inline constexpr Rect kAllocateLabel{13, 52, 264, 13};
inline constexpr Rect kOverrideOutput2{466, 269, 34, 11};
inline constexpr Rect kAux1Label{20, 112, 56, 20};
inline constexpr Rect kAux2Label{20, 260, 56, 20};
inline constexpr Rect kAllocationPanel{4, 65, 944, 45};
inline constexpr Rect kOutputsLabel{13, 0, 264, 13};

// The window's design: its places, the setup tables, the groups it shows; a strip click selects no
// chain.
extern const Design kDesign;

// A button's place in the window.
Rect buttonPlace(Buttons family, int index);
Shown ShownBy(int parameter);
// UpdateAFX in order: the allocation 3000..3015; per channel j the send points, send levels and
// output 3100 + j, 3200 + j, 3300 + j, 3400 + j, 3700 + j; Override 1 and the visibility of Chain 1
// (Override not 0), Override 2 and Chain 2's; then 3162, 3164, 3171, 3173, 3174, 3175.
std::vector<Step> UpdateSteps();
// What a value change announced at effect position `position` redraws (STP_Update): the value of
// the parameter there when a control of the window shows it and its group is routed (the channel
// outputs are not: they wait for the effect block), then, after an Override, its Chain's
// visibility (shown for 1 or more). Nothing for a position no routed parameter lies at.
std::vector<Step> StepsAfterEdit(int position);

// The events of the window's own face and of its controls.
class WindowModel : public WindowModelOf<kDesign> {
public:
    using WindowModelOf<kDesign>::WindowModelOf;

    // Every activation asks the instrument for the effect section of the setup in edit; off line it
    // shows the editor's own effect block instead.
    static void Activate();
};

}  // namespace SetupAux
