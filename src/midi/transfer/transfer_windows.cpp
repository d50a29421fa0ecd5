/*
 * Hands out the registered view, or a default one while none is registered.
 */
#include "midi/transfer/transfer_windows.h"

namespace TransferWindows {

namespace {

View defaultView;
View* registered = nullptr;

}  // namespace

View& view() { return registered ? *registered : defaultView; }

// The pointer is not owned; passing null brings the default view back.
void setView(View* v) { registered = v; }

}  // namespace TransferWindows
