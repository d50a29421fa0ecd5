/*
 * Passes row selections made elsewhere on to the program and setup grids. The object registers
 * itself when constructed and withdraws when destroyed; it holds both panels by reference, so they
 * must outlive it.
 */
#include "app/banks/bank_grid_rows_door.h"

#include "app/banks/program_bank_panel.h"
#include "app/banks/setup_bank_panel.h"
#include "model/core/window_views.h"
#include "widgets/grid/sts_grid_control.h"

namespace app {

BankGridRowsDoor::BankGridRowsDoor(ProgBankCon& programs, SetupBankCon& setups)
    : programs_(programs), setups_(setups) {
    WindowViews<BankGridRowsDoor>::opened(*this);
}

BankGridRowsDoor::~BankGridRowsDoor() { WindowViews<BankGridRowsDoor>::closed(*this); }

void BankGridRowsDoor::SelectProgramRow(int id, bool scroll) { programs_.PRGGrid().SetValue(id, scroll); }

void BankGridRowsDoor::SelectSetupRow(int id, bool scroll) { setups_.SpGrid()->SetValue(id, scroll); }


}  // namespace app
