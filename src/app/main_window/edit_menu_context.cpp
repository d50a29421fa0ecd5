/*
 * Turns an Edit context into the enabled state of the four Edit items by way of their labels. A
 * context change brings a new number, while a copy repeats the call with the stored FRMcur,
 * because the labels may differ once the buffers have changed.
 */
#include "app/main_window/edit_menu_context.h"

#include "app/main_window/app_object.h"
#include "app/shell/shell_state.h"
#include "editing/program/commands/edit_menu_labels.h"

namespace app {

namespace {

EditItemStates statesOf(const Win_Manage_Module::EditMenuLabels& labels) {
    return {!labels.FRM_Copy.empty(), !labels.FRM_Paste.empty(), !labels.FRM_Write.empty(),
            !labels.FRM_Rename.empty()};
}

}  // namespace

EditItemStates editItemStates(int context) { return statesOf(Win_Manage_Module::editMenuLabels(context)); }

void FRM_FunctionSet(int context) {
    shellState().FRMcur = context;
    shellState().FRM_Labels = Win_Manage_Module::editMenuLabels(context);
    // The context and its labels are stored even while there is no application object; only the
    // menu bar needs App(), which would throw here.
    if (!appExists()) return;
    const EditItemStates states = statesOf(shellState().FRM_Labels);
    MenuBarModel& bar = App().MenuBar();
    bar.setEnabled("EditCopy", states.copy);
    bar.setEnabled("EditPaste", states.paste);
    bar.setEnabled("EditWrite", states.write);
    bar.setEnabled("EditRename", states.rename);
}

void attachEditMenuContext() {
    ChangeHub& hub = changeHub();  // made first, so that it outlives the subscriptions below
    static Subscription contexts;
    static Subscription copies;
    contexts = hub.subscribe({Subject::EditContext}, [](const Change& change) { app::FRM_FunctionSet(change.value); });
    copies = hub.subscribe({Subject::CopyBuffers}, [](const Change&) { app::FRM_FunctionSet(shellState().FRMcur); });
}

}  // namespace app
