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

#include "model/core/change_hub.h"
#include "platform/dialogs/dialogs.h"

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
    // The window became active through a press on its menu bar, which off the Mac is the
    // application's bar: the user reaches for a menu, not into the window. While an editor holds
    // the Edit context the activation waits, so that the Edit menu keeps that editor's items, until
    // the user works in the window (Event_WorkIn); otherwise it runs at once.
    void Event_ActivateFromMenuBar();
    // A press or key in the window itself: a waiting activation runs now.
    void Event_WorkIn();
    // Another window became active: a waiting activation is dropped.
    void Event_Deactivate() { activationWaits_ = false; }
    bool ActivationWaits() const { return activationWaits_; }
    // True cancels the close: asked once (userAgreesToQuit); after a yes the window closes freely.
    bool Event_CancelClose();

private:
    Subscription hold_;
    bool activationWaits_ = false;
};

// Holds the main window's next activation (Subject::MainWindowNoDump) before something pops up over it.
void holdNextActivation();

// A pop-up menu over the main window: holds the next activation, then pops the menu up.
std::optional<int> popUpOverMainWindow(const std::vector<platform::MenuItem>& items);

}  // namespace app
