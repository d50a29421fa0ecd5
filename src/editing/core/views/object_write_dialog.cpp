/*
 * Relays a write request, arguments unchanged and in the same order, to the attached transfer
 * windows.
 */
#include "editing/core/views/object_write_dialog.h"

#include "model/views/transfer_window_views.h"

namespace ObjectWrite {

void ShowMe(int id, int kind, int target, const platform::ByteBuffer& data, const std::string& name) {
    callEach(&TransferWindowViews::WriteObj_ShowMe, id, kind, target, data, name);
}

}  // namespace ObjectWrite
