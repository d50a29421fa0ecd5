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

using AuxWindow::kWidth;
inline constexpr int kHeight = 432;
inline constexpr std::uint32_t kWindowColour = 0x111213;  // the send rows' eraser colour

// Where the window's parts stand, and the "Channel Outputs:" label over the channel outputs.
inline constexpr Layout kLayout{
    .aux1Row = {4, 144, 944, 114}, .aux2Row = {4, 292, 944, 114}, .exit = {858, 410, 52, 18},
    .overrideOutput1 = {466, 121, 34, 11}, .overrideOutput2 = {466, 269, 34, 11}, .allocateLabel = {13, 52, 264, 13},
    .aux1Label = {20, 112, 56, 20}, .aux2Label = {20, 260, 56, 20}, .allocationPanel = {4, 65, 944, 45},
    .answerStatus = {13, 410, 420, 18}, .pointInCell = 11, .channelOutputTop = 31};
inline constexpr Rect kOutputsLabel{13, 0, 264, 13};

// The window's design: its places, the setup tables and groups; a strip click selects no chain.
extern const Design kDesign;

// What a value change announced at effect position `position` redraws (STP_Update): the value of
// the parameter there when a control of the window shows it and its group is routed (the channel
// outputs are not: they wait for the effect block), then, after an Override, its Chain's
// visibility (shown for 1 or more). Nothing for a position no routed parameter lies at.
std::vector<Step> StepsAfterEdit(int position);

// The events of the window's own face and of its controls. UpdateSteps: the allocation, per
// channel the send points, send levels and output, the overrides with their Chains' visibility, the
// chains, chain outputs and mod overrides.
class WindowModel : public WindowModelOf<kDesign> {
public:
    using WindowModelOf<kDesign>::WindowModelOf;

    // Every activation asks the instrument for the effect section of the setup in edit; off line it
    // shows the editor's own effect block instead. Answers whether it asked.
    static bool Activate();
};

}  // namespace SetupAux
