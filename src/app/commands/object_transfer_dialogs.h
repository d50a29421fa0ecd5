#pragma once
// The receive and transmit dialogs that the small kinds' transfer menu opens, reached through the
// app's windows interface (which says so when a dialog is not there yet).

#include "app/shell/app_windows.h"
#include "model/views/transfer_window_views.h"

namespace app {

class ObjectTransferDialogs final : public TransferWindowViews {
public:
    void M_REC_ShowMe(int code, int bank, int spare) override { windows().M_REC_ShowMe(code, bank, spare); }
    void M_TRN_ShowMe(int code, int bank) override { windows().M_TRN_ShowMe(code, bank); }
};

}  // namespace app
