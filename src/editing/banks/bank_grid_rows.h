#pragma once
// The main window's program and setup grids as a search box of another window reaches them: a pick
// there selects the program or setup's row in the main window's grid too. The app attaches the
// grids of its bank panels here while the main window exists.

namespace BankSearch {

class BankGridRows {
public:
    virtual ~BankGridRows() = default;
    // Selects the id's row of the program grid (the setup grid), scrolling it into view if asked.
    virtual void SelectProgramRow(int id, bool scroll) = 0;
    virtual void SelectSetupRow(int id, bool scroll) = 0;
};

}  // namespace BankSearch
