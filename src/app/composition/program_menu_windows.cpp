/*
 * Forwards menu requests to windows that are built elsewhere and keeps no state of its own. Layer
 * pastes go through the AppWindows view found in the change hub, the spoken paste goes to its one
 * window instance, and the library and instrument copies go to the wait and progress windows. A
 * single object implements both view interfaces, so it is attached once under each.
 */
#include "app/composition/program_menu_windows.h"

#include "access/roz_paste_window.h"
#include "app/shell/app_windows.h"
#include "editing/core/instrument/transfer_status.h"
#include "editing/program/commands/stored_object_commands.h"
#include "editing/program/commands/wait_transaction.h"
#include "model/core/change_hub.h"
#include "ui/transaction/wait_window.h"

namespace app {

namespace {
using Win_Manage_Module::kCopyLayer;
constexpr int kOneLayer = 206;     // its read: one layer of the program in edit

// The view is looked up at each call, so while no AppWindows is attached the request is dropped
// without a message.
void showLayerPaste(const char* mode, int channel, int layer) {
    if (auto* windows = changeHub().view<AppWindows>()) windows->WinCopyLayer_ShowMe(mode, channel, layer);
}

}  // namespace

void ProgramMenuWindowsApp::AddToLibrary(int channel) {
    WaitWindow::ShowMe(WaitTransaction::kAddLib, Win_Manage_Module::kCopyProgramInEditKind, channel, 0, 0);
}

// Import and paste-from share one dialog; the mode letter is all that tells them apart.
void ProgramMenuWindowsApp::ShowImport(int channel, int layer) { showLayerPaste("A", channel, layer); }

void ProgramMenuWindowsApp::ShowPasteFrom(int channel, int layer) { showLayerPaste("P", channel, layer); }

void ProgramMenuWindowsApp::WinCopyROZ_ShowMeP(const std::string& mode, int channel, int layer) {
    RozPaste::WinCopyROZInstance().ShowMeP(mode, channel, layer);
}

void ProgramMenuWindowsApp::WinCopyROZ_ShowMeS(const std::string& mode, int zone) {
    RozPaste::WinCopyROZInstance().ShowMeS(mode, zone);
}

// The result is true whatever becomes of the transfer, so a caller cannot read success from it.
bool ProgramMenuWindowsApp::CALL_Layer_Copy(int channel, int layer) {
    TransferStatus::ShowProgress(kCopyLayer, kOneLayer, channel, layer, 0);
    return true;
}

void attachProgramMenuWindows() {
    // Static because the hub is handed the object's address, which has to stay valid after this
    // function returns.
    static ProgramMenuWindowsApp windows;
    changeHub().attach<WindowOpeners>(&windows);
    changeHub().attach<TransferWindowViews>(&windows);
}

}  // namespace app
