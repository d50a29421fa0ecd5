/*
 * Turns the action code of a pressed bar button into an editor command or into a callback of the
 * host view. Both click functions run the host's hideSearchBox first and then switch on the code,
 * so a code without a case ends there. The point (x, y) is not used here; it only travels on to
 * the callbacks that place something on the screen.
 */
#include "app/banks/function_bar_actions.h"

#include "app/banks/program_bank_panel_model.h"
#include "app/bars/main_bar_actions.h"
#include "codec/object_kinds.h"
#include "editing/program/commands/navigation_commands.h"
#include "editing/program/commands/stored_object_commands.h"
#include "model/objects/edit_state.h"
#include "platform/dialogs/problem.h"

namespace app::FunctionBars {

namespace {

void hide(const std::function<void()>& hideSearchBox) {
    if (hideSearchBox) hideSearchBox();
}

// Calling an empty std::function throws, so the test lets a host leave a pop-up out; the click
// then does nothing more.
void popUp(const std::function<void(int, int)>& menu, int x, int y) {
    if (menu) menu(x, y);
}

}  // namespace

void ProgramBarClick(const ProgramBarHost& host, int functionType, int x, int y) {
    hide(host.hideSearchBox);
    // Binds the click's point to the view's dispatcher, so that the cases below differ only in the
    // number they pass.
    auto view = [&](int n) {
        if (host.BarButPClick) host.BarButPClick(n, x, y);
    };
    switch (functionType) {
        case kFunctionChannel: view(kBarChannel); break;
        case kFunctionEdit: platform::show(CommandModule::Edit_Program(editState().CUR_CHANNEL, true)); break;
        case kFunctionFile: view(kBarFile); break;
        case kFunctionMidi: view(kBarMidi); break;
        case kFunctionWrite: ChannelBarActions::BarButClick(ChannelBarActions::kChannelBarWrite); break;
        case kFunctionInfo: view(kBarInfo); break;
        default: break;
    }
}

void SetupBarClick(const SetupBarHost& host, int functionType, int x, int y) {
    hide(host.hideSearchBox);
    switch (functionType) {
        case kFunctionEdit: CommandModule::Edit_Setup(true); break;
        case kFunctionFile: popUp(host.PopUpSetupFile, x, y); break;
        case kFunctionMidi: popUp(host.PopUpSetupMIDI, x, y); break;
        case kFunctionWrite:
            // Setup ids count from 1 here: with CUR_SetNo at 0 the click ends without a dialog.
            if (editState().CUR_SetNo >= 1) {
                using namespace Win_Manage_Module;
                platform::show(Editor_ROM_Functions(ObjectKinds::kKindSetup, kOpWrite, editState().CUR_SetNo));
            }
            break;
        default: break;
    }
}

}  // namespace app::FunctionBars
