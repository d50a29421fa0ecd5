#pragma once
// The main window's own state and what it tells the instrument when it opens and each time it
// becomes active, and the question before it closes; no Qt, so that tests drive it headless.
//
// Activation traffic: every activation resends the mode and asks for the master volume, unless
// NoDump was set; a pop-up menu or question over the main window makes Qt activate the window
// again when it closes, so each such site announces Subject::MainWindowNoDump first, which sets
// NoDump while this object exists. The sites are:
//   - the bank panels' entry pop-up menus: popUpOverMainWindow;
//   - the delete question (Master_Module::COM_Delete_OBJ);
//   - the spoken interface's menu: popUpOverMainWindow.

#include <optional>
#include <vector>

#include "model/change_hub.h"
#include "platform/dialogs.h"

namespace app {

class MainWindowEvents final {
public:
    // Listens for the holds of its next activation while it exists.
    MainWindowEvents();
    MainWindowEvents(const MainWindowEvents&) = delete;
    MainWindowEvents& operator=(const MainWindowEvents&) = delete;

    bool NoDump = false;    // the next activation sends nothing and clears it
    bool JustQuit = false;  // the user agreed to quit: close without asking again

    // The window opens: announce the editor (identity request, off line until the answer) and ask
    // for the master MIDI settings.
    void Event_Open();
    // The window became active: the next parameter change carries its full address; then, unless
    // NoDump, resend the mode, set the Edit menu for the main window and ask for master volume.
    void Event_Activate();
    // True cancels the close: asked once (userAgreesToQuit); after a yes the window closes freely.
    bool Event_CancelClose();

private:
    Subscription hold_;
};

// Holds the main window's next activation (Subject::MainWindowNoDump) before something pops up over it.
void holdNextActivation();

// A pop-up menu over the main window: holds the next activation, then pops the menu up.
std::optional<int> popUpOverMainWindow(const std::vector<platform::MenuItem>& items);

}  // namespace app
