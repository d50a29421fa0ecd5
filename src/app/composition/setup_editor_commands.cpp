/*
 * Registers one static object in the change hub as the setup editor's commands and passes each
 * window name on unchanged.
 */
#include "app/composition/setup_editor_commands.h"

#include "app/shell/app_windows.h"
#include "model/core/change_hub.h"

namespace app {

void SetupEditorCommandsApp::ShowWindow(const std::string& name) { windows().Show(name); }

void attachSetupEditorCommands() {
    static SetupEditorCommandsApp commands;
    changeHub().attach<SetupEditor::EditorCommands>(&commands);
}

}  // namespace app
