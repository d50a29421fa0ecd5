/*
 * Opens the wait window for adding a channel's program to the library, and answers a layer import
 * with a status notice.
 */
#include "app/program_menu_windows.h"

#include "app/navigation_windows.h"
#include "app/status_line.h"
#include "editing/wait_transaction.h"
#include "model/change_hub.h"
#include "ui/wait_window.h"

namespace app {

namespace {

constexpr int kProgramInEdit = 205;

}  // namespace

void ProgramMenuWindowsApp::AddToLibrary(int channel) {
    WaitWindow::ShowMe(WaitTransaction::kAddLib, kProgramInEdit, channel, 0, 0);
}

void ProgramMenuWindowsApp::ShowImport(int, int) { showStatus(editorNotThereYet("The layer import dialog")); }

// One static object serves both interfaces, so it is attached once under each and stays valid
// after this call.
void attachProgramMenuWindows() {
    static ProgramMenuWindowsApp windows;
    changeHub().attach<Program_Menu_Module::ProgramMenuWindows>(&windows);
    changeHub().attach<Layer_Menu_Module::LayerImportWindow>(&windows);
}

}  // namespace app
