#pragma once
// CMN_STPfxallocCon, the effect allocation panel: sixteen cells in a row, one per MIDI channel
// (STPPAR 3000..3015, captioned "1" to "16", 59 pixels apart), each showing whether the channel's
// effects are allocated ("N ", "(Y)", or "Y" as a received block may say). A press on a cell's value
// steps it between 0 and 1 (a received 2 becomes 0) and the setup page handler sends it at once.
// The panel is 944 x 45 on the plain editor colour; every paint draws all sixteen cells from their
// stored values, so the first paint shows them before any refresh.
//
// A host embeds it as a child at (4, 65) under its "Allocate FX per Channel:" label; nothing more is
// needed. While it exists the panel redraws a cell whose allocation was edited
// (Subject::SetupInEditEffectValue at positions 2..17) and every cell when the setup's effect block
// has been shown (Subject::SetupInEditEffects): that is the cells' one route of redrawing, and the
// aux effects window leaves them to it. A host may also call Par_SetValueS(n) for one cell or
// UpdateAll() for all.

#include <vector>

#include "editors/setup/effects/setup_eq_panel_canvas.h"
#include "model/core/change_hub.h"

namespace SetupEffectPanels {

inline constexpr int kAllocationLeft = 4;  // the panel's place in its host window
inline constexpr int kAllocationTop = 65;

class CMN_STPfxallocCon : public SetupPanelCanvas {
    Q_OBJECT

public:
    explicit CMN_STPfxallocCon(QWidget* parent = nullptr);

    // Par_SetValueS for every cell, in list order.
    void UpdateAll();

private:
    std::vector<Subscription> heard_;
};

}  // namespace SetupEffectPanels
