/*
 * Records a channel's program in the edit state first, then brings the display's captions, the
 * grid's selected row and its painting into line with it.
 */
#include "app/program_browser_views.h"

#include "app/program_bank_panel.h"
#include "app/setup_bank_panel.h"
#include "model/edit_state.h"
#include "widgets/grid/sts_grid_control.h"

namespace app {

ProgramBrowserViews::ProgramBrowserViews(ProgramBankPanel& panel)
    : panel_(panel), lcd_(panel.LCD()), grid_(panel.PRGGrid()) {}

void ProgramBrowserViews::Select_Prg_Program(int channel, int id) {
    // CUR_Prg is indexed by channel, so -1 or 16 leaves state and panel untouched.
    if (channel < 0 || channel > 15) return;
    editState().CUR_Prg[static_cast<std::size_t>(channel)] = id;
    ProgramDisplay::ShowStoredProgram(id);
    panel_.PRGGrid().model().SetValue(id, false);
    panel_.PRGGrid().update();
}

SetupBrowserViews::SetupBrowserViews(::SetupBankCon& panel) : lcd_(*panel.LCD()), grid_(*panel.SpGrid()) {}

}  // namespace app
