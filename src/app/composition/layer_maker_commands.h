#pragma once
// What the layer maker's buttons open beyond the window: the receive of the program in edit runs
// in the wait window; the layer table opens on the page the button names.

#include "editors/program/layer_mixer/layer_maker_model.h"

namespace app {

class LayerMakerCommandsApp final : public LayerMaker::Commands {
public:
    void ReceiveProgram(int channel) override;
    void ShowLayerTable(int page, int lastLayer, int parameter) override;
};

// The one instance, attached to the change hub with the program common page's commands.
void attachLayerMakerCommands();

// Opens the layer maker for layers 0..lastLayer of the current channel's program in edit.
void showLayerMaker(int lastLayer);
// The same for the layers the program common page's summary shows (Show("LRMAKE")).
void showLayerMaker();

}  // namespace app
