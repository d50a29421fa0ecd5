/*
 * Settles where a bank or category panel sits and turns its button presses into grid listings or
 * the host's own bank command.
 */
#include "app/banks/program_panel_host.h"

namespace app {

int PanelLocationOf(ProgramPanelHost* host) {
    if (host == nullptr) return kPanelInMainWindow;
    return host->PanelLocation().value_or(kPanelInMainWindow);
}

void PanelBankClick(ProgramPanelHost& host, int location, int bank) {
    if (location == kPanelInMainWindow) {
        host.BBankClick(bank);
    } else if (location == kPanelInChooser) {
        // The chooser's bank is listed without BBankClick, so no program is selected here.
        CommandModule::FillList_Bank(bank, host.Grid());
    }
}

void PanelCategoryClick(ProgramPanelHost& host, int location, int category) {
    if (location == kPanelInMainWindow) {
        host.HideSearchBox();
        CommandModule::FillList_Category(category, host.Grid());
    } else if (location == kPanelInChooser) {
        CommandModule::FillList_Category(category, host.Grid());
    }
}

}  // namespace app
