#include "app/layer_chooser_windows.h"

#include "app/status_line.h"
#include "editors/program/algorithm/algorithm_bank_window.h"
#include "model/change_hub.h"

namespace app {

void LayerChooserStandIns::AlgBank_ShowMe(int layer) { AlgBank::ShowMe(layer); }

void LayerChooserStandIns::KeyMSel_ShowMe(int /*layer*/, int /*parameter*/, int /*keyMap*/, int /*x*/, int /*y*/) {
    tellNotThereYet("The key map chooser");
}

void attachLayerChooserWindows() {
    static LayerChooserStandIns standIns;
    changeHub().attach<New_ProgramModule::LayerChoosers>(&standIns);
}

}  // namespace app
