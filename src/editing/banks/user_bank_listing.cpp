/*
 * Lists the user programs and setups that hold data as rows of id and name, and announces when
 * those lists need refreshing. The userXxxRows functions read the store they are given; the
 * storedXxxRows ones pass them the store of editState().
 */
#include "editing/banks/user_bank_listing.h"

#include "codec/object_kinds.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"

namespace UserBankListing {

namespace {

// Both ends are included and ids are kept: for 5 to 7 with 6 not OK, the rows are 5 and 7. There
// is no contains test, so the bounds must be ids the array covers.
template <class Object>
CommandModule::WorkList presentRows(const ObjectArray<Object>& objects, int first, int last) {
    CommandModule::WorkList rows;
    for (int id = first; id <= last; ++id) {
        if (objects(id).OK()) rows.push_back({id, objects(id).Name()});
    }
    return rows;
}

// Keeps the null test in one place: without a store the list is empty.
CommandModule::WorkList storedRows(CommandModule::WorkList (*rowsOf)(const ZR5Class&)) {
    const ZR5Class* store = editState().ZR5OBJ;
    return store != nullptr ? rowsOf(*store) : CommandModule::WorkList{};
}

}  // namespace

CommandModule::WorkList userProgramRows(const ZR5Class& store) {
    return presentRows(store.Program, Loader_declar::Bank_USER_Prg_start(), Loader_declar::Bank_USER_Prg_end());
}

CommandModule::WorkList userSetupRows(const ZR5Class& store) {
    return presentRows(store.Setup, Loader_declar::Bank_USER_Mlt_start(), Loader_declar::Bank_USER_Mlt_end());
}

CommandModule::WorkList storedUserProgramRows() { return storedRows(userProgramRows); }

CommandModule::WorkList storedUserSetupRows() { return storedRows(userSetupRows); }

void UpdateUserLists() {
    const int mode = editState().ZR5_Mode;
    // Outside the program and setup panels no notice goes out.
    if (mode != kProgramPanelMode && mode != kSetupPanelMode) return;
    changeHub().notify({Subject::UserBankLists, kAny, kAny, mode});
}

}  // namespace UserBankListing
