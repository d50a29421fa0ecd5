#pragma once
// The main window's bank grids, attached for as long as the door exists as the rows a search box
// elsewhere selects (editing/banks/bank_grid_rows.h) and as the grids a receive of programs or
// setups repaints once the store has taken them (model/object_receive_view.h).

#include "editing/banks/bank_grid_rows.h"
#include "model/object_receive_view.h"

class SetupBankCon;

namespace app {

class ProgBankCon;

class BankGridRowsDoor final : public BankSearch::BankGridRows, public ObjectReceiveView {
public:
    BankGridRowsDoor(ProgBankCon& programs, SetupBankCon& setups);
    ~BankGridRowsDoor() override;
    BankGridRowsDoor(const BankGridRowsDoor&) = delete;
    BankGridRowsDoor& operator=(const BankGridRowsDoor&) = delete;

    void SelectProgramRow(int id, bool scroll) override;
    void SelectSetupRow(int id, bool scroll) override;
    void RepaintProgramGrid() override;
    void RepaintSetupGrid() override;

private:
    ProgBankCon& programs_;
    SetupBankCon& setups_;
};

}  // namespace app
