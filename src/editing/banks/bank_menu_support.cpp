#include "editing/banks/bank_menu_support.h"

#include "codec/object_kinds.h"
#include "editing/banks/object_deleting.h"
#include "model/core/change_hub.h"
#include "model/core/object_name_field.h"
#include "model/core/shown_name.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "platform/dialogs/message_window.h"

namespace Menu_Module {

std::string StoredProgramName(int id) {
    const ZR5Class* store = editState().ZR5OBJ;
    if (store == nullptr || !store->Program.contains(id)) return {};
    return ShownName::of(store->Program(id).Name());
}

std::string StoredSetupName(int id) {
    const ZR5Class* store = editState().ZR5OBJ;
    if (store == nullptr || !store->Setup.contains(id)) return {};
    return ShownName::of(store->Setup(id).Name());
}

std::string CopiedName(const std::string& firstEntry) {
    const std::string field = firstEntry.substr(0, ObjectKinds::kNameLength);
    return field.substr(0, field.find('\0'));
}

void SetMainNoDump() { changeHub().notify({Subject::MainWindowNoDump}); }

bool AskYes(const std::string& text, const std::string& title) { return MsgWin::Ask(text, title) == MsgWin::kYes; }

}  // namespace Menu_Module
