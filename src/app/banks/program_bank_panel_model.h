#pragma once
// What the main window's program bank panel lists and what its controls do, without a screen: the
// grid's cell texts (read from the object store each time), a click that selects a program on the
// current channel, a double click that opens the program editor, the organise and search commands,
// the bank command, the function bar, the grid's contextual menus and the rename of the current
// program. The panel widget (program_bank_panel.h) paints and forwards its events here.
//
// The panel's work list SortList (editingState().SortList) is scratch that its organise commands,
// the user bank listing of program mode and every CommandModule::FillList_Object caller write: each
// first deletes all its rows, fills it and hands the grid its ids at once; nothing hands control
// back to the event loop half-way through a list.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/banks/program_panel_host.h"
#include "editing/banks/search_combo_model.h"
#include "editing/banks/user_bank_listing.h"
#include "editing/core/state/editing_state.h"
#include "widgets/grid/found_program_list.h"
#include "widgets/grid/grid_model.h"
#include "widgets/grid/object_grid_adapter.h"

namespace app {

// The view frame's organise and search commands (BOrgClick).
inline constexpr int kOrgByName = 1;     // "A...Z"
inline constexpr int kOrgFound = 2;      // "Found"
inline constexpr int kSearchByName = 3;  // "Search by Name"
inline constexpr int kSearchById = 4;    // "Search by ID#"
inline constexpr const char* kSearchModeName = BankSearch::kModeProgramName;
inline constexpr const char* kSearchModeId = BankSearch::kModeProgramNumber;

// The function bar's dispatcher codes (BarButPClick).
inline constexpr int kBarFile = 1;
inline constexpr int kBarMidi = 2;
inline constexpr int kBarEdit = 3;
inline constexpr int kBarInfo = 4;
inline constexpr int kBarChannel = 5;

// What the rename pop-up is opened with.
struct RenameOffer {
    int id = 0;
    std::string name;
    bool operator==(const RenameOffer&) const = default;
};

class ProgramBankPanelModel : public ProgramPanelHost {
public:
    explicit ProgramBankPanelModel(Widgets::GridModel& grid);

    // What the panel's window supplies; left empty, the command says in the status line that the
    // window is not there yet.
    struct Hooks {
        std::function<void()> showChannelBar;       // the main window's channel bar
        std::function<bool()> infoPageOpen;         // whether the program info window is open
        std::function<void()> searchBoxChanged;     // the search box was shown, hidden or refilled
    };
    Hooks hooks;

    // --- the user bank listing's panel (UserBankListing::Org_User_Prg) ---
    CommandModule::ObjectGrid& Grid() override { return adapter_; }
    // The panel's work list: "A...Z", "Found", the user bank listing and the object choosers write it.
    static CommandModule::WorkList& SortList() { return editingState().SortList; }
    void HideSearchBox() override;
    // The bank and category panels sit in the main window's program bank view.
    std::optional<int> PanelLocation() override { return kPanelInMainWindow; }

    // --- the grid ---
    // Sets the columns and colours of the grid and lists every stored program by id ("Found").
    void PRGGrid_Open();
    // Column 0 the id, 1 the stored program's name, 2 its main category's name; other columns empty.
    std::string PRGGrid_GetCaption(int value, int column) const;
    // A click or an arrow-key step onto program `value`: selects it on the current channel. Values
    // below 1 (an empty grid) select nothing.
    void PRGGrid_ValueChanged(int value);
    // Opens the program editor of the current channel (the first click selected the program).
    void PRGGrid_Double_Click();
    // The contextual menu for program `value` in `column` at screen position x, y.
    void PRGGridPop(int value, int column, int x, int y);
    void PRGGrid_PopHeader();

    // --- the commands of the frames and the function bar ---
    void BOrgClick(int n);
    void BBankClick(int bank) override;
    void BarButPClick(int n, int x, int y);

    // --- the search box ---
    // The box's rows and events; a search selects the program on the current channel and its row in
    // the grid (without scrolling).
    BankSearch::SearchComboModel& search() { return search_; }
    bool searchVisible() const { return search_.visible(); }
    const std::string& SearchMode() const { return search_.SearchMode(); }
    const std::vector<BankSearch::SearchEntry>& searchEntries() const { return search_.rows(); }
    // The entry of program `id` was picked: as a pick of its row.
    void ChooseSearchEntry(int id);

    // --- renaming the current program ---
    // The current program and its name as the display shows it (`nameCap`), without a trailing
    // "-QH7-" and surrounding blanks.
    RenameOffer RenameProgramHere(const std::string& nameCap) const;
    // Stored program `id` and its name, for renaming a program other than the current one.
    RenameOffer RenameOfferFor(int id) const;
    // The pop-up committed `typed` for program `id`: ids above 0 take the name and it is written
    // to the instrument; a problem is shown.
    void CommitRename(int id, const std::string& typed);

private:
    Widgets::GridModel& grid_;
    Widgets::ObjectGridAdapter adapter_;
    Widgets::FoundProgramList found_{grid_, adapter_, SortList()};
    BankSearch::SearchComboModel search_;
};

// The first program a bank command selects; none for a bank that is listed only.
std::optional<int> firstProgramOfBank(int bank);

}  // namespace app
