#pragma once
// The road from the load-all-data command to the loader window, without Qt: the loader window's
// ShowMe. A file is read into the window's image (files/data_folder/all_data_image.h); the load-mode dialog
// shows how many user Multis, programs, FX chains and algorithms it holds and answers the mode:
// "Send to original locations" lists the Multis, sends every user object back to its own id
// (Loader_Functions::Spool_USER_ALL) and closes the loader window; "Custom" lists the Multis and
// shows the window; "Cancel" closes it. A cancelled open dialog closes the window quietly; a refused
// file closes it and tells why, and so does a send that could not go (off line, a transfer
// running). Problems of a file that was loaded all the same are told before the dialog opens.

#include <functional>
#include <string>

class ZR5Class;

namespace LoadAllFlow {

// What the flow asks of the loader window.
class LoaderSteps {
public:
    virtual ~LoaderSteps() = default;
    // The image of the window's container.
    virtual ZR5Class& Image() = 0;
    // The path label shows the file read.
    virtual void ShowPath(const std::string& path) = 0;
    // The object list shows the image's user Multis (DisplayObj with kind 0).
    virtual void ListMultis() = 0;
    // The window is made visible and brought to the front.
    virtual void ShowWindow() = 0;
    // The window closes, and the image and everything it showed with it.
    virtual void CloseWindow() = 0;
};

// The load-mode dialog: shows the image's counts with the status text and answers the mode (the
// index of the button pressed: 3, 1 or 0).
using ChooseMode = std::function<int(const ZR5Class& image, const std::string& status)>;

// The flow with the given dialog (tests script it).
void ShowMe(LoaderSteps& loader, const ChooseMode& choose);
// The flow with the load-mode dialog window (SelectLoadALL::SelectMode).
void ShowMe(LoaderSteps& loader);

}  // namespace LoadAllFlow
