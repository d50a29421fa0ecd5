#pragma once
// What the layer page's buttons open beyond the page itself: the layer File, Edit and MIDI menus
// run in the editing core, "Edit Alg Wiring" opens the algorithm window, the key-range learn
// button the key-range learn dialog (NoteCatch) for the layer, the name display the rename popup
// (RenWin) over it; the organ-mode editor's name line opens the same popup for the program in edit.

#include "editors/program/layer_page/layer_page_model.h"

namespace app {

class LayerPageCommandsApp final : public LayerPage::LayerPageCommands {
public:
    void PopUpFile(int channel, int layer, int x, int y) override;
    void PopUpEdit(int channel, int layer, int x, int y) override;
    void PopUpMIDI(int channel, int layer, int x, int y) override;
    void ShowAlgorithmWindow() override;
    void ShowZoneLearn(int channel, int layer, int low, int high) override;
    void RenameLayer(int layer, const std::string& name, int left, int top, int width, int height) override;
};

// The one instance, attached to the change hub when the application object is made; the page opens
// wide or narrow by the screen width found at start-up.
void attachLayerPageCommands();

}  // namespace app
