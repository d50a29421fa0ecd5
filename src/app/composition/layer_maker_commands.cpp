#include "app/composition/layer_maker_commands.h"

#include "editing/program/commands/stored_object_commands.h"
#include "editing/program/commands/wait_transaction.h"
#include "editors/program/common/layer_summary_panel.h"
#include "editors/program/common/program_common_window.h"
#include "editors/program/layer_mixer/layer_maker_window.h"
#include "editors/program/layer_mixer/layer_table_window.h"
#include "model/core/change_hub.h"
#include "ui/transaction/wait_window.h"

namespace app {

// The wait window reads the program section by section and says itself why a read failed.
void LayerMakerCommandsApp::ReceiveProgram(int channel) {
    WaitWindow::ShowMe(WaitTransaction::kLayerMixer, Win_Manage_Module::kCopyProgramInEditKind, channel, 0, 0, 0, 0);
}

// The table opens on the page, for the rows and the column the maker asks for.
void LayerMakerCommandsApp::ShowLayerTable(int page, int lastLayer, int parameter) {
    ::ShowLayerTable(page, lastLayer, parameter);
}

void attachLayerMakerCommands() {
    static LayerMakerCommandsApp commands;
    changeHub().attach<LayerMaker::Commands>(&commands);
}

void showLayerMaker(int lastLayer) { LRMAKEWindow().ShowSelf(lastLayer); }

// The program common page's summary gives the last layer; without the page the layer maker asks
// for every layer and turns those the program has.
void showLayerMaker() {
    showLayerMaker(PrgCOMMExists() ? PrgCOMM().LSUM()->L_Count() : LayerMaker::kLastLayer);
}

}  // namespace app
