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

#include "widgets/paramcontrols/aux_window_model.h"

namespace MasterFx {

using namespace AuxWindow;

using AuxWindow::kWidth;
inline constexpr int kHeight = 405;
inline constexpr const char* kTitle = "Master FX";

// Where the window's parts stand.
inline constexpr Layout kLayout{
    .aux1Row = {4, 102, 944, 114}, .aux2Row = {4, 250, 944, 114}, .exit = {858, 375, 52, 18},
    .overrideOutput1 = {466, 77, 34, 11}, .overrideOutput2 = {466, 225, 34, 11}, .allocateLabel = {13, 3, 264, 16},
    .aux1Label = {20, 70, 56, 20}, .aux2Label = {20, 218, 56, 20}, .allocationPanel = {4, 20, 944, 48},
    .answerStatus = {13, 375, 420, 18}, .pointInCell = 9, .channelOutputTop = 0};

// The window's design: its places, the master tables and groups, the program chains its strips
// name.
extern const Design kDesign;

// The program-common parameter that holds a channel's chain of the row's bus (Aux 1 96, Aux 2 108).
int programChainParameter(SendRow row);
// The chain the strip of knob `channel` names: that of the program in edit on the channel.
int programChain(SendRow row, int channel);

// The events of the window's own face and of its controls. The send knobs take the range of their
// descriptors (rowRange). UpdateSteps: the allocation, per channel the send points and levels, the
// overrides with their Chains' visibility, the chains, chain outputs and mod overrides.
class WindowModel : public WindowModelOf<kDesign> {
public:
    using WindowModelOf<kDesign>::WindowModelOf;

    // An activation: the next parameter change carries its full address, and on line the master
    // effects section is asked for (its answer redraws the window). Answers whether it asked.
    [[nodiscard]] static bool Activate();
};

}  // namespace MasterFx
