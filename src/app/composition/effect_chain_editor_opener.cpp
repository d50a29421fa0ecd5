#include "app/composition/effect_chain_editor_opener.h"

#include "editors/effects/box_dialogs/effect_functions_window.h"
#include "editors/effects/box_dialogs/effect_lfo_asr_window.h"
#include "editors/effects/box_dialogs/effect_modulation_window.h"
#include "editors/effects/box_dialogs/effect_preset_chooser_window.h"
#include "editors/effects/chain/effect_chain_editor_window.h"
#include "model/core/change_hub.h"

namespace app {

namespace {

int& pendingValue() {
    static int value = 0;
    return value;
}

// The function, LFO/ASR and modulation windows as the editor's buttons open them.
class ChainWindowsDoor final : public EffectChainEditor::ChainWindows {
public:
    void ShowFun() override { FXFUNWin().ShowFun(); }
    void ShowMeF() override { FXALFO().ShowMeF(); }
    void ShowModulation() override { FXMODWin().ShowMe(); }
    void CloseLfoAsr() override {
        if (FXALFOWindow* window = openFXALFO()) window->close();
    }
};

// The preset chooser as a box panel's "Select" opens it.
class PresetChooserDoor final : public EffectChainEditor::PresetChooser {
public:
    void ShowPresetChooser(int chain, int box) override { FXSelectPstID().ShowMe(chain, box); }
};

// Attaches the doors where no window has attached its own.
void attachDoors() {
    static ChainWindowsDoor windows;
    static PresetChooserDoor chooser;
    if (!changeHub().isOpen<EffectChainEditor::ChainWindows>()) changeHub().attach<EffectChainEditor::ChainWindows>(&windows);
    if (!changeHub().isOpen<EffectChainEditor::PresetChooser>()) {
        changeHub().attach<EffectChainEditor::PresetChooser>(&chooser);
    }
}

}  // namespace

void setEffectChainEditorValue(int value) { pendingValue() = value; }

void showEffectChainEditor() {
    const int value = pendingValue();
    pendingValue() = 0;
    attachDoors();
    FXWin().ShowMe(value);
}

}  // namespace app
