#pragma once
// What the setup bank panel lists and what its clicks, organise buttons and search commands do,
// apart from drawing: the window (setup_bank_panel.h) forwards each event here and redraws what
// this model says. Tests drive it with a recording grid and recording actions.
//
// The grid shows setups by id: mode 0 the 2560 setups 1 to 2560, mode 1 an id list built afresh
// for each command (no list is shared between two commands, and no command hands control back to
// the event loop half-way). A row value below 1 names no setup (an empty grid) and is ignored.

#include <string>

#include "editing/banks/user_bank_listing.h"
#include "platform/data/rect.h"
#include "platform/dialogs/problem.h"

namespace SetupBank {

using Rect = platform::Rect;

// The panel's layout, relative to the panel, as it stands once the panel has opened.
inline constexpr Rect kPanel{0, 0, 988, 579};
inline constexpr Rect kTopBar{0, 0, 821, 128};
inline constexpr Rect kLcd{62, 28, 293, 38};
inline constexpr Rect kFunctionBar{16, 94, 282, 18};
inline constexpr Rect kGrid{16, 135, 227, 404};
inline constexpr Rect kFrameView{400, 140, 344, 56};
inline constexpr Rect kSearchBox{755, 178, 191, 20};
inline constexpr Rect kZoneStrip{256, 208, 700, 20};  // strip i lies 20 x i lower
inline constexpr int kVeskFirst = 3200;
inline constexpr int kVeskLast = 3249;
inline constexpr int kOpalFirst = 3700;
inline constexpr int kOpalLast = 3739;  // the piano expansion's 40 ids, as its programs

inline constexpr const char* kByName = "By Setup Name Search";
inline constexpr const char* kByNumber = "By Setup Number";

// The organise buttons of the view frame, by index.
enum Organise { kAll = 0, kSorted = 1, kFound = 2, kSearchName = 3, kSearchNumber = 4 };

// The grid as the panel lists into it: an object grid that also tells its mode.
class SetupGrid : public CommandModule::ObjectGrid {
public:
    virtual int ModeX() const = 0;
};

// What the panel asks of the rest of the program (the window's default reaches the navigation
// commands, the per-setup menu, the search box and the rename pop-up).
class Actions {
public:
    virtual ~Actions() = default;
    virtual void Select_Setup(int id) = 0;
    virtual void Edit_Setup(bool open) = 0;
    // Makes the zone current without asking for it (CommandModule::Make_Zone_Current).
    virtual void Make_Zone_Current(int zone) = 0;
    // The per-setup pop-up menu at a screen position.
    virtual void PopUpSetupInBank(int id, int x, int y) = 0;
    // Fills the search box with the stored setups 1 to 2560 for the mode and gives it the focus.
    virtual void PREPARESEARCH(const std::string& mode) = 0;
    // The one-line rename field over the LCD at a screen position.
    virtual void ShowRename(int id, const std::string& name, int x, int y, int width, int height) = 0;
};

class SetupBankPanelModel {
public:
    SetupBankPanelModel(SetupGrid& grid, Actions& actions) : grid_(grid), actions_(actions) {}

    // The grid the user bank listing fills (UserBankListing::Org_User_Mlt).
    CommandModule::ObjectGrid& Grid() { return grid_; }
    // The panel's own work list: "A...Z", "Found", the expansion lists and the user bank listing of
    // setup mode write it (each first deletes its rows) and the grid shows its ids.
    CommandModule::WorkList& SortList() { return sortList_; }

    bool SearchBoxVisible() const { return searchVisible_; }
    void Show_Search_Box(bool show) { searchVisible_ = show; }
    bool ButVeskVisible() const { return veskVisible_; }

    // Column 0 the id, column 1 the stored setup's name (empty when not stored), others empty.
    static std::string SpGrid_GetCaption(int value, int column);

    void SpGrid_ValueChanged(int value, int column);
    // The grid's contextual click at (x, y) in the grid; gridOnScreen is the grid's screen position.
    void SpGrid_Pop(int value, int column, int x, int y, int gridScreenLeft, int gridScreenTop);
    void SpGrid_Double_Click();
    // A zone strip: the zone becomes current and the setup editor opens, asking for it once.
    void ZoneSum_Click(int zone);
    // A click on an LCD caption box: box 0 renames the current setup over the LCD.
    void LCD_Click(int box, const std::string& nameCap, int lcdScreenLeft, int lcdScreenTop);
    void RenameSetupHere(const std::string& nameCap, int lcdScreenLeft, int lcdScreenTop);
    // The same field for stored setup `id` with its stored name (the bank menus' Rename).
    void RenameSetup(int id, int lcdScreenLeft, int lcdScreenTop);

    void BOrgClick(int n);
    void ButVeskDis();
    void ButOpalDis();

    void SearchBox_LostFocus();
    void SpGrid_MouseEnter() { searchVisible_ = false; }
    void MouseDownPanel() { searchVisible_ = false; }

    // The rename pop-up's commit: ids above 0 take the first 16 characters as the stored name.
    static platform::Outcome CommitRename(int id, const std::string& typed);

    // The height offered to the grid in a panel of that height.
    static int gridHeightOffer(int panelHeight) { return panelHeight - kGrid.top - 5; }

private:
    void showAll();
    void showRange(int first, int last);

    SetupGrid& grid_;
    Actions& actions_;
    CommandModule::WorkList sortList_;
    bool searchVisible_ = false;
    bool veskVisible_ = true;
};

}  // namespace SetupBank
