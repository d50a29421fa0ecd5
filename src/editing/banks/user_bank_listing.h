#pragma once
// The user bank listing: a bank panel of the main window shows every program, or every setup,
// that the object store holds at the user ids (Loader_declar::Bank_USER_Prg_start to _end, and
// Bank_USER_Mlt_start to _end: 1024 to 2047, the instrument's banks 8 to 15 as messages address
// them), in ascending id order, under an empty heading. The rows are not sorted.
//
// After an arrangement the main window's panel of the editor mode hears Subject::UserBankLists and
// lists again; with no panel subscribed the listing shows nothing.

#include "editing/files/object_lists.h"

class ZR5Class;

namespace UserBankListing {

// The rows of the present user programs / setups, ascending ids.
CommandModule::WorkList userProgramRows(const ZR5Class& store);
CommandModule::WorkList userSetupRows(const ZR5Class& store);
// The same rows of the run's store (editState().ZR5OBJ); none without a store.
CommandModule::WorkList storedUserProgramRows();
CommandModule::WorkList storedUserSetupRows();

// A panel that listens for its user bank list calls these on itself. The program panel hides its
// search box (HideSearchBox()), its work list (SortList(), a CommandModule::WorkList) takes the
// rows of the user programs in place of all it held, and its grid (Grid(), a
// CommandModule::ObjectGrid) shows them; the setup panel's work list and grid take the user setups
// (its search box is not touched). Without a store the grid is emptied.
template <class Panel>
void Org_User_Prg(Panel& panel) {
    panel.HideSearchBox();
    CommandModule::WorkList& sortList = panel.SortList();
    sortList = storedUserProgramRows();
    CommandModule::FillList_Selected(panel.Grid(), sortList);
}
template <class Panel>
void Org_User_Mlt(Panel& panel) {
    CommandModule::WorkList& sortList = panel.SortList();
    sortList = storedUserSetupRows();
    CommandModule::FillList_Selected(panel.Grid(), sortList);
}

// The editor modes whose panels list the user banks, as the Change's parameter.
inline constexpr int kProgramPanelMode = 0;
inline constexpr int kSetupPanelMode = 1;

// After an arrangement was queued: in program mode (editState().ZR5_Mode 0) the program panel is
// told to list the user programs (Org_User_Prg), in setup mode (1) the setup panel the user setups
// (Org_User_Mlt): Change{Subject::UserBankLists, kAny, kAny, mode}. In song mode (2) neither is.
void UpdateUserLists();

}  // namespace UserBankListing
