#pragma once
// The windows a layer parameter's menu request opens in place of a pop-up menu: the algorithm bank
// window, and the key map chooser, which this build does not have yet: it says so in the status
// line, so a click on a layer's key map cell is never met with silence.

#include "editing/layer/layer_value_handlers.h"

namespace app {

class LayerChooserStandIns final : public New_ProgramModule::LayerChoosers {
public:
    void AlgBank_ShowMe(int layer) override;
    void KeyMSel_ShowMe(int layer, int parameter, int keyMap, int x, int y) override;
};

// Attaches the one LayerChooserStandIns to the change hub (start-up).
void attachLayerChooserWindows();

}  // namespace app
