/*
 * Decides which Edit items a context allows and applies the answer to the menu bar. editItemStates
 * only reads the copy buffers and the mode, so it can be called at any time; FRM_FunctionSet
 * records the context and then sets the four items by name. Paste reflects the buffers at the
 * moment of the call, so a later copy shows only once the items are set again.
 */
#include "app/edit_menu_context.h"

#include <string>
#include <vector>

#include "app/app_object.h"
#include "app/shell_state.h"
#include "editing/editing_state.h"
#include "editing/layer_page_window.h"
#include "model/edit_state.h"

namespace app {

namespace {

// Only the first entry counts: a buffer holding "" and then "x" is treated as empty. The empty()
// test has to come first, since front() on an empty vector is undefined.
bool holdsEntry(const std::vector<std::string>& buffer) { return !buffer.empty() && !buffer.front().empty(); }

// The main window: Copy in program and setup mode, Paste when that mode's copy buffer holds an entry.
EditItemStates mainWindowStates() {
    const EditingState& buffers = editingState();
    switch (editState().ZR5_Mode) {
        case 0:
            return {true, holdsEntry(buffers.Copy_Program), false, false};
        case 1:
            return {true, holdsEntry(buffers.Copy_Setup), false, false};
        default:
            // In a mode other than 0 or 1 the default member values leave all four items disabled.
            return {};
    }
}

}  // namespace

EditItemStates editItemStates(int context) {
    using namespace Win_Manage_Module;
    const EditingState& buffers = editingState();
    switch (context) {
        case kContextMainWindow:
            return mainWindowStates();
        case kContextProgramPage:
        case kContextOrganEditor:
            return {true, holdsEntry(buffers.Copy_Program), true, false};
        case kContextLayerPage:
            // Here Rename depends on LAYR_Win() when the states are computed; in the other
            // contexts it is fixed at false.
            return {true, !buffers.Copy_Layer.empty(), true, Declaration_Module::LAYR_Win()};
        case kContextAlgorithmWindows:
            return {true, !buffers.Copy_Alg.empty(), true, false};
        case kContextSetupEditor:
            return {true, !buffers.Copy_Zone.empty(), true, false};
        default:
            return {};
    }
}

void FRM_FunctionSet(int context) {
    // The context is stored before the check for the application object, so it is kept even when
    // there is no menu bar to update.
    shellState().FRMcur = context;
    if (!appExists()) return;
    const EditItemStates states = editItemStates(context);
    MenuBarModel& bar = App().MenuBar();
    bar.setEnabled("EditCopy", states.copy);
    bar.setEnabled("EditPaste", states.paste);
    bar.setEnabled("EditWrite", states.write);
    bar.setEnabled("EditRename", states.rename);
}

void attachEditMenuContext() {
    static EditMenuContext context;
    changeHub().attach<Win_Manage_Module::EditContextView>(&context);
}

}  // namespace app
