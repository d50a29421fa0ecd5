#include "app/banks/bank_grid_rows_door.h"

#include "app/banks/program_bank_panel.h"
#include "app/banks/setup_bank_panel.h"
#include "model/core/change_hub.h"
#include "widgets/grid/sts_grid_control.h"

namespace app {

BankGridRowsDoor::BankGridRowsDoor(ProgBankCon& programs, SetupBankCon& setups)
    : programs_(programs), setups_(setups) {
    changeHub().attach<BankSearch::BankGridRows>(this);
}

BankGridRowsDoor::~BankGridRowsDoor() {
    changeHub().detach<BankSearch::BankGridRows>(this);
}

void BankGridRowsDoor::SelectProgramRow(int id, bool scroll) { programs_.PRGGrid().SetValue(id, scroll); }

void BankGridRowsDoor::SelectSetupRow(int id, bool scroll) { setups_.SpGrid()->SetValue(id, scroll); }


}  // namespace app
