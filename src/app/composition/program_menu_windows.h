#pragma once
// The windows the program, layer and zone menus open: the wait window that adds the program in edit
// to the program library, the layer paste dialog (import and paste-from modes), the spoken
// interface's paste window (both kinds and modes) and the progress window that copies a layer from
// the instrument.

#include <string>

#include "model/core/window_openers.h"
#include "model/views/transfer_window_views.h"

namespace app {

class ProgramMenuWindowsApp final : public WindowOpeners, public TransferWindowViews {
public:
    void AddToLibrary(int channel) override;
    void ShowImport(int channel, int layer) override;
    bool CALL_Layer_Copy(int channel, int layer) override;
    void ShowPasteFrom(int channel, int layer) override;
    void WinCopyROZ_ShowMeP(const std::string& mode, int channel, int layer) override;
    void WinCopyROZ_ShowMeS(const std::string& mode, int zone) override;
};

// Attaches the one instance to the change hub.
void attachProgramMenuWindows();

}  // namespace app
