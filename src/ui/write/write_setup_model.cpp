/*
 * Keeps one destination id, C_SetNo, in step with the selected row, the typed text and the label,
 * and writes the setup under it. A loader target is finished within WriteB_Action. A write to the
 * instrument comes in two halves: writeToInstrument sends the store command and returns, and the
 * callback given to wait_ does the rest once the outcome is known. Closing the dialog cancels that
 * wait.
 */
#include "ui/write/write_setup_model.h"

#include <algorithm>
#include <utility>

#include "codec/object_kinds.h"
#include "editing/core/instrument/instrument_sends.h"
#include "editing/core/instrument_commands.h"
#include "editing/core/instrument_link.h"
#include "editing/core/object_saves.h"
#include "editing/core/section_requests.h"
#include "editing/program/commands/stored_object_commands.h"
#include "editing/program/display/channel_selection.h"
#include "editing/setup/setup_changes.h"
#include "files/opening/loader_write_targets.h"
#include "model/core/change_hub.h"
#include "model/core/shown_name.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "platform/dialogs/problem.h"
#include "ui/write/write_dialog_common.h"

namespace WriteSTP {

namespace {

inline const std::string kNotWritten = "The Multi was not written.";  // told after the off-line text

// Gives an empty name when there is no store, the id lies past its last setup or the entry is not
// OK, so names still gets one element per listed id and its indexes match the rows.
std::string storedName(int id) {
    const ZR5Class* store = editState().ZR5OBJ;
    if (store == nullptr || id > store->Setup.lastId()) return {};
    const ObjSetupClass& setup = store->Setup[id];
    return setup.OK() ? ShownName::of(setup.Name()) : std::string();
}

}  // namespace

Model::Model(Hooks hooks) : hooks_(std::move(hooks)) {}

Model::~Model() { Event_Close(); }

void Model::ShowMe(int id, int type, const std::string& name, int /*category*/) {
    TypeX = type;
    name_.Give(name);
    names.clear();
    for (int n = 1; n <= ObjectKinds::kListedLastId; ++n) names.push_back(storedName(n));
    ZR5_Program_Setup_Module::EnsureCurrentSetup();
    // EnsureCurrentSetup has to run before CUR_SetNo is read here. A negative loader id becomes 0,
    // for which Write does nothing.
    C_SetNo = TypeX == Win_Manage_Module::kWriteSetupToInstrument ? editState().CUR_SetNo : std::max(id, 0);
    // Cleared first because an id outside the list skips BankList_Change: 3000 leaves no row and
    // an empty id field, while the label still shows 3000.
    selectedRow = -1;
    EFT.clear();
    if (C_SetNo >= 1 && C_SetNo <= ObjectKinds::kListedLastId) BankList_Change(C_SetNo - 1);
    DestID = WriteDialogCommon::kAsId + std::to_string(C_SetNo);
}

void Model::BankList_Change(int row) {
    if (row < 0 || row >= ObjectKinds::kListedLastId) return;
    selectedRow = row;
    C_SetNo = row + 1;
    DestID = WriteDialogCommon::kAsId + std::to_string(C_SetNo);
    // While the user types, the field keeps the text as typed; only a choice from the list
    // rewrites it.
    if (!gonX) EFT = std::to_string(C_SetNo);
}

void Model::EFT_TextChange(const std::string& text) {
    EFT = text;
    // Text that gives no listed id stays in the field, but the destination remains the last valid
    // one. A typed 12 selects row 11.
    const auto n = WriteDialogCommon::TypedId(text, ObjectKinds::kListedLastId);
    if (!n) return;
    gonX = true;
    if (*n - 1 != selectedRow) BankList_Change(*n - 1);
    gonX = false;
}

void Model::WriteB_Action() {
    if (C_SetNo < 1 || writing) return;
    const std::string name = name_.Stored();
    if (Loader_Targets::IsLoaderTarget(TypeX)) {
        if (auto* arrangements = changeHub().view<Loader_Targets::Arrangements>())
            arrangements->ConfirmSetup(TypeX, C_SetNo, name);
        if (hooks_.close) hooks_.close();
        return;
    }
    if (TypeX != Win_Manage_Module::kWriteSetupToInstrument) return;
    // Off line nothing could be written: it is said at once, before any question.
    if (!InstrumentLink::OnLine()) {
        platform::show(platform::Outcome::failed(InstrumentLink::OffLineText(kNotWritten)));
        return;
    }
    if (!WriteDialogCommon::ConfirmFactoryWrite("Multi", C_SetNo)) return;
    writeToInstrument(C_SetNo, name);
}

void Model::writeToInstrument(int id, const std::string& name) {
    // The store command marks the edits saved; they are not when the instrument does not store.
    const int unsaved = editState().SetupHasChanged;
    if (!platform::show(ObjectSaves::WriteSetup(name, id))) return;
    writing = true;
    // unsaved is captured by value because this function has returned by the time a later answer
    // runs the callback.
    wait_.Start(ObjectKinds::kTypeSetup, id, 0, "Multi", [this, id, unsaved](const platform::Outcome& stored) {
        writing = false;
        if (!stored) SetupChanges::Restore(unsaved);
        // Stored or not, Write is no longer held; stored, the write is done whatever its read-back shows.
        notify();
        if (!platform::show(stored)) return;
        // If selecting the setup fails, the read-back and the closing are skipped, although the
        // store itself is done.
        if (!platform::show(InstrumentCommands::ChangeSetup(id))) return;
        SectionRequests::ReadBackStoredSetup(id);
        if (hooks_.selectInGrid) hooks_.selectInGrid(id);
        if (hooks_.close) hooks_.close();
    });
    notify();
}

// Also run by the destructor, since the waiting callback captures this model.
void Model::Event_Close() {
    wait_.Cancel();
    writing = false;
}

void Model::notify() {
    // A hook may be left unset, and calling an empty std::function throws.
    if (hooks_.changed) hooks_.changed();
}

}  // namespace WriteSTP
