/*
 * Turns setup grid events and organise button numbers into calls on the grid and on Actions, and
 * keeps only a work list and two visibility flags of its own. Names are read from the edit state's
 * object store at the moment they are needed. The plain listing hands the grid an id span, while
 * the sorted, found and expansion lists go through the work list. BOrgClick hides the search box
 * first and shows it again only for the two search commands.
 */
#include "app/banks/setup_bank_panel_model.h"

#include <algorithm>
#include <vector>

#include "codec/object_kinds.h"
#include "editing/core/instrument/instrument_sends.h"
#include "editing/core/object_saves.h"
#include "editing/files/object_lists.h"
#include "editors/setup/dialogs/rename_popup_model.h"
#include "model/core/shown_name.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"

namespace SetupBank {

namespace {

constexpr int kRenameHeight = 25;

const ZR5Class* store() { return editState().ZR5OBJ; }

// True only for an id the store holds with an OK() object. The null test comes first, so after a
// true result a caller can use store() without testing it again.
bool storedSetup(int id) {
    const ZR5Class* objects = store();
    return objects != nullptr && objects->Setup.contains(id) && id > 0 && objects->Setup(id).OK();
}

}  // namespace

std::string SetupBankPanelModel::SpGrid_GetCaption(int value, int column) {
    if (column == 0) return std::to_string(value);
    if (column == 1 && storedSetup(value)) return ShownName::of(store()->Setup(value).Name());
    return {};
}

void SetupBankPanelModel::SpGrid_ValueChanged(int value, int /*column*/) {
    if (value < 1) return;  // an empty grid has no setup to select
    actions_.Select_Setup(value);
}

void SetupBankPanelModel::SpGrid_Pop(int value, int column, int x, int y, int gridScreenLeft, int gridScreenTop) {
    if (value < 1 || (column != 0 && column != 1)) return;
    // The click arrives in grid coordinates and the menu wants screen ones: x 30 in a grid at
    // screen left 400 gives 430.
    actions_.PopUpSetupInBank(value, gridScreenLeft + x, gridScreenTop + y);
}

void SetupBankPanelModel::SpGrid_Double_Click() { actions_.Edit_Setup(true); }

// The setup editor opens on zone 0 and asks for the setup and its current zone as it becomes
// active, which comes after this click: the clicked zone, made current once the editor is open, is
// asked for once, by the editor.
void SetupBankPanelModel::ZoneSum_Click(int zone) {
    if (zone < 0 || zone >= ObjectKinds::kZones) return;
    actions_.Edit_Setup(true);
    actions_.Make_Zone_Current(zone);
}

void SetupBankPanelModel::LCD_Click(int box, const std::string& nameCap, int lcdScreenLeft, int lcdScreenTop) {
    if (box == 0) RenameSetupHere(nameCap, lcdScreenLeft, lcdScreenTop);
}

void SetupBankPanelModel::RenameSetupHere(const std::string& nameCap, int lcdScreenLeft, int lcdScreenTop) {
    actions_.ShowRename(editState().CUR_SetNo, nameCap, lcdScreenLeft, lcdScreenTop, kLcd.width, kRenameHeight);
}

void SetupBankPanelModel::RenameSetup(int id, int lcdScreenLeft, int lcdScreenTop) {
    const std::string name = storedSetup(id) ? store()->Setup(id).Name() : std::string{};
    // The name is cut at its first NUL; with none, find gives npos and substr keeps the whole
    // name.
    actions_.ShowRename(id, name.substr(0, name.find('\0')), lcdScreenLeft, lcdScreenTop, kLcd.width, kRenameHeight);
}

void SetupBankPanelModel::showAll() { grid_.ChangeMode(0, {0}, ObjectKinds::kListedLastId, ""); }

void SetupBankPanelModel::showRange(int first, int last) {
    searchVisible_ = false;
    sortList_.clear();
    // Both ends are included, so 3700 to 3739 tries 40 ids; those with nothing stored are left
    // out.
    for (int id = first; id <= last; ++id) {
        if (storedSetup(id)) sortList_.push_back({id, store()->Setup(id).Name()});
    }
    CommandModule::FillList_Selected(grid_, sortList_);
}

void SetupBankPanelModel::BOrgClick(int n) {
    searchVisible_ = false;
    const int setupKind = ObjectKinds::kKindSetup;
    switch (n) {
        case kAll: showAll(); break;
        case kSorted:
        // The two buttons share this call and differ only in its last argument, true for kSorted
        // and false for kFound.
        case kFound: CommandModule::FillList_Object(setupKind, grid_, sortList_, "", n == kSorted); break;
        case kSearchName:
        case kSearchNumber:
            // A grid still on an id list returns to the plain listing first, so the setups the
            // search box offers have rows in it.
            if (grid_.ModeX() == 1) showAll();
            actions_.PREPARESEARCH(n == kSearchName ? kByName : kByNumber);
            searchVisible_ = true;
            break;
        default: break;
    }
}

void SetupBankPanelModel::ButVeskDis() { showRange(kVeskFirst, kVeskLast); }

void SetupBankPanelModel::ButOpalDis() { showRange(kOpalFirst, kOpalLast); }

// The flag starts true and changes only here, so a new VESK32 value shows after the search box
// next loses the focus.
void SetupBankPanelModel::SearchBox_LostFocus() { veskVisible_ = editState().VESK32; }

platform::Outcome SetupBankPanelModel::CommitRename(int id, const std::string& typed) {
    // Returns a default Outcome and leaves the store untouched.
    if (id < 1) return {};
    return ObjectSaves::RenameStoredSetup(id, RenamePopup::NameBytes(typed));
}

}  // namespace SetupBank
