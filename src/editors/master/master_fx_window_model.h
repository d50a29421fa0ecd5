#pragma once
// What the master effects window ("Master FX", Master_AFX) knows and does without Qt: its design
// on the shared aux effects window model (widgets/paramcontrols/aux_window_model.h), which places
// its controls, says which master parameter each shows, the order of its full refresh and what its
// controls' events do; and what an activation does.
//
// Every editing control stands for one master parameter (MSTPAR base + index). An event hands its
// value to the parameter's descriptor (MSTPAR(n).PutValue), which drops a value outside its range
// and reports the others to the master page handler; the handler stores, sends and redraws. The
// window never writes MST_PAR itself.
//
// The send knobs take the range of their descriptors (-1..127), so a received level above 120
// shows as it is. The effect strip of knob c names the Aux 1 or Aux 2 chain of the program on
// channel c + 1, and a click on it opens the chain chooser for that chain (kind 501 for Aux 1, 502
// for Aux 2).

#include <vector>

#include "widgets/paramcontrols/aux_window_model.h"

namespace MasterFx {

using namespace AuxWindow;

inline constexpr int kWidth = 952;
inline constexpr int kHeight = 405;
inline constexpr const char* kTitle = "Master FX";

// The window's controls, in creation order, at window coordinates.
inline constexpr Rect kAux2Row{4, 250, 944, 114};
inline constexpr Rect kAux1Row{4, 102, 944, 114};
inline constexpr Rect kExit{858, 375, 52, 18};
inline constexpr Rect kOverrideOutput1{466, 77, 34, 11};
inline constexpr Rect kAllocateLabel{13, 3, 264, 16};
inline constexpr Rect kOverrideOutput2{466, 225, 34, 11};
inline constexpr Rect kAux1Label{20, 70, 56, 20};
inline constexpr Rect kAux2Label{20, 218, 56, 20};
inline constexpr Rect kAllocationPanel{4, 20, 944, 48};

// The window's design: its places, the master tables, the groups it shows, the program chains its
// strips name.
extern const Design kDesign;

// The range of the row's knobs: that of their descriptors.
Range rowRange(SendRow row);
// The program-common parameter that holds a channel's chain of the row's bus (Aux 1 96, Aux 2 108).
int programChainParameter(SendRow row);
// The chain the strip of knob `channel` names: that of the program in edit on the channel.
int programChain(SendRow row, int channel);

Rect buttonPlace(Buttons family, int index);  // window coordinates
Shown ShownBy(int n);
// UpdateAFX in order: the allocation 3000..3015; per channel c 3100 + c, 3200 + c, 3300 + c,
// 3400 + c; 3167 and the visibility of 3162 (3167 not 0), 3169 and that of 3164; then 3162, 3164,
// 3171, 3173, 3174, 3175.
std::vector<Step> UpdateSteps();
// MST_Update of parameter n: its value, and after an Override its Chain's visibility (shown while
// the Override is above 0).
std::vector<Step> StepsAfterEdit(int n);

// The events of the window's own face and of its controls.
class WindowModel : public WindowModelOf<kDesign> {
public:
    using WindowModelOf<kDesign>::WindowModelOf;

    // An activation: the next parameter change carries its full address, and on line the master
    // effects section is asked for (its answer redraws the window). Answers whether it asked.
    [[nodiscard]] static bool Activate();
};

}  // namespace MasterFx
