#pragma once
// What the setup editor's page buttons open beyond the editor itself: the setup effects, master
// effects and setup EQ and compressor windows, shown by name through the windows interface (which
// says in the status line when one is not there yet).

#include "editors/setup/frame/setup_editor_targets.h"

namespace app {

class SetupEditorCommandsApp final : public SetupEditor::EditorCommands {
public:
    void ShowWindow(const std::string& name) override;
};

// The one instance, attached to the change hub when the application object is made.
void attachSetupEditorCommands();

}  // namespace app
