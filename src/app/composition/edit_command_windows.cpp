#include "app/composition/edit_command_windows.h"

#include <QApplication>

#include "app/banks/program_bank_panel.h"
#include "app/banks/setup_bank_panel.h"
#include "app/composition/views_while_open.h"
#include "app/main_window/main_window.h"
#include "app/shell/shell_state.h"
#include "app/shell/status_line.h"
#include "editing/program/commands/edit_commands.h"
#include "editors/program/algorithm/write_algorithm_dialog.h"
#include "editors/program/info/info_window.h"
#include "editors/program/layer_page/layer_page_window.h"
#include "platform/dialogs/problem.h"
#include "platform/dialogs/qt_modal_loop.h"
#include "ui/write/write_program_dialog.h"
#include "ui/write/write_setup_dialog.h"
#include "widgets/grid/sts_grid_control.h"

namespace app {

void EditCommandStandIns::WritePRG_ShowMe(int id, int target, const std::string& name, int category) {
    platform::ModalDialog<WritePRG::Dialog> dialog(QApplication::activeWindow());
    dialog->ShowMe(id, target, name, category);
}

void EditCommandStandIns::WriteSTP_ShowMe(int id, int target, const std::string& name, int x) {
    platform::ModalDialog<WriteSTP::Dialog> dialog(QApplication::activeWindow(), [](int written) {
        // The main window's setup grid selects the written setup and scrolls it into view.
        if (auto* panel = dynamic_cast<::SetupBankCon*>(VMAIN().SetupBank())) panel->SpGrid()->SetValue(written, true);
    });
    dialog->ShowMe(id, target, name, x);
}

// No id is given: the dialog proposes the layer's own algorithm id or the first free one.
void EditCommandStandIns::WriteAlg_ShowMe(int target) { (void)WriteAlg::ShowMe(0, target); }

bool EditCommandStandIns::VinfoP_Open() const {
    const VinfoP_Module::InfoWindowOpener* opener = VinfoP_Module::opener();
    return opener != nullptr && opener->IsOpen();
}

void EditCommandStandIns::VinfoP_Close() {
    if (VinfoP_Module::InfoWindowOpener* opener = VinfoP_Module::opener()) opener->Close();
}

void EditCommandStandIns::VinfoP_ShowMeObj(int id) {
    if (VinfoP_Module::InfoWindowOpener* opener = VinfoP_Module::opener()) opener->ShowMeObj(id);
}

// The rename fields over the bank browsers' displays: the current program's, the current setup's.
void EditCommandStandIns::RenameProgramHere() {
    if (auto* panel = dynamic_cast<ProgBankCon*>(VMAIN().BANKSPRG())) panel->RenameProgramHere();
}

void EditCommandStandIns::RenameSetupHere() {
    if (auto* panel = dynamic_cast<SetupBankCon*>(VMAIN().SetupBank())) panel->RenameSetupHere();
}

// The rename popup over the open layer page's name display.
void EditCommandStandIns::LAYR_RenameMe() {
    if (LAYRExists()) LAYR().RenameMe();
}

void attachEditCommandWindows() {
    static EditCommandStandIns standIns;
    Composition::attachForRun<WindowOpeners>(standIns);
    Composition::reattachForRun(VinfoP_Module::infoWindowOpener());
}

void FRM_Function(const std::string& letter) {
    platform::show(Win_Manage_Module::FRM_Function(shellState().FRMcur, letter));
}

}  // namespace app
