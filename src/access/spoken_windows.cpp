#include "access/spoken_windows.h"

#include "access/roz_paste_window.h"
#include "access/vims_window.h"
#include "model/objects/edit_state.h"

namespace VIMS_Module {

void FollowSpokenWindows() {
    const VIMS* main = VIMS::existing();
    const RozPaste::WinCopyROZ* paste = RozPaste::existing();
    editState().V_M = (main != nullptr && main->isOpen()) || (paste != nullptr && paste->isOpen());
}

}  // namespace VIMS_Module
