/*
 * Translates clicks on the program and setup bars into menus and commands. Each click first hides
 * the search box, even when its function type does nothing else. Menus go back to the host's
 * callbacks with the click position, while edit and write go straight to the editing commands. The
 * host may leave callbacks unset.
 */
#include "app/function_bar_actions.h"

#include "app/main_bar_actions.h"
#include "codec/object_kinds.h"
#include "editing/program/navigation_commands.h"
#include "editing/program/stored_object_commands.h"
#include "model/edit_state.h"
#include "platform/problem.h"

namespace app::FunctionBars {

namespace {

// The view's dispatcher codes.
constexpr int kViewFile = 1;
constexpr int kViewMidi = 2;
constexpr int kViewInfo = 4;
constexpr int kViewChannel = 5;
constexpr int kChannelBarWrite = 3;  // the channel bar's write command
// Equal to the channel bar's write code above but taken from a different set of codes, so the two
// values are independent.
constexpr int kWriteOperation = 3;   // the stored-object command that opens the write dialog

// Calling an empty std::function throws, so an unset callback is skipped; popUp does the same.
void hide(const std::function<void()>& hideSearchBox) {
    if (hideSearchBox) hideSearchBox();
}

void popUp(const std::function<void(int, int)>& menu, int x, int y) {
    if (menu) menu(x, y);
}

}  // namespace

void ProgramBarClick(const ProgramBarHost& host, int functionType, int x, int y) {
    hide(host.hideSearchBox);
    auto view = [&](int n) {
        if (host.BarButPClick) host.BarButPClick(n, x, y);
    };
    // The function type is not the code handed to the host: type 0 sends view code 5, 2 sends 1, 3
    // sends 2 and 5 sends 4.
    switch (functionType) {
        case 0: view(kViewChannel); break;
        case 1: platform::show(CommandModule::Edit_Program(editState().CUR_CHANNEL, true)); break;
        case 2: view(kViewFile); break;
        case 3: view(kViewMidi); break;
        case 4: ChannelBarActions::BarButClick(kChannelBarWrite); break;
        case 5: view(kViewInfo); break;
        default: break;
    }
}

void SetupBarClick(const SetupBarHost& host, int functionType, int x, int y) {
    hide(host.hideSearchBox);
    // Types 0 and 5, which open views on the program bar, have no action here beyond hiding the
    // search box.
    switch (functionType) {
        case 1: CommandModule::Edit_Setup(true); break;
        case 2: popUp(host.PopUpSetupFile, x, y); break;
        case 3: popUp(host.PopUpSetupMIDI, x, y); break;
        case 4:
            // Setup ids start at 1 for this command; with a lower current id the click goes no
            // further.
            if (editState().CUR_SetNo >= 1) {
                platform::show(Win_Manage_Module::Editor_ROM_Functions(ObjectKinds::kKindSetup, kWriteOperation,
                                                                       editState().CUR_SetNo));
            }
            break;
        default: break;
    }
}

}  // namespace app::FunctionBars
