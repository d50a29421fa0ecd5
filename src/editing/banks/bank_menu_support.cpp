#include "editing/banks/bank_menu_support.h"

#include "codec/object_kinds.h"
#include "editing/banks/object_deleting.h"
#include "model/core/change_hub.h"
#include "model/core/object_name_field.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "platform/dialogs/message_window.h"

namespace Menu_Module {

namespace {

std::string upToNul(const std::string& text) { return text.substr(0, text.find('\0')); }

}  // namespace

std::string StoredProgramName(int id) {
    const ZR5Class* store = editState().ZR5OBJ;
    if (store == nullptr || !store->Program.contains(id)) return {};
    return upToNul(store->Program(id).Name());
}

std::string StoredSetupName(int id) {
    const ZR5Class* store = editState().ZR5OBJ;
    if (store == nullptr || !store->Setup.contains(id)) return {};
    return upToNul(store->Setup(id).Name());
}

std::string CopiedName(const std::string& firstEntry) { return upToNul(firstEntry.substr(0, ObjectKinds::kNameLength)); }

void SetMainNoDump() { changeHub().notify({Subject::MainWindowNoDump}); }

bool AskYes(const std::string& text, const std::string& title) { return MsgWin::Ask(text, title) == MsgWin::kYes; }

}  // namespace Menu_Module
