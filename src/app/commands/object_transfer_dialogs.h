#pragma once
// The receive and transmit dialogs that the small kinds' transfer menu opens, reached through the
// app's windows interface (which says so when a dialog is not there yet).

#include "app/shell/app_windows.h"
#include "editing/banks/object_popup_menus.h"

namespace app {

class ObjectTransferDialogs final : public ObjectSelect_Module::TransferDialogs {
public:
    void M_REC_ShowMe(int code, int bank, int spare) override { windows().M_REC_ShowMe(code, bank, spare); }
    void M_TRN_ShowMe(int code, int spare) override { windows().M_TRN_ShowMe(code, spare); }
};

}  // namespace app
