#include "editors/setup/setup_zone_page_calls.h"

#include "editors/setup/setup_editor_targets.h"
#include "model/change_hub.h"

namespace SetupZonePage {

namespace {

// Shown by name through the application's windows, which say in the status line that a window
// they do not have is not there yet.
void showWindow(const char* name) {
    if (auto* commands = changeHub().view<SetupEditor::EditorCommands>()) commands->ShowWindow(name);
}

}  // namespace

void ShowKeyRangeLearn(const std::string& /*tag*/, int /*channel*/, int /*zone*/, int /*low*/, int /*high*/) {
    showWindow("NoteCatch");
}

void ShowVelocityLearn(const std::string& /*tag*/, int /*channel*/, int /*zone*/, int /*low*/, int /*high*/) {
    showWindow("VeloCatch");
}

void ShowKeyTriggerEditor(int /*zone*/, int /*key*/) { showWindow("KeyTrigW"); }

}  // namespace SetupZonePage
