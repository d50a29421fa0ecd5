#pragma once
// The main window's bank grids, attached for as long as the door exists as the rows a search box
// elsewhere selects (editing/banks/bank_grid_rows.h). The grids follow the store's announcement of
// the programs and setups that changed.

#include "editing/banks/bank_grid_rows.h"

class SetupBankCon;

namespace app {

class ProgBankCon;

class BankGridRowsDoor final : public BankSearch::BankGridRows {
public:
    BankGridRowsDoor(ProgBankCon& programs, SetupBankCon& setups);
    ~BankGridRowsDoor() override;
    BankGridRowsDoor(const BankGridRowsDoor&) = delete;
    BankGridRowsDoor& operator=(const BankGridRowsDoor&) = delete;

    void SelectProgramRow(int id, bool scroll) override;
    void SelectSetupRow(int id, bool scroll) override;

private:
    ProgBankCon& programs_;
    SetupBankCon& setups_;
};

}  // namespace app
