/*
 * Passes the setup editor's window requests on to windows(), from one static object attached to
 * the change hub.
 */
#include "app/setup_editor_commands.h"

#include "app/app_windows.h"
#include "model/change_hub.h"

namespace app {

void SetupEditorCommandsApp::ShowWindow(const std::string& name) { windows().Show(name); }

void attachSetupEditorCommands() {
    static SetupEditorCommandsApp commands;
    changeHub().attach<SetupEditor::EditorCommands>(&commands);
}

}  // namespace app
