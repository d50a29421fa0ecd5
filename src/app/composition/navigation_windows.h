#pragma once
// The editor windows the navigation commands open, routed to the program's windows: the program
// common page, the layer page and the setup editor through their calls of the windows interface,
// the organ-mode editor and the effect chain editor by name.

#include <string>

#include "editing/core/views/navigation_views.h"

namespace app {

// The window names the windows interface shows for the organ-mode and effect chain editors.
inline constexpr const char* kOrganEditorWindow = "QH7Win";
inline constexpr const char* kEffectChainEditorWindow = "FXWin";

class NavigationWindows final : public WindowOpeners {
public:
    void ShowEditor(CommandModule::EditorWindow window, int channel, int layer) override;
    void FXWin_ShowMe(int layer) override;
};

// The one instance, attached to the change hub when the application object is made.
void attachNavigationWindows();

}  // namespace app
